/*
 * Keeps a picture on the graphics card for each texture that is bound, and sends it the bands of
 * rows edited since. Bind finds or makes the entry, allocates storage on first use and compares
 * versions; UploadBand then multiplies the alpha in and fills the mipmap levels from the same
 * rows. An entry that was given a render target shows that target instead.
 */
#include "engine/render/texture_cache.h"

#include <bit>

namespace {

constexpr int kMostLevels = 4;
/// Rows go up in bands, so that a new letter in an atlas costs little. Each level halves a band.
constexpr int kBandHeight = 4 << kMostLevels;

int LevelCount(const Texture& texture) {
    // Levels end where the short side is down to one pixel: 5 has a bit width of 3, for 5, 2 and
    // 1.
    const auto shortSide = static_cast<unsigned>(std::min(texture.Width(), texture.Height()));
    return texture.mipmapped ? std::min<int>(kMostLevels, std::bit_width(shortSide)) : 1;
}

void Allocate(const Gl::Image& image, const Texture& texture) {
    Gl::BindImage(image, Gl::kPicture);
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(texture), GL_RGBA8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// In place.
void Halve(std::vector<Pixel>& pixels, int width, int height) {
    // Writing starts at the front and never overtakes the reading, since each 2 by 2 block yields
    // one pixel. An odd last row or column is dropped, which matches level sizes that round down.
    Pixel* halved = pixels.data();
    for (int y = 0; y + 1 < height; y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            const Pixel* above = &pixels[y * width + x];
            const Pixel* below = above + width;
            const auto mean = [&](uint8_t Pixel::* channel) {
                return static_cast<uint8_t>((above[0].*channel + above[1].*channel +
                                             below[0].*channel + below[1].*channel + 2) /
                                            4);
            };
            *halved++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
}

void UploadBand(const Texture& texture, int top, int height) {
    const std::span rows =
        texture.Pixels().subspan(top * texture.Width(), height * texture.Width());
    std::vector<Pixel> pixels(rows.begin(), rows.end());
    // Alpha goes in before the halving, so that hidden colours of clear pixels do not bleed into
    // the smaller levels. A value of 200 at alpha 128 becomes 100.
    for (Pixel& pixel : pixels) {
        const auto faded = [&](uint8_t value) {
            return static_cast<uint8_t>(value * pixel.a / 255);
        };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
    for (int level = 0; level < LevelCount(texture); ++level) {
        if (level > 0) Halve(pixels, texture.Width() >> (level - 1), height >> (level - 1));
        // `top` is a multiple of 64 and is halved three times at most, so the shift is exact and
        // neighbouring bands meet without overlap.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, texture.Width() >> level,
                        height >> level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void UploadEdits(const Texture& texture, uint32_t sinceVersion) {
    for (int top = 0; top < texture.Height(); top += kBandHeight) {
        const int height = std::min(kBandHeight, texture.Height() - top);
        if (std::ranges::max(texture.RowVersions().subspan(top, height)) > sinceVersion) {
            UploadBand(texture, top, height);
        }
    }
}

}  // namespace

void TextureCache::Bind(const Texture* texture) {
    if (!texture) texture = &white;
    Copy& copy = copies[texture];
    glActiveTexture(GL_TEXTURE0 + Gl::kPicture);
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorImage() : copy.image);
    if (copy.target || copy.version == texture->Version()) return;
    // Textures start at version 1, so 0 marks a copy without storage, for which every row counts
    // as edited.
    if (copy.version == 0) Allocate(copy.image, *texture);
    UploadEdits(*texture, std::exchange(copy.version, texture->Version()));
}

const Gl::Target& TextureCache::TargetFor(const Texture& texture) {
    Copy& copy = copies[&texture];
    if (!copy.target) copy.target.emplace(glm::ivec2(texture.Size()));
    return *copy.target;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return !entry.first; });
}
