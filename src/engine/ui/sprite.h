#pragma once

#include "engine/ui/atlas.h"

/// A picture for widgets: "ui/star" is `assets/sprites/ui/star.png`.
class Sprite {
public:
    static std::unique_ptr<Sprite> Load(const std::string& path);

    /// In pixels.
    Vec2 Size() const { return picture->Size(); }
    /// A small sprite joins the shared atlas at the first call.
    Patch GetPatch();

private:
    std::unique_ptr<Texture> picture;
    std::optional<Patch> patch;
};
