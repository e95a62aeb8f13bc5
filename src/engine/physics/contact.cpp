/*
 * Finds where two proxies touch and keeps the points in a Bullet manifold for the solver. Update
 * first finds the points and then prepares them, since the second step rewrites the distances that
 * the first has measured. Shoving comes before all else; after that the shapes decide between
 * Separate for round solids, clipping for two boxes and Bullet's general pair detector for the
 * rest. Points are stored Bullet's way: on the surface of B, with the normal toward A and a
 * negative distance for overlap.
 */
#include "engine/physics/contact.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/body.h"

namespace physics {
namespace {

using PointSink = btDiscreteCollisionDetectorInterface::Result;

/// The part of a box that is near `other`. Bullet's single floats lose a pebble on a whole lawn.
Solid PartNear(const Solid& solid, const Solid& other) {
    if (solid.kind != Solid::Kind::Box) return solid;
    const Vec3 half = solid.halfSize;
    const Vec3 focus =
        glm::clamp(Inverse(solid.rotation) * (other.center - solid.center), -half, half);
    // The other solid's half diagonal plus half a metre, so that a cut face is never mistaken for
    // a real one. For a pebble of half size 0.1 in each direction, the reach is about 0.67 m.
    const float reach = Length(other.halfSize) + 0.5f;
    const Bounds part{glm::max(-half, focus - reach), glm::min(half, focus + reach)};
    return {solid.kind, solid.center + solid.rotation * part.Center(), solid.rotation,
            part.Size() * 0.5f};
}

/// Two boxes or cylinders, in Bullet's terms.
class EdgedPair {
public:
    EdgedPair(const Solid& first, const Solid& second)
        : a(PartNear(first, second)), b(PartNear(second, first)) {
        input.m_transformA = a.pose;
        input.m_transformB = b.pose;
    }

    void ClipBoxes(PointSink& sink) const {
        btBoxBoxDetector(&a.box, &b.box).getClosestPoints(input, sink, nullptr);
    }

    /// From the surface of the second.
    std::optional<Separation> Nearest() const {
        // The simplex solver handles solids that are apart, the depth solver those that overlap.
        // The detector only borrows both, for this one call.
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btPointCollector found;
        btGjkPairDetector(a.Get(), b.Get(), &simplex, &depth)
            .getClosestPoints(input, found, nullptr);
        if (!found.m_hasResult) return std::nullopt;
        return Separation{found.m_distance, FromBullet(found.m_pointInWorld),
                          FromBullet(found.m_normalOnBInWorld)};
    }

private:
    struct Shape {
        explicit Shape(const Solid& solid)
            : isBox(solid.kind == Solid::Kind::Box),
              box(ToBullet(solid.halfSize)),
              cylinder(ToBullet(solid.halfSize)),
              pose(ToBullet(solid.center, solid.rotation)) {}
        // Points into this Shape, which must therefore outlive its use.
        const btConvexShape* Get() const {
            return isBox ? static_cast<const btConvexShape*>(&box) : &cylinder;
        }

        bool isBox;
        btBoxShape box;
        btCylinderShape cylinder;
        btTransform pose;
    };

    Shape a;
    Shape b;
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
};

/// Adds points to a contact, measured from the surface of either of its solids.
struct Points {
    // For a gap measured from the surface of the other solid; the sink stays the same.
    Points Reversed() const { return {sink, !fromA}; }
    void Add(const Separation& gap) const {
        // A gap measured from A is carried across to B and its normal turned round. With A's
        // surface at height 0, the normal up and a distance of 0.1, the point lies at 0.1 and its
        // normal points down.
        const Vec3 onB = fromA ? gap.point + gap.normal * gap.distance : gap.point;
        sink.addContactPoint(ToBullet(fromA ? -gap.normal : gap.normal), ToBullet(onB),
                             gap.distance);
    }
    /// A further point, if it is on the same face as the nearest.
    void AddBeside(const Separation& gap, Vec3 normal) const {
        // Within about 18 degrees of the nearest point's normal; beyond that it belongs to another
        // face or an edge.
        if (Dot(gap.normal, normal) > 0.95f) Add(gap);
    }

