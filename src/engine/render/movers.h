#pragma once

#include <vector>

#include "engine/render/mesh_detail.h"
#include "engine/render/view.h"

/// The meshes under an Outline, with one normal for all the vertices at a corner, so that swelling
/// them opens no cracks.
struct Hull {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// The renderers that are not scenery, posed into one list of vertices for one view. The processor
/// does this several times faster than a software renderer's shaders would, the shadows reuse it,
/// and all that share a material become one draw call.
struct Movers {
    /// Takes those in the view, and those in `shadowed` for their shadows.
    void Gather(std::span<Renderer* const> renderers, const View& view, const Frustum& shadowed,
                Vec3 toSun);
    /// Of the renderers in view, on and under `root`. Its normals are welded, for a line pushed out
    /// along them, only when `forALine`.
    Hull HullOf(const Object& root, const View& view, bool forALine);

    std::vector<Vertex> vertices;
    std::vector<Batch> solid;
    std::vector<Batch> blended;  ///< From far to near.
    std::vector<uint32_t> shadowCasters;
    int trianglesInView = 0;

private:
    Batch& BatchFor(const Material& material, std::span<const Vertex> posed);
    void Add(const Renderer& renderer, const View& view, bool seen, std::optional<Vec3> toSun);
    const MeshDetail& DetailOf(const Mesh& mesh);

    std::map<const Mesh*, MeshDetail> details;
};
