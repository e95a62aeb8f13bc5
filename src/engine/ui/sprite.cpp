/*
 * Loads a picture and finds its place for drawing at the first request, then keeps that answer.
 */
#include "engine/ui/sprite.h"

#include "engine/ui/ui.h"

std::unique_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_unique<Sprite>();
    sprite->picture = Texture::Load(path);
    return sprite;
}

Patch Sprite::GetPatch() {
    if (!patch) {
        Atlas& atlas = UI::Get().SpriteAtlas();
        // A picture that the atlas does not take is drawn from its own texture.
        patch =
            atlas.Takes(*picture) ? atlas.Add(*picture) : Patch{picture.get(), {{0, 1}, {1, 0}}};
    }
    return *patch;
}
