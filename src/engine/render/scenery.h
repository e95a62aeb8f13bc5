#pragma once

#include <vector>

#include "engine/render/view.h"

/// All that is static, baked into one list of vertices in the world. Each frame picks from it the
/// triangles worth drawing, so the whole park takes one draw call for each shading.
class Scenery {
public:
    /// Answers the vertices that the indices refer to.
    std::vector<Vertex> Build(std::span<Renderer* const> renderers);

    /// Of the triangles that cast shadows.
    std::vector<uint32_t> ShadowCasters() const;
    /// Those that face the camera, roughly from near to far. Valid until the next call.
    std::span<const Batch> Select(const View& view);
    /// How many were in view at the last `Select`, whichever way they faced.
    int TrianglesInView() const { return trianglesInView; }

private:
    struct Triangle {
        Vec4 plane;
        std::array<uint32_t, 3> corners;
    };
    /// As much of one part of a mesh as lies in one cell of a grid.
    struct Piece {
        Bounds bounds;
        float radius = 0;  ///< How big the whole renderer looks.
        uint32_t first = 0;
        uint32_t count = 0;
        Shading shading = Shading::Matte;
        Layer layer;
        bool castsShadows = true;
    };

    void AddPieces(const Renderer& renderer, const Mesh::Part& part, uint32_t base,
                   std::span<const Vertex> vertices);

    std::vector<Triangle> triangles;
    std::vector<Piece> pieces;
    std::vector<Batch> batches;
    int trianglesInView = 0;
};
