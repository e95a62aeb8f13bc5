#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace physics {
class Body;
class World;
}  // namespace physics

/// How a body answers forces. Each member is a field of RigidBody.
struct BodySettings {
    float mass = 1;
    bool useGravity = true;
    float linearDamping = 0;       ///< A rate per second.
    float angularDamping = 0.05f;  ///< A rate per second.
    float rollingResistance =
        0.4f;                ///< Metres a second lost each second while it touches anything.
    float inertiaScale = 1;  ///< Above 1 it is harder to spin, which steadies joints.
    float maxAngularVelocity = 25;
    float maxDepenetrationVelocity = 3;
    int solverIterations = 10;          ///< Spent on its joints.
    Flags<SpatialAxis> freezePosition;  ///< World axes.
    Flags<SpatialAxis> freezeRotation;  ///< World axes.
    bool interpolate = true;            ///< Its object is shown between the last two steps.
};

/// Makes one body of the colliders on and below its object, down to the next RigidBody.
///
/// A dynamic body moves its object; writing the object's pose teleports it. A kinematic one follows
/// its object, pushes dynamic ones and ignores forces. Deactivation takes its velocity away.
/// Angular velocities are in radians a second.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    void Describe(Fields& fields) override;

    const BodySettings& Settings() const;
    /// For a change made at once: `body.EditSettings().linearDamping = 8`.
    BodySettings& EditSettings();
    float Mass() const { return Settings().mass; }
    bool IsKinematic() const { return isKinematic; }
    /// A change leaves it at rest.
    void SetKinematic(bool on);
    /// No fast body passes through what stands still; a continuous one also meets every body and
    /// trigger on its way, and is still at the place of a contact when that is reported.
    bool IsContinuous() const { return continuous; }
    void SetContinuous(bool on) { continuous = on; }
    void SetRotationFrozen(bool frozen);

    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    /// Zeroes both velocities.
    void Stop();
    /// In the world.
    Vec3 CenterOfMass() const;
    bool IsSleeping() const;

    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    /// Acts for one physics step.
    void AddForce(Vec3 force) { AddImpulse(force * Time::PhysicsStep()); }
    /// Falls linearly from `strength` at `origin` to nothing at `radius`, and pushes as if from
    /// `lift` metres lower.
    void AddExplosionImpulse(float strength, Vec3 origin, float radius, float lift);

    /// For the rest of this folder.
    physics::Body& Simulated() const { return *body; }

    void OnReparented() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic = false;
    bool continuous = false;
    std::unique_ptr<physics::Body> body;
};
