#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/per_run.h"
#include "engine/physics/collision.h"

namespace physics {
class World;
}

enum class Triggers { Hit, Ignore };

/// Valid until the end of the frame.
struct RayHit {
    RigidBody* Body() const { return collider->Body(); }
    /// The object of the collider's body or, without one, its own.
    Object& OwnerObject() const { return Body() ? Body()->GetObject() : collider->GetObject(); }

    Collider* collider = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// Steps the bodies, and answers questions about the enabled colliders as they stand now. No query
/// allocates: those with many answers fill the caller's buffer and return the part they used.
class Physics : public System<Physics> {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// Skips a collider that the ray starts in.
    static std::optional<RayHit> Raycast(Ray ray, float maxDistance, LayerMask layers,
                                         Triggers triggers = Triggers::Hit);
    /// The nearest hits that fit, nearest first.
    static std::span<RayHit> RaycastAll(std::span<RayHit> buffer, Ray ray, float maxDistance,
                                        LayerMask layers, Triggers triggers = Triggers::Hit);
    /// Skips colliders that the sphere overlaps at the start.
    static std::optional<RayHit> SphereCast(Ray ray, float radius, float maxDistance,
                                            LayerMask layers, Triggers triggers = Triggers::Hit);
    /// As RaycastAll. What the sphere overlaps at the start is hit at distance 0, at its nearest
    /// point.
    static std::span<RayHit> SphereCastAll(std::span<RayHit> buffer, Ray ray, float radius,
                                           float maxDistance, LayerMask layers,
                                           Triggers triggers = Triggers::Hit);
    /// As `Overlap(buffer, Solid::Sphere(center, radius), layers)`.
    static std::span<Collider*> Overlap(std::span<Collider*> buffer, const Solid& solid,
                                        LayerMask layers, Triggers triggers = Triggers::Hit);
    static bool AnyOverlap(const Solid& solid, LayerMask layers, Triggers triggers = Triggers::Hit);

    /// The layers that `layer` meets, by the `collisions` of `assets/layers.yaml`.
    static LayerMask CollisionMask(Layer layer);
    static int AwakeBodyCount();
    /// Processor time spent in Step since the run began, not counting the handlers that it calls.
    static double SecondsSpent() { return Get().secondsSpent; }

    // The Runtime's frame.
    /// Moves the motors, then the bodies, then reports triggers and contacts.
    void Step(float seconds);
    /// Puts what moved `fraction` of the way from its last step but one to its last.
    void Interpolate(float fraction);

private:
    std::unique_ptr<physics::World> world;
    double secondsSpent = 0;
};
