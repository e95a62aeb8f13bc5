#pragma once

#include "engine/render/camera.h"

/// What one camera can see in this frame.
struct View {
    /// Anything nearby whose radius is under `smallestPixels` is not worth its triangles.
    View(const Camera& camera, float smallestPixels)
        : camera(camera),
          eye(camera.Position()),
          frustum(camera.ViewProjection()),
          pixelsPerRadian(camera.PixelSize().y / 2 / std::tan(Radians(camera.fieldOfView) / 2)),
          smallestPixels(smallestPixels) {}

    /// The radius under which something at that distance is not worth its triangles. The far ones
    /// are hazy and mostly hidden, so at `kHazeDistance` it is twice `smallestPixels`.
    float SmallestPixels(float distance) const {
        constexpr float kHazeDistance = 60;
        return smallestPixels * (1 + distance / kHazeDistance);
    }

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
