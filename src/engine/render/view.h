#pragma once

#include "engine/render/camera.h"

/// What one camera can see in this frame.
struct View {
    /// Anything whose radius is under `smallestPixels` is not worth its triangles.
    View(const Camera& camera, float smallestPixels)
        : camera(camera),
          eye(camera.Position()),
          frustum(camera.ViewProjection()),
          pixelsPerRadian(camera.PixelSize().y / 2 / std::tan(Radians(camera.fieldOfView) / 2)),
          smallestPixels(smallestPixels) {}

    /// How long `metres` look at that distance.
    float Pixels(float metres, float distance) const {
        return metres * pixelsPerRadian / std::max(distance, camera.nearClip);
    }

    const Camera& camera;
    Vec3 eye;
    Frustum frustum;
    float pixelsPerRadian;
    float smallestPixels;
};

/// Triangles that share a material, and so a draw call.
struct Batch {
    Material material;
    std::vector<uint32_t> indices;
    Bounds bounds;  ///< Only of one that is cut or blended, which holds a single renderer's part.
};
