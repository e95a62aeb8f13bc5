#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/atlas.h"

/// What widgets paint with: takes rectangles in their local space and adds them to a DrawList.
class Brush {
public:
    /// While it lasts, cuts off all that is behind a line or outside a rectangle.
    class Clip {
    public:
        Clip(Brush& brush, Vec2 point, Vec2 inward);
        Clip(Brush& brush, const Rect& area);
        Clip(const Clip&) = delete;
        ~Clip() { brush.edges.resize(edgesBefore); }

    private:
        Brush& brush;
        size_t edgesBefore;
    };

    Brush(DrawList& list, float pixelsPerUnit) : list(list), pixelsPerUnit(pixelsPerUnit) {}

    /// How fine the letters should be.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void Draw(const Patch& patch, const Rect& area, Color color);
    void Fill(const Rect& area, Color color) { Draw({}, area, color); }

    Mat4 toList{1};
    Color tint = kWhite;

private:
    struct Edge {
        Vec3 point;
        Vec3 inward;
    };

    Vec3 ToList(Vec2 point) const { return toList * Vec4(point, 0, 1); }
    void AddEdge(Vec2 point, Vec2 inward);
    void Cut(const Edge& edge);

    DrawList& list;
    float pixelsPerUnit;
    std::vector<Edge> edges;
    std::vector<SpriteVertex> outline;
    std::vector<SpriteVertex> kept;
};
