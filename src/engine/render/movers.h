#pragma once

#include <vector>

#include "engine/render/view.h"

/// The renderers that are not scenery, posed into one list of vertices for one view. The processor
/// does this several times faster than a software renderer's shaders would, the shadows reuse it,
/// and all that share a material become one draw call.
struct Movers {
    /// Takes those in the view, and those in `shadowed` for their shadows.
    void Gather(std::span<Renderer* const> renderers, const View& view, const Frustum& shadowed,
                Vec3 toSun);

    std::vector<Vertex> vertices;
    std::vector<Batch> solid;
    std::vector<Batch> blended;  ///< From far to near.
    std::vector<uint32_t> shadowCasters;
    int trianglesInView = 0;

private:
    Batch& BatchFor(const Material& material, std::span<const Vertex> posed);
};

/// The meshes under an Outline, with one normal for all the vertices at a corner, so that swelling
/// them opens no cracks.
struct Hull {
    void Add(const Renderer& renderer);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
