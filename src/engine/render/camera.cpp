/*
 * Turns the camera's pose, field of view and aspect into a projection, and a projection into
 * planes that spheres and boxes are tested against. Mapping points to the viewport and casting
 * rays out of it both rest on HalfExtent, so the two agree. Describe settles whether there is a
 * target texture, which then decides the pixel size and the roster joined on enabling.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/display.h"
#include "engine/render/graphics.h"

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is in view when x, y and z each lie between -w and w, which makes two planes an
    // axis: i = 0 is w + x >= 0, i = 1 is w - x >= 0. The transpose is there because glm indexes
    // by column.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // With a normal of unit length the dot products below are distances, comparable with a
        // radius.
        planes[i] = plane / Length(Vec3(plane));
    }
}

bool Frustum::Touches(const Sphere& sphere) const {
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return Dot(plane, sphere.center) + plane.w >= -sphere.radius; });
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // The half size against the absolute normal is how far the box reaches towards the plane.
        // A box just outside a corner of the frustum can still pass.
        return Dot(plane, center) + plane.w >= -Dot(glm::abs(plane), half);
    });
}

Camera* Camera::Main() {
    return Graphics::Get().stage.screenCameras.Latest();
}

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("background", background);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("cullingMask", cullingMask);
    if (const std::optional<Field> field = fields.Take("targetSize")) {
        std::array<int, 2> size{};
        Read(*field, size);
        if (size[0] < 1 || size[1] < 1) field->data.Fail("a texture needs at least one pixel");
        target = std::make_unique<Texture>(size[0], size[1], Pixel::From(kBlack));
    }
}

void Camera::OnEnable() {
    Stage& stage = Graphics::Get().stage;
    (target ? stage.textureCameras : stage.screenCameras).Add(*this);
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Display::Size();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PixelSize();
    // At 60 degrees and 1280 by 720 this is about (1.03, 0.58).
    return std::tan(Radians(fieldOfView) / 2) * Vec2(size.x / size.y, 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(Rotation()) * (point - Position());
    // Level with the camera there is no projection, and the division below would be by zero.
    if (local.z == 0) return kZero;
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Its depth is exactly 1 before normalising, so scaling it by nearClip starts the ray on the
    // near plane.
    const Vec3 ahead = Rotation() * Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1);
    return {Position() + ahead * nearClip, Normalized(ahead)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 size = PixelSize();
    return glm::perspectiveLH_NO(Radians(fieldOfView), size.x / size.y, nearClip, farClip) *
           glm::translate(glm::mat4_cast(Inverse(Rotation())), -Position());
}

std::unique_ptr<Texture> Camera::TakePicture() const {
    return Graphics::Photograph(*this);
}
