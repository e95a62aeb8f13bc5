#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl.h"
#include "engine/render/view.h"

/// The sun's two depth maps, which share its axes and its range of depth: one of the scenery,
/// drawn once, and one of what moves near the camera, drawn for each view.
class Shadows {
public:
    explicit Shadows(bool fine);

    /// Whether the scenery's map was drawn under that sun.
    bool Suit(const Atmosphere& atmosphere) const;
    void DrawScenery(const Atmosphere& atmosphere, Gl::Geometry& geometry,
                     std::span<const uint32_t> casters);

    /// Moves the near map in front of the camera, and answers what it then covers.
    Frustum Follow(const View& view);
    void DrawMovers(Gl::Geometry& geometry, std::span<const uint32_t> casters);

    Mat4 WorldToSceneryMap() const;
    /// Scale in xy, offset in zw.
    Vec4 SceneryToNearMap() const;

private:
    struct Map {
        Map(int size, Gl::Unit unit);

        int size;
        Gl::Image depth;
        Gl::Framebuffer framebuffer;
        Vec2 center{0};  ///< Across the sun's rays, in metres.
        Vec2 halfExtent{1};
    };

    Mat4 Projection(const Map& map) const;
    /// `setback` is in steps of depth, of about 8 mm.
    void Draw(const Map& map, Gl::Geometry& geometry, std::span<const uint32_t> casters,
              float setback);

    Gl::Program program{"shadow"};
    Map scenery;
    Map movers;
    Vec3 toSun = kZero;
    float reach = 0;
    Quat toSunAxes = kNoRotation;
};
