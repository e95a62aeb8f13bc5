#pragma once

#include "engine/ui/atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

struct Glyph {
    Patch patch;
    Rect area;  ///< From the pen on the baseline, in ems; empty for a character with no ink.
};

/// The game's typeface. Measuring needs no pixels: letters are rasterised when first drawn.
class Font {
public:
    /// Throws LoadError.
    explicit Font(const std::filesystem::path& file);

    bool Covers(char32_t code) const;
    /// In ems.
    float Advance(char32_t code);
    /// White, and fatter all round by `outline` ems.
    const Glyph& Render(char32_t code, float pixelsPerEm, float outline);
    /// Voids every Glyph so far, when their sizes are of no more use.
    void ForgetGlyphs();

private:
    Glyph Rasterize(char32_t code, int pixelsPerEm, int outlineSubpixels);

    std::shared_ptr<FT_LibraryRec_> library;
    FT_FaceRec_* face = nullptr;  ///< Goes with the library.
    std::unordered_map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    Atlas atlas{1024, 1};
};
