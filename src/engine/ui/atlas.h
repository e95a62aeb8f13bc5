#pragma once

#include "engine/render/texture.h"
#include "engine/ui/rect.h"

/// A piece of a texture. `uv.min` belongs to its bottom left corner.
struct Patch {
    const Texture* texture = nullptr;
    Rect uv;

    Patch Part(const Rect& fractions) const {
        return {texture, {uv.At(fractions.min), uv.At(fractions.max)}};
    }
};

/// Packs small pictures onto shared pages, so that neighbours are drawn in one call.
class Atlas {
public:
    /// `margin` repeats each picture's edge, which keeps the others from bleeding in.
    Atlas(int pageSize, int margin) : pageSize(pageSize), margin(margin) {}

    bool Takes(const Texture& picture) const;
    Patch Add(const Texture& picture);
    /// Every Patch so far is void.
    void Clear();

private:
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    int pageSize;
    int margin;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
};
