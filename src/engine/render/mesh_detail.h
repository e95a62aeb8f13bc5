#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// What drawing works out about a mesh, once.
class MeshDetail {
public:
    explicit MeshDetail(const Mesh& mesh);

    /// The triangles of one part: as few as keep every vertex within about `tolerance` of its
    /// place, as a share of the mesh's radius. They use the mesh's own vertices.
    std::span<const uint32_t> Triangles(size_t part, float tolerance) const;
    /// The first vertex at the same position.
    uint32_t Weld(size_t vertex) const { return welds[vertex]; }

private:
    struct Level {
        float tolerance;
        std::vector<std::vector<uint32_t>> parts;
    };

    /// For each vertex, a number that all those of one connected surface share.
    std::vector<uint32_t> Islands() const;
    Level Simplify(float tolerance, std::span<const uint32_t> islands) const;
    uint32_t MostAlike(uint32_t vertex, std::span<const uint32_t> candidates) const;

    const Mesh& mesh;
    std::vector<uint32_t> welds;
    std::vector<Level> levels;  ///< Coarsest first.
};
