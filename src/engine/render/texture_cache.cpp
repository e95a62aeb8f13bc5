#include "engine/render/texture_cache.h"

namespace {

void Upload(const Texture& texture) {
    std::vector<Pixel> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (Pixel& pixel : pixels) {
        const auto faded = [&](uint8_t value) {
            return static_cast<uint8_t>(value * pixel.a / 255);
        };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (texture.mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    if (texture.repeats) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
}

}  // namespace

void TextureCache::Bind(const Texture* texture) {
    if (!texture) texture = &white;
    Copy& copy = copies[texture];
    if (!copy.target && copy.version != texture->Version()) {
        copy.version = texture->Version();
        Gl::BindImage(copy.image, Gl::kPicture);
        Upload(*texture);
    }
    glActiveTexture(GL_TEXTURE0 + Gl::kPicture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorImage() : copy.image);
}

const Gl::Target& TextureCache::TargetFor(const Texture& texture) {
    Copy& copy = copies[&texture];
    if (!copy.target) copy.target.emplace(glm::ivec2(texture.Size()));
    return *copy.target;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return !entry.first; });
}
