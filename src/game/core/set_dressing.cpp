/*
 * Small components that move or scale scenery by themselves. Most work from the frame's time step
 * or the camera's distance and write straight to their object. The path pair splits the work:
 * BezierPath only answers where the curve is and where it heads, and the follower runs a tween
 * from 0 to 1 and asks it at each step.
 */
#include "game/core/set_dressing.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

void AutoRotate::Describe(Fields& fields) {
    fields.Add("rotateX", rotateX);
    fields.Add("rotateY", rotateY);
    fields.Add("rotateZ", rotateZ);
    fields.Add("speedX", speedX);
    fields.Add("speedY", speedY);
    fields.Add("speedZ", speedZ);
}

void AutoRotate::OnUpdate() {
    const Vec3 speed{rotateX ? speedX : 0, rotateY ? speedY : 0, rotateZ ? speedZ : 0};
    // Multiplying on the right turns the object about its own axes, and normalizing keeps rounding
    // errors from building up over many frames. At 90 degrees a second, a frame of 0.02 s adds 1.8
    // degrees.
    GetObject().SetLocalRotation(
        glm::normalize(GetObject().LocalRotation() * FromEuler(speed * Time::Delta())));
}

void KeepScreenSize::Describe(Fields& fields) {
    fields.Add("fullSizeDistance", fullSizeDistance);
    fields.Add("nearDistance", nearDistance);
    fields.Add("mostGrowth", mostGrowth);
    fields.Add("shrinkFrom", shrinkFrom);
    fields.Add("goneAt", goneAt);
}

void KeepScreenSize::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || fullSizeDistance <= 0) return;
    const float distance = Distance(camera->Position(), GetObject().Position());
    // The cap works by letting the held distance fall with the real one. With nearDistance 15 and
    // mostGrowth 2, at 5 m this gives 10, so the sign looks twice its full size and not three
    // times.
    const float near =
        mostGrowth > 0 ? std::min(nearDistance, distance * mostGrowth) : nearDistance;
    // With shrinkFrom 4 and goneAt 2, a camera 3 m away leaves half the size. The test also keeps
    // the divisor above zero.
    const float left =
        shrinkFrom > goneAt ? Clamp01((distance - goneAt) / (shrinkFrom - goneAt)) : 1;
    // Scale in proportion to distance cancels perspective: with both distances at 15, a sign 30 m
    // away is drawn at twice its base scale.
    GetObject().SetLocalScale(baseScale * left * std::max(distance, near) / fullSizeDistance);
}

void WaterFlowEffect::Describe(Fields& fields) {
    fields.Require("targetRenderer", targetRenderer);
    fields.Add("speedX", speedX);
    fields.Add("speedY", speedY);
    fields.Add("materialIndex", materialIndex);
}

void WaterFlowEffect::OnUpdate() {
    SetOffset(offset + Vec2(speedX, speedY) * Time::Delta());
}

void WaterFlowEffect::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    // The offset is kept even when there is no such material to write it to.
    if (!targetRenderer || materialIndex < 0 ||
        materialIndex >= std::ssize(targetRenderer->Materials()))
        return;
    targetRenderer->EditMaterials()[materialIndex].uvOffset = offset;
}

void BezierPath::Describe(Fields& fields) {
    fields.Add("pointA", pointA);
    fields.Add("pointB", pointB);
    fields.Add("controlA", controlA);
    fields.Add("controlB", controlB);
}

std::array<Vec3, 4> BezierPath::ControlPoints() const {
    // Four equal points make Evaluate return the origin and EvaluateDirection return forward.
    if (!pointA || !pointB) return {kZero, kZero, kZero, kZero};
    return {pointA->Position(), pointA->Position() + controlA, pointB->Position() + controlB,
            pointB->Position()};
}

Vec3 BezierPath::Evaluate(float t) const {
    t = Clamp01(t);
    const float u = 1 - t;
    const auto [p0, p1, p2, p3] = ControlPoints();
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierPath::EvaluateDirection(float t) const {
    t = Clamp01(t);
    const float u = 1 - t;
    const auto [p0, p1, p2, p3] = ControlPoints();
    const Vec3 derivative = 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
    // A zero control offset, for one, leaves no derivative at that end of the curve, and
    // normalizing it would divide by zero.
    return LengthSquared(derivative) > 1e-4f ? Normalized(derivative) : kForward;
}

void BezierPathFollower::Describe(Fields& fields) {
    fields.Require("path", path);
    fields.Add("duration", duration);
    fields.Add("ease", ease);
    fields.Add("orientToPath", orientToPath);
    fields.Add("autoPlay", autoPlay);
}

void BezierPathFollower::OnFirstFrame() {
    if (autoPlay) Play();
}

void BezierPathFollower::Play() {
    // A travel still under way is ended first, or two tweens would move the object at once.
    Stop();
    travel = Tween::Fraction(this, duration, [this](float t) { MoveTo(t); })
                 .WithEase(ease)
                 .WithTarget(path);
}

void BezierPathFollower::MoveTo(float t) {
    GetObject().SetPosition(path->Evaluate(t));
    if (orientToPath) GetObject().SetRotation(LookRotation(path->EvaluateDirection(t)));
}
