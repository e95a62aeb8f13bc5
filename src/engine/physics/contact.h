#pragma once

#include "engine/physics/collider_index.h"

namespace physics {

/// Surfaces within this distance are handed to the solver, and have not yet parted.
inline constexpr float kContactMargin = 0.02f;

bool Overlap(const Solid& a, const Solid& b);

/// Two proxies that are near each other, of which `a` is dynamic. Normals point from `b` to `a`.
struct Contact {
    Contact(Proxy& a, Proxy& b, btRigidBody& bodyA, btRigidBody& bodyB);

    Proxy& Other(const Proxy& one) const { return &one == &a ? b : a; }
    /// Brings the points up to date, ready for a substep of `seconds`.
    void Update(float seconds);
    bool HasPoints() const { return manifold.getNumContacts() > 0; }
    /// After solving: whether the two really met.
    bool IsPressed() const;

    Proxy& a;
    Proxy& b;
    btPersistentManifold manifold;
    int64_t lastSeen = 0;  ///< The substep.
    bool touching = false;

    // The hardest hit among the points, before solving.
    Vec3 point = kZero;
    Vec3 normal = kUp;
    Vec3 velocity = kZero;  ///< Of `b`, as `a` sees it.

private:
    void FindPoints();
    void PreparePoints(float seconds);
};

}  // namespace physics
