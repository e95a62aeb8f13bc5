#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

/// A Color in bytes.
struct Pixel {
    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;

    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A picture in memory, top row first; texture coordinates start at its top left. The graphics card
/// gets its copy when the texture is first drawn, and the edited rows again after each edit.
class Texture final : public Tracked {
public:
    /// "ui/coin" is `assets/sprites/ui/coin.png`.
    static std::unique_ptr<Texture> Load(const std::string& path);

    Texture(int width, int height, Pixel fill = {255, 255, 255, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    Pixel At(int x, int y) const { return pixels[y * width + x]; }
    std::span<const Pixel> Pixels() const { return pixels; }
    std::span<Pixel> EditPixels() { return EditRows(0, height); }
    std::span<Pixel> EditRows(int first, int count);
    /// Counts the edits.
    uint32_t Version() const { return version; }
    /// The version in which each row was last edited.
    std::span<const uint32_t> RowVersions() const { return rowVersions; }

    /// A failure is logged.
    bool SavePng(const std::filesystem::path& file) const;

    /// Keeps it smooth when drawn much smaller than it is. On for those loaded from a file.
    bool mipmapped = false;

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
    std::vector<uint32_t> rowVersions;
    uint32_t version = 1;
};
