/*
 * Paints rectangles as polygons: Draw maps the corners into list space, Cut trims that outline by
 * each edge in force, and the rest goes to the DrawList. Clips use the edge list as a stack, each
 * cutting it back to its earlier length, so they must end in reverse order.
 */
#include "engine/ui/brush.h"

Brush::Clip::Clip(Brush& brush, Vec2 point, Vec2 inward)
    : brush(brush), edgesBefore(brush.edges.size()) {
    brush.AddEdge(point, inward);
}

Brush::Clip::Clip(Brush& brush, const Rect& area) : Clip(brush, area.min, {1, 0}) {
    brush.AddEdge(area.min, {0, 1});
    brush.AddEdge(area.max, {-1, 0});
    brush.AddEdge(area.max, {0, -1});
}

void Brush::AddEdge(Vec2 point, Vec2 inward) {
    // Kept in list space, so a later change of `toList` does not move the edge. The zero w leaves
    // translation out of the direction.
    edges.push_back({ToList(point), toList * Vec4(inward, 0, 0)});
}

void Brush::Draw(const Patch& patch, const Rect& area, Color color) {
    const Pixel pixel = Pixel::From(color * tint);
    if (pixel.a == 0 || area.max.x <= area.min.x || area.max.y <= area.min.y) return;

    outline.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        outline.push_back({ToList(area.At(corner)), patch.uv.At(corner), pixel});
    }
    for (const Edge& edge : edges) Cut(edge);
    list.AddPolygon({patch.texture}, outline);
}

void Brush::Cut(const Edge& edge) {
    kept.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        const SpriteVertex& from = outline[i];
        const SpriteVertex& to = outline[(i + 1) % outline.size()];
        const float fromDepth = Dot(from.position - edge.point, edge.inward);
        const float toDepth = Dot(to.position - edge.point, edge.inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The two depths lie on different sides, so the divisor is never zero: 3 and -1 give t
            // = 0.75.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
    }
    outline.swap(kept);
}
