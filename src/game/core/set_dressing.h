#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Spins about its own axes, in degrees a second.
class AutoRotate final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    bool rotateX = false, rotateY = false, rotateZ = false;
    float speedX = 90, speedY = 90, speedZ = 90;
};

/// Keeps on screen the size that it would have `fullSizeDistance` from the main camera, however far
/// off it is, and from `nearDistance` in grows as anything else does, up to `mostGrowth` times that
/// size: a sign that has to be found across the park, and that must not fill the view when the
/// camera passes close to it.
class KeepScreenSize final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { baseScale = GetObject().LocalScale(); }
    void OnAfterFrame() override;

    float fullSizeDistance = 15;
    float nearDistance = 15;
    /// None at 0.
    float mostGrowth = 0;
    /// Metres from the camera: nearer than `shrinkFrom` it shrinks, to nothing at `goneAt`. Right
    /// at the lens, kept at its size on the screen, it read as far off, in the middle of the view,
    /// and players walked away from what it stood over. None while `shrinkFrom` is 0.
    float shrinkFrom = 0;
    float goneAt = 0;
    Vec3 baseScale{1};
};

/// Scrolls one material of a renderer, in texture units a second.
class WaterFlowEffect final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { SetOffset({0, 0}); }
    void SetOffset(Vec2 newOffset);

    Ref<Renderer> targetRenderer;
    float speedX = 0.5f, speedY = 0;
    int materialIndex = 0;
    Vec2 offset{0};
};

/// A cubic curve between two objects, wherever they are at the time.
class BezierPath final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The origin when an end is missing.
    Vec3 Evaluate(float t) const;
    /// Of length 1; forward where the curve has no direction.
    Vec3 EvaluateDirection(float t) const;

private:
    std::array<Vec3, 4> ControlPoints() const;

    Ref<Object> pointA, pointB;
    /// From their ends, in world space.
    Vec3 controlA{0, 2, 1}, controlB{0, 2, -1};
};

/// Travels a BezierPath once.
class BezierPathFollower final : public Component {
public:
    void Describe(Fields& fields) override;
    /// From the beginning.
    void Play();
    void Stop() { travel.Kill(); }
    void Pause() { travel.Pause(); }
    void Resume() { travel.Resume(); }

private:
    void OnFirstFrame() override;
    void MoveTo(float t);

    Ref<BezierPath> path;
    float duration = 2;
    Ease ease = Ease::InOutSine;
    bool orientToPath = true;
    bool autoPlay = false;
    Tween travel;
};
