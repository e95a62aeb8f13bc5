#pragma once

#include "engine/base/math.h"
#include "engine/base/per_run.h"

/// The surface that the game is laid out for. A window keeps it up to date; a run without one
/// has it all the same.
class Display : public System<Display> {
public:
    /// In pixels.
    static Vec2 Size() { return Get().size; }
    static void SetSize(Vec2 pixels) { Get().size = glm::max(pixels, Vec2(1)); }
    static float Dpi() { return Get().dpi; }
    static void SetDpi(float dotsPerInch) { Get().dpi = dotsPerInch; }

private:
    Vec2 size{1280, 720};
    float dpi = 160;
};
