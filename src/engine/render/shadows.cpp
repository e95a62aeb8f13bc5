#include "engine/render/shadows.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr int kSceneryMapSize = 4096;
constexpr int kNearMapSize = 1024;
constexpr float kNearHalfWidth = 15;
/// How far ahead of the camera the middle of the near map lies.
constexpr float kNearLead = 11;
constexpr float kTallestCaster = 15;
}  // namespace

Shadows::Map::Map(int size, Gl::Unit unit) : size(size) {
    Gl::BindImage(depth, unit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Shadows::Shadows(bool fine)
    : scenery(kSceneryMapSize, Gl::kSceneryShadows),
      movers(fine ? kNearMapSize * 2 : kNearMapSize, Gl::kNearShadows) {}

bool Shadows::Suit(const Atmosphere& atmosphere) const {
    return toSun == atmosphere.toSun && reach == atmosphere.shadowReach;
}

void Shadows::DrawScenery(const Atmosphere& atmosphere, Gl::Geometry& geometry,
                          std::span<const uint32_t> casters) {
    toSun = atmosphere.toSun;
    reach = atmosphere.shadowReach;
    toSunAxes = Inverse(LookRotation(-toSun));
    // A slanting sun sees the ground foreshortened, and both maps are narrowed to match.
    const float slant = std::abs(Normalized(toSun).y);
    scenery.halfExtent = {reach, reach * slant + kTallestCaster / 2};
    movers.halfExtent = {kNearHalfWidth, kNearHalfWidth * std::max(slant, 0.5f)};
    Draw(scenery, geometry, casters, 2);
}

Frustum Shadows::Follow(const View& view) {
    // Moving by whole texels keeps the edges from crawling.
    const Vec2 texel = movers.halfExtent * 2.0f / static_cast<float>(movers.size);
    const Vec3 focus = Flat(view.eye + view.camera.Forward() * kNearLead);
    movers.center = glm::round(Vec2(toSunAxes * focus) / texel) * texel;
    return Frustum(Projection(movers));
}

void Shadows::DrawMovers(Gl::Geometry& geometry, std::span<const uint32_t> casters) {
    // Far enough back that a simplified caster does not shade the mesh that it stands for.
    Draw(movers, geometry, casters, 8);
}

Mat4 Shadows::Projection(const Map& map) const {
    constexpr float kHalfDepth = 250;
    const Vec2 low = map.center - map.halfExtent;
    const Vec2 high = map.center + map.halfExtent;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, -kHalfDepth, kHalfDepth) *
           glm::mat4_cast(toSunAxes);
}

Mat4 Shadows::WorldToSceneryMap() const {
    return ComposeMatrix(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * Projection(scenery);
}

Vec4 Shadows::SceneryToNearMap() const {
    const Vec2 corners =
        (scenery.center - scenery.halfExtent) - (movers.center - movers.halfExtent);
    return {scenery.halfExtent / movers.halfExtent, corners / (movers.halfExtent * 2.0f)};
}

void Shadows::Draw(const Map& map, Gl::Geometry& geometry, std::span<const uint32_t> casters,
                   float setback) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The border stays clear, so that all beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, map.size - 2, map.size - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, setback);
    program.Use();
    program.Set("transform", Projection(map));
    geometry.Draw(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}
