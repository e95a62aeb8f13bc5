#pragma once

#include <map>
#include <optional>

#include "engine/render/gl.h"

/// The driver's copy of each Texture that has been drawn, with its alpha multiplied in.
class TextureCache {
public:
    /// For the shaders' `picture`; null is plain white.
    void Bind(const Texture* texture);
    /// Where to draw so that `texture` shows the result from now on.
    const Gl::Target& TargetFor(const Texture& texture);
    /// Frees the copies of those that are gone.
    void Sweep();

private:
    struct Copy {
        Gl::Image image;
        uint32_t version = 0;
        std::optional<Gl::Target> target;
    };

    Texture white{1, 1, Pixel{}};
    std::map<Ref<const Texture>, Copy> copies;
};
