/*
 * Decodes PNG assets into rows of pixels, lends rows out for editing and writes pictures as PNG,
 * with each loan stamped by a new version that tells TextureCache what to upload again.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace {
constexpr int kChannels = sizeof(Pixel);
}

Pixel Pixel::From(Color color) {
    // Clamping must come first, as a float outside the byte's range has no defined conversion.
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5, then 128.
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = "sprites/" + path + ".png";
    const std::string bytes = Files::ReadAsset(file);
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) throw LoadError(file + ": not a whole PNG picture");

    auto texture = std::make_unique<Texture>(width, height);
    std::memcpy(texture->pixels.data(), decoded.get(), texture->Pixels().size_bytes());
    texture->mipmapped = true;
    return texture;
}

Texture::Texture(int width, int height, Pixel fill)
    : width(width),
      height(height),
      pixels(static_cast<size_t>(width) * height, fill),
      rowVersions(height, 1) {}

std::span<Pixel> Texture::EditRows(int first, int count) {
    // The stamp is made when the span is handed out, not when it is written to, so ask again for
    // each edit. The first edit of a new texture raises 1 to 2.
    std::ranges::fill(std::span(rowVersions).subspan(first, count), ++version);
    return std::span(pixels).subspan(first * width, count * width);
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), 0)) return true;
    Log::Error("Cannot write {}", file.string());
    return false;
}
