#pragma once

#include <array>
#include <memory>

#include "engine/render/renderer.h"

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Touches(const Sphere& sphere) const;
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

enum class Background { Sky, SolidColor };

/// Looks along its object's z axis. One with a `targetSize` draws into its own texture while it is
/// enabled; of the others, the one enabled last is the main camera and fills the screen.
///
/// Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left; their z
/// is the depth in metres, negative behind the camera.
class Camera final : public Component {
public:
    static Camera* Main();

    void Describe(Fields& fields) override;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }
    Vec2 PixelSize() const;
    Mat4 ViewProjection() const;

    /// For a material to show; null without a `targetSize`.
    Texture* TargetTexture() const { return target.get(); }
    /// What it sees at this moment. Blank in a run that has never drawn.
    std::unique_ptr<Texture> TakePicture() const;

    float fieldOfView = 60;  ///< From top to bottom.
    float nearClip = 0.1f;
    float farClip = 400;
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    LayerMask cullingMask = LayerMask::All();

private:
    void OnEnable() override;
    /// Half the view's width and height, one metre ahead.
    Vec2 HalfExtent() const;

    std::unique_ptr<Texture> target;
};
