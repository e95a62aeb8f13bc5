#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// Unlit, blended triangles, drawn in the order given and from both sides. On the screen positions
/// are pixels from the bottom left corner, with z = 0.
class DrawList {
public:
    /// Pixels from the bottom left corner of the screen.
    struct Clip {
        Vec2 min, max;
        bool operator==(const Clip&) const = default;
    };
    struct Style {
        const Texture* texture = nullptr;  ///< White if none. Must last until the frame is drawn.
        std::optional<Clip> clip;          ///< Ignored in the world.
        bool additive = false;
        bool operator==(const Style&) const = default;
    };
    /// Neighbouring triangles of one style, which make one draw call.
    struct Run {
        Style style;
        int first = 0;
        int count = 0;
    };

    /// Three vertices for each triangle.
    void AddTriangles(const Style& style, std::span<const SpriteVertex> corners);
    /// A convex outline, such as the four corners of a rectangle in turn.
    void AddPolygon(const Style& style, std::span<const SpriteVertex> outline);

    std::span<const SpriteVertex> Vertices() const { return vertices; }
    std::span<const Run> Runs() const { return runs; }

    /// Puts the list in the world rather than on the screen, where lists are drawn from the
    /// farthest origin to the nearest.
    std::optional<Mat4> toWorld;
    /// In the world: shows through whatever stands in front of it.
    bool alwaysOnTop = false;

private:
    std::vector<SpriteVertex> vertices;
    std::vector<Run> runs;
};
