/*
 * Packs pictures onto square pages in shelves, rows that fill from left to right. Takes tells
 * which are small enough, ShelfFor finds or opens a row, and Add copies the picture in and answers
 * its place as fractions of the page.
 */
#include "engine/ui/atlas.h"

bool Atlas::Takes(const Texture& picture) const {
    return std::max(picture.Width(), picture.Height()) + 2 * margin <= pageSize / 3;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // Height 20 suits shelves from 20 to 39, so less than half of a shelf's height is wasted.
        const bool suits = height <= shelf.height && 2 * height > shelf.height;
        if (suits && shelf.used + width <= pageSize) return shelf;
    }
    // With no shelf yet a full page is assumed, which opens the first one.
    int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
    if (top + height > pageSize) {
        pages.push_back(std::make_unique<Texture>(pageSize, pageSize));
        pages.back()->mipmapped = true;
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), top, height});
}

Patch Atlas::Add(const Texture& picture) {
    const int width = picture.Width() + 2 * margin;
    const int height = picture.Height() + 2 * margin;
    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);

    const std::span<Pixel> pixels = shelf.page->EditRows(shelf.top, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels[y * pageSize + left + x] =
                picture.At(std::clamp(x - margin, 0, picture.Width() - 1),
                           std::clamp(y - margin, 0, picture.Height() - 1));
        }
    }
    // Rows count downwards, so the bottom left corner has the larger y and the height is
    // subtracted.
    const Vec2 bottomLeft(left + margin, shelf.top + margin + picture.Height());
    const Vec2 topRight = bottomLeft + picture.Size() * Vec2(1, -1);
    return {shelf.page, {bottomLeft / Vec2(pageSize), topRight / Vec2(pageSize)}};
}

void Atlas::Clear() {
    shelves.clear();
    pages.clear();
}
