#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"

class Joint;

namespace physics {

/// The share of an overlap, or of a joint's gap, that is closed in one substep.
inline constexpr float kErrorReduction = 0.2f;

struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }

    Vec3 position = kZero;
    Quat rotation = kNoRotation;
};

// Beyond what rounding does to a pose that is written and read back.
inline bool Differ(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) > 1e-8f;
}
inline bool Differ(Quat a, Quat b) {
    const Quat turn = a * Inverse(b);
    return LengthSquared({turn.x, turn.y, turn.z}) > 1e-8f;
}

/// The simulation's side of a RigidBody.
class Body : public Tracked {
public:
    explicit Body(RigidBody& owner);

    /// Starts again from its object's pose, as one kind or the other.
    void Become(bool dynamic);
    bool IsDynamic() const { return isDynamic; }
    /// Notes its place in the scene's tree.
    void FindCarrier();
    /// Kinematic and riding on a dynamic body, as a nail in a crate: it would push its own carrier
    /// along for ever, so it touches nothing.
    bool IsPassenger() const {
        return !isDynamic && carrier && (carrier->isDynamic || carrier->IsPassenger());
    }
    /// Takes up what was written to a dynamic body's object, its settings and its colliders.
    void Sync();
    /// Moves a kinematic body to its object, at the speed that this implies.
    void Follow(int64_t step, float seconds);
    /// Whether a kinematic body has been still for longer than a frame explains.
    bool HasStopped(int64_t step, float seconds) const;
    /// Writes a pose between the last two steps to its object.
    void Show(float fraction);

    void ApplyGravityAndDamping(float seconds);
    void LimitVelocity();
    /// Moves by `share` of its velocity, and turns by all of its spin.
    void Advance(float seconds, float share);
    void Shift(Vec3 offset);
    void CountRest(float seconds);
    void Stop();

    Vec3 Velocity() const { return FromBullet(rigid.getLinearVelocity()); }
    Vec3 AngularVelocity() const { return FromBullet(rigid.getAngularVelocity()); }
    Vec3 CenterOfMass() const { return pose.ToWorld(localCenter); }
    bool IsJointedTo(const Body& other) const;
    /// The body at the far end of one of its joints.
    Body& Across(const Joint& joint) const;
    void DropJoints();

    RigidBody& owner;
    BodySettings settings;
    btRigidBody rigid;
    Pose pose;      ///< Of its object, as simulated.
    Pose previous;  ///< One step earlier.
    Pose shown;     ///< What its object had when last written or read.
    std::vector<Proxy*> proxies;
    std::vector<Joint*> joints;
    float shovesLighterThan = 0;  ///< Set by a motor.

    bool stale = false;  ///< Its object has been written to.
    bool massIsStale = true;
    bool awake = false;
    bool isTouching = false;
    bool isHeld = false;  ///< Stays where it is for the rest of this step.
    bool isFollowing = false;
    float restTime = 0;
    int depth = 0;       ///< In the scene's tree.
    int64_t island = 0;  ///< The last search for sleepers that reached it.

private:
    void UpdateMass();
    void PlaceRigid() { rigid.setCenterOfMassTransform(ToBullet(CenterOfMass(), pose.rotation)); }
    void PlaceProxies();

    bool isDynamic = false;
    Ref<Body> carrier;
    Vec3 localCenter = kZero;
    float reach = 0;  ///< Roughly its radius.
    int64_t lastFollowed = 0;
};

}  // namespace physics
