#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

/// The beginning or the end of a touch between a dynamic body and something else, as one side sees
/// it. Sent after the physics step to the collider's object and to its body's, on both sides, and
/// last to a side whose body is continuous.
struct Collision {
    /// The object of the other body or, without one, of the other collider.
    Object& OtherObject() const { return body ? body->GetObject() : collider.GetObject(); }
    /// The impulse as a force over one physics step, in newtons.
    float ImpactForce() const { return Length(impulse) / Time::PhysicsStep(); }

    Collider& collider;  ///< The other side's.
    RigidBody* body;     ///< The other side's, if it has one.
    Collider& ownCollider;
    Vec3 point = kZero;
    Vec3 normal = kUp;  ///< Out of the other surface, toward the receiver.
    /// What it takes to stop the two closing, worked out from their speeds before they met.
    Vec3 impulse = kZero;
    Vec3 relativeVelocity = kZero;  ///< The other side's less the receiver's, before they met.
};
