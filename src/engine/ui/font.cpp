/*
 * Reads a font through FreeType and caches what it finds. Advances are kept per character in ems,
 * whatever the size; pictures are kept per character, rounded size and outline thickness, and
 * Rasterize runs only when Render meets a new combination. ForgetGlyphs ends the life of every
 * reference that Render has returned.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/platform/files.h"

namespace {

constexpr int kSubpixels = 64;
/// Larger letters are scaled up, so that the widest outlined one still fits the atlas.
constexpr int kLargestPixelsPerEm = 200;

}  // namespace

Font::Font(const std::filesystem::path& file) {
    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) == 0) library.reset(handle, FT_Done_FreeType);
    // The face needs no release of its own: FT_Done_FreeType closes those opened from the library.
    if (!library || FT_New_Face(handle, file.c_str(), 0, &face) != 0) {
        throw LoadError(file.string() + ": cannot open the font");
    }
}

bool Font::Covers(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    // Unscaled advances are in font units, so 1024 of 2048 per em gives 0.5. A failed load leaves
    // 0 in the cache and is not tried again.
    if (isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::Render(char32_t code, float pixelsPerEm, float outline) {
    const int size = std::clamp(RoundToInt(pixelsPerEm), 1, kLargestPixelsPerEm);
    // The outline is given in ems: 0.05 at size 40 is 2 pixels, or 128 subpixels.
    const int thickness = RoundToInt(outline * size * kSubpixels);
    const auto [entry, isNew] = glyphs.try_emplace({code, size, thickness});
    if (isNew) entry->second = Rasterize(code, size, thickness);
    return entry->second;
}

Glyph Font::Rasterize(char32_t code, int pixelsPerEm, int outlineSubpixels) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (outlineSubpixels > 0 && FT_Stroker_New(library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, outlineSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which gives a fattened letter rather than a hollow one,
        // and frees the glyph it replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only from here, as the calls above may swap `shape` for another glyph; whichever is
    // left is freed, even when rendering failed.
    const std::shared_ptr<FT_GlyphRec> owned(shape, FT_Done_Glyph);
    if (!rendered) return {};

    // A clear pixel all round lets the edge be filtered like the rest.
    const auto& ink = *reinterpret_cast<FT_BitmapGlyph>(shape);
    Texture picture(ink.bitmap.width + 2, ink.bitmap.rows + 2);
    const std::span<Pixel> pixels = picture.EditPixels();
    for (unsigned y = 0; y < ink.bitmap.rows; ++y) {
        for (unsigned x = 0; x < ink.bitmap.width; ++x) {
            pixels[(y + 1) * picture.Width() + x + 1].a =
                ink.bitmap.buffer[y * ink.bitmap.pitch + x];
        }
    }
    // Measured from the pen position on the baseline, with the clear border counted in: a top of
    // 20 and 22 rows give a height of 24 and a bottom of -3.
    const Vec2 bottomLeft(ink.left - 1, ink.top + 1 - picture.Height());
    const Vec2 em(pixelsPerEm);
    return {atlas.Add(picture), {bottomLeft / em, (bottomLeft + picture.Size()) / em}};
}

void Font::ForgetGlyphs() {
    // The glyphs refer to places in the atlas, so both are emptied together.
    glyphs.clear();
    atlas.Clear();
}