    PointSink& sink;
    bool fromA = false;
};

void TouchRound(const Solid& round, const Solid& surface, Points points) {
    const Separation nearest = Separate(round, surface);
    if (nearest.distance > kContactMargin) return;
    if (round.kind == Solid::Kind::Capsule) {
        // A lying capsule needs a point under each end to rest without rocking. A cap that is too
        // far away is dropped by Bullet, which refuses points beyond the manifold's breaking
        // threshold.
        const Vec3 spine = round.HalfSpine();
        for (const Vec3 cap : {round.center - spine, round.center + spine}) {
            points.AddBeside(Separate(Solid::Sphere(cap, round.Radius()), surface), nearest.normal);
        }
    }
    // Added last, because Bullet replaces a stored point that lies close to a new one, and the
    // nearest should win over a cap's.
    points.Add(nearest);
}

/// With one point a step a cylinder would wobble: it stands on four of its rim, and lies on two.
void TouchRims(const Solid& cylinder, const Solid& surface, Vec3 normal, Points points) {
    if (cylinder.kind != Solid::Kind::Cylinder) return;
    const Vec3 axis = cylinder.rotation * kUp;
    const auto touch = [&](float end, Vec3 outward) {
        const Vec3 rim =
            cylinder.center + axis * (end * cylinder.halfSize.y) + outward * cylinder.Radius();
        points.AddBeside(Separate(rim, surface), normal);
    };
    const float upright = Dot(axis, normal);
    // Within about 26 degrees of upright it stands. The end that faces the surface is the one
    // against the normal: on a floor, with the axis up, that is -1, the bottom.
    if (std::abs(upright) > 0.9f) {
        for (const Vec3 side : {kRight, kForward, -kRight, -kForward}) {
            touch(upright > 0 ? -1 : 1, cylinder.rotation * side);
        }
    } else {
        // Lying, it touches along the line of its side that faces the surface. The axis is too far
        // from the normal here for the projection to vanish.
        for (const float end : {-1.0f, 1.0f}) touch(end, Normalized(ProjectOnPlane(-normal, axis)));
    }
}

void TouchEdged(const Solid& a, const Solid& b, Points points) {
    const EdgedPair pair(a, b);
    if (a.kind == Solid::Kind::Box && b.kind == Solid::Kind::Box) {
        pair.ClipBoxes(points.sink);
    } else if (const auto nearest = pair.Nearest(); nearest && nearest->distance < kContactMargin) {
        points.Add(*nearest);
        TouchRims(a, b, nearest->normal, points);
        // With b as the cylinder, a is the surface, so both the normal and the side measured from
        // turn round.
        TouchRims(b, a, -nearest->normal, points.Reversed());
    }
}

/// A motor shoves a light body aside: its round foot would tread the body into the ground.
bool TouchShoving(const Proxy& shoved, const Proxy& motor, Points points) {
    // The motor has to be the second proxy of the contact; the first is dereferenced as the body
    // being shoved.
    if (!motor.body || shoved.body->settings.mass >= motor.body->shovesLighterThan) return false;
    Separation gap = Separate(motor.solid, shoved.solid);
    // The normal points from the shoved body to the motor. Where it rises it is laid flat, so
    // (0.6, 0.8, 0) becomes (1, 0, 0) and the body is pushed sideways, not down. Straight above
    // nothing is left of it, and any level direction will do.
    if (gap.normal.y > 0.2f) {
        const Vec3 aside = Normalized(Flat(gap.normal));
        gap.normal = aside == kZero ? kForward : aside;
    }
    points.Reversed().Add(gap);
    // Holds even for a gap too wide to give a point, so the pair never falls through to the
    // ordinary tests.
    return true;
}

Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    // The constructor takes two btRigidBody, so the upcast succeeds. Bullet wants the point
    // relative to the centre of mass, and adds what the spin contributes there.
    const btRigidBody& body = *btRigidBody::upcast(object);
    return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

}  // namespace

bool Overlap(const Solid& a, const Solid& b) {
    if (a.IsRound()) return Separate(a, b).distance < 0;
    if (b.IsRound()) return Separate(b, a).distance < 0;
    // A centre inside the other solid settles it without the costlier pair detector.
    if (Separate(a.center, b).distance < 0 || Separate(b.center, a).distance < 0) return true;
    const std::optional<Separation> nearest = EdgedPair(a, b).Nearest();
    // Merely touching, at a distance of 0, is no overlap, and neither is a pair without a result.
    return nearest && nearest->distance < 0;
}

// The order of a and b is that of the manifold's bodies, on which the direction of every normal
// depends. The first must have a Body, whose settings are read in PreparePoints.
Contact::Contact(Proxy& a, Proxy& b, btRigidBody& bodyA, btRigidBody& bodyB)
    : a(a), b(b), manifold(&bodyA, &bodyB, 0, kContactMargin, kContactMargin) {}

void Contact::Update(float seconds) {
    FindPoints();
    PreparePoints(seconds);
}

bool Contact::IsPressed() const {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& at = manifold.getContactPoint(i);
        // Points are kept up to the contact margin apart, so having one does not yet mean a touch.
        if (at.getAppliedImpulse() > 0 || at.getDistance() <= 0) return true;
    }
    return false;
}

