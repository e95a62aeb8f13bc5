/*
 * Collects triangles in one vertex array, cut into runs that each share a style.
 */
#include "engine/render/draw_list.h"

void DrawList::AddTriangles(const Style& style, std::span<const SpriteVertex> corners) {
    if (corners.empty()) return;
    // Only the last run is compared, since joining an earlier one would change the drawing order.
    if (runs.empty() || runs.back().style != style) {
        runs.push_back({style, static_cast<int>(vertices.size())});
    }
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    runs.back().count += static_cast<int>(corners.size());
}

void DrawList::AddPolygon(const Style& style, std::span<const SpriteVertex> outline) {
    // A fan from the first corner: four corners give 0-1-2 and 0-2-3, fewer than three give
    // nothing.
    for (size_t i = 2; i < outline.size(); ++i) {
        AddTriangles(style, std::array{outline[0], outline[i - 1], outline[i]});
    }
}