void Contact::FindPoints() {
    const auto wrap = [](const btCollisionObject* body) {
        // The wrappers carry no shape, because the points come from the proxies' solids; the
        // result needs just the bodies and their transforms.
        return btCollisionObjectWrapper(nullptr, nullptr, body, body->getWorldTransform(), -1, -1);
    };
    const btCollisionObjectWrapper wrappedA = wrap(manifold.getBody0());
    const btCollisionObjectWrapper wrappedB = wrap(manifold.getBody1());
    btManifoldResult result(&wrappedA, &wrappedB);
    result.setPersistentManifold(&manifold);
    const Points points{result};

    if (TouchShoving(a, b, points)) {
        // Its one point is all.
    } else if (a.solid.IsRound()) {
        TouchRound(a.solid, b.solid, points);
    } else if (b.solid.IsRound()) {
        TouchRound(b.solid, a.solid, points.Reversed());
    } else {
        TouchEdged(a.solid, b.solid, points);
    }
    // Points persist from earlier steps. This measures them again at the present poses and drops
    // those that have drifted apart, and it has to come before PreparePoints alters the distances.
    result.refreshContactPoints();
}

void Contact::PreparePoints(float seconds) {
    const PhysicsMaterial& first = a.collider.Material();
    const PhysicsMaterial& second = b.collider.Material();
    const float bounce = std::max(first.bounce, second.bounce);
    // The solver takes out the share kErrorReduction of the depth in each step, so limiting the
    // depth limits the speed of separation. If that share were 0.2, then 3 m/s at steps of 0.02 s
    // would allow 0.3 m.
    const float deepest = a.body->settings.maxDepenetrationVelocity * seconds / kErrorReduction;

    float hardest = -kInfinity;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& at = manifold.getContactPoint(i);
        const Vec3 outward = FromBullet(at.m_normalWorldOnB);
        const Vec3 relative = VelocityAt(manifold.getBody1(), at.getPositionWorldOnB()) -
                              VelocityAt(manifold.getBody0(), at.getPositionWorldOnA());
        // Positive while the two approach, as the normal points from B to A and the velocity is
        // B's less A's.
        const float closing = Dot(relative, outward);
        // The solver would take a gap out of the rebound, and bounce what only passes close by.
        const bool bounces = bounce > 0 && closing * seconds > at.getDistance();
        at.setDistance(std::clamp(at.getDistance(), -deepest, bounces ? 0 : kContactMargin));
        at.m_combinedRestitution = bounces ? bounce : 0;
        at.m_combinedFriction = std::sqrt(first.friction * second.friction);

        // Ranks the points by how deep each would be after this step unhindered: closing at 5 m/s
        // for 0.02 s across a gap of 0.02 gives 0.08. The greatest supplies the contact's point,
        // normal and velocity, which stay as they were if there are no points.
        if (const float reach = closing * seconds - at.getDistance(); reach > hardest) {
            hardest = reach;
            point = FromBullet(at.getPositionWorldOnB());
            normal = outward;
            velocity = relative;
        }
    }
}

}  // namespace physics
