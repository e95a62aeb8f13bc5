/*
 * Keeps a simulated body and its scene object in step, in one of two ways. A dynamic body takes
 * outside writes in through Sync, has its velocity damped, limited and integrated here, and is
 * written back by Show; a kinematic one is led by its object through Follow, which derives a
 * velocity from the move. `pose` holds the object's origin while `rigid` sits at the centre of
 * mass, so a change to either, or to `localCenter`, must be carried over to the other. Become has
 * to run first, as it sets the poses and the kind.
 */
#include "engine/physics/body.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/world.h"

namespace physics {
namespace {

/// A kinematic body that goes faster than this was teleported, and carries nothing along.
constexpr float kTeleportSpeed = 25;
constexpr float kMaxSpeed = 150;

btVector3 FreeAxes(Flags<SpatialAxis> frozen) {
    const auto free = [&](SpatialAxis axis) { return frozen.Has(axis) ? 0.0f : 1.0f; };
    return {free(SpatialAxis::X), free(SpatialAxis::Y), free(SpatialAxis::Z)};
}

/// Of one kilogram of `solid`, about axes through `pivot`.
Vec3 UnitInertia(const Solid& solid, Vec3 pivot) {
    // The mean square of the distance from the centre, along each axis.
    Vec3 own = solid.halfSize * solid.halfSize;
    // Mean square for a uniform solid: h²/3 along a box's half size h, r²/5 for a ball, and r²/4
    // across but h²/3 along y for anything else, which is treated as a cylinder. A box of half
    // size 1 gets 1/3 per axis, hence an inertia of 2/3.
    own /= solid.kind == Solid::Kind::Box      ? Vec3(3)
           : solid.kind == Solid::Kind::Sphere ? Vec3(5)
                                               : Vec3(4, 3, 4);
    const Mat3 axes = glm::mat3_cast(solid.rotation);
    const Vec3 offset = solid.center - pivot;
    Vec3 spread = offset * offset;
    for (int axis = 0; axis < 3; ++axis) spread += axes[axis] * axes[axis] * own[axis];
    return {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
}

/// What is moved once a frame stands still for the frame's other steps.
int64_t StepsInAFrame(float stepSeconds) {
    // The 0.01 keeps rounding from adding a step when the frame is a whole number of steps. A
    // frame of 0.05 s with steps of 0.02 s gives 2.49, so 3; a frame of no length still gives 1.
    return std::max(1, static_cast<int>(std::ceil(Time::Delta() / stepSeconds - 0.01f)));
}

}  // namespace

Body::Body(RigidBody& owner) : owner(owner), rigid(0, nullptr, nullptr) {
    rigid.setFlags(0);  // The gyroscopic force makes thin things flail.
}

void Body::Become(bool dynamic) {
    isDynamic = dynamic;
    pose = previous = shown = Pose::Of(owner.GetObject());
    stale = isHeld = false;
    FindCarrier();

    massIsStale = true;
    localCenter = kZero;
    // Even a dynamic body starts massless and kinematic; the stale mass makes its next Sync call
    // UpdateMass, which lifts both. A kinematic body stays so, with its centre at the object's
    // origin.
    rigid.setMassProps(0, ToBullet(kZero));
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    PlaceRigid();

    World& world = World::Get();
    for (Proxy* proxy : proxies) world.Refile(*proxy);
    dynamic ? world.Wake(*this) : world.PutToSleep(*this);
    for (const Joint* joint : joints) world.Wake(Across(*joint));
}

void Body::FindCarrier() {
    const Object* parent = owner.GetObject().Parent();
    const RigidBody* above = parent ? parent->FindInParents<RigidBody>() : nullptr;
    carrier = above ? &above->Simulated() : nullptr;
    for (depth = 0; parent; parent = parent->Parent()) ++depth;
}

void Body::Sync() {
    if (!isDynamic) return;
    // Comes before the early return, since colliders or settings can change without the object
    // being moved.
    if (massIsStale) UpdateMass();
    if (!std::exchange(stale, false)) return;

    // The object trails the simulation, so only what was written may be taken from it.
    const Pose written = Pose::Of(owner.GetObject());
    // Compared with `shown`, not `pose`: if the simulation is at x = 1 and 0.9 was shown, a script
    // that only turns the object must not pull it back to 0.9. `previous` is set too, so that Show
    // doesn't blend from the old place.
    const bool moved = Differ(written.position, shown.position);
    const bool turned = Differ(written.rotation, shown.rotation);
    if (!moved && !turned) return;
    if (moved) pose.position = previous.position = written.position;
    if (turned) pose.rotation = previous.rotation = written.rotation;
    shown = written;
    PlaceRigid();
    PlaceProxies();
    World::Get().Wake(*this);
}

void Body::Follow(int64_t step, float seconds) {
    stale = false;
    previous = std::exchange(pose, Pose::Of(owner.GetObject()));
    // The move is spread over the steps since the last one, but no more than a frame's worth. With
    // 3 steps to a frame, a body last followed 400 steps ago still counts 3, or its speed would
    // come out far too low.
    const int64_t steps = step - std::exchange(lastFollowed, step);
    const float elapsed = seconds * std::min(steps, StepsInAFrame(seconds));

    // Copied before PlaceRigid overwrites it, as the velocity is the difference between the two
    // transforms.
    const btTransform from = rigid.getWorldTransform();
    PlaceRigid();
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(from, rigid.getWorldTransform(), elapsed, linear, angular);
    rigid.setLinearVelocity(linear);
    rigid.setAngularVelocity(angular);
    if (linear.length2() > kTeleportSpeed * kTeleportSpeed) Stop();
    if (!Differ(pose.position, previous.position) && !Differ(pose.rotation, previous.rotation)) {
        return;
    }
    for (const Joint* joint : joints) World::Get().Wake(Across(*joint));
}

bool Body::HasStopped(int64_t step, float seconds) const {
    return step - lastFollowed >= StepsInAFrame(seconds);
}

void Body::Show(float fraction) {
    Object& object = owner.GetObject();
    if (fraction < 1 && settings.interpolate) {
        object.SetPose(Lerp(previous.position, pose.position, fraction),
                       Slerp(previous.rotation, pose.rotation, fraction));
    } else {
        object.SetPose(pose.position, pose.rotation);
    }
    // Read back rather than copied, so that Sync compares against what the object itself reports.
    shown = Pose::Of(object);
}

void Body::ApplyGravityAndDamping(float seconds) {
    // Exponential decay gives the same result however the time is cut into steps.
    Vec3 linear = Velocity() * std::exp(-settings.linearDamping * seconds);
    Vec3 angular = AngularVelocity() * std::exp(-settings.angularDamping * seconds);
    if (const float speed = std::max(Length(linear), Length(angular) * reach);
        isTouching && speed > 0) {
        // Takes a fixed amount off the speed, not a share: a resistance of 0.5 over 0.02 s removes
        // 0.01, so 0.1 becomes 0.09 and anything up to 0.01 stops dead. Scaling both velocities
        // alike keeps a rolling body rolling.
        const float kept = Clamp01(1 - settings.rollingResistance * seconds / speed);
        linear *= kept;
        angular *= kept;
    }
    if (settings.useGravity) linear += Physics::kGravity * seconds;
    // The factors are 0 on frozen axes, and are applied last so that gravity is cancelled there
    // too.
    rigid.setLinearVelocity(ToBullet(linear) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBullet(angular) * rigid.getAngularFactor());
}

void Body::LimitVelocity() {
    // Checked before clamping, which can't mend a velocity that is not a number.
    if (!IsFinite(Velocity()) || !IsFinite(AngularVelocity())) {
        Log::Error("The velocity of {} is not a number", owner.GetObject().Path());
        Stop();
        PlaceRigid();
    }
    rigid.setLinearVelocity(ToBullet(ClampLength(Velocity(), kMaxSpeed)));
    rigid.setAngularVelocity(ToBullet(ClampLength(AngularVelocity(), settings.maxAngularVelocity)));
}

void Body::Advance(float seconds, float share) {
    btTransform next;
    btTransformUtil::integrateTransform(rigid.getWorldTransform(),
                                        rigid.getLinearVelocity() * share,
                                        rigid.getAngularVelocity(), seconds, next);
    rigid.setCenterOfMassTransform(next);
    pose.rotation = FromBullet(next.getRotation());
    // Undoes CenterOfMass: the body turns about its centre, so the origin swings round it. With a
    // local centre 1 above the origin and the centre at height 3, the origin is at 2 upright and
    // at 4 upside down.
    pose.position = FromBullet(next.getOrigin()) - pose.rotation * localCenter;
    PlaceProxies();
}

// Changes the place only, so a correction made this way adds no speed.
void Body::Shift(Vec3 offset) {
    pose.position += offset;
    PlaceRigid();
    PlaceProxies();
}

void Body::CountRest(float seconds) {
    constexpr float kResting = 0.04f;
    // A heap of limbs may shiver for ever; it is put to sleep all the same, only later.
    constexpr float kShivering = 0.2f;
    constexpr float kShiveringRate = 0.15f;

    const float speed = std::max(Length(Velocity()), Length(AngularVelocity()) * reach);
    if (speed < kResting) {
        restTime += seconds;
    } else if (speed < kShivering && (isTouching || !joints.empty())) {
        // One second of shivering counts as 0.15 s of rest, and only with something to lean on or
        // hang from; a free body this slow starts again from zero.
        restTime += seconds * kShiveringRate;
    } else {
        restTime = 0;
    }
}

void Body::Stop() {
    rigid.setLinearVelocity(ToBullet(kZero));
    rigid.setAngularVelocity(ToBullet(kZero));
}

bool Body::IsJointedTo(const Body& other) const {
    return std::ranges::any_of(joints,
                               [&](const Joint* joint) { return &Across(*joint) == &other; });
}

Body& Body::Across(const Joint& joint) const {
    return &joint.Own() == this ? joint.Other() : joint.Own();
}

// Relies on Connect(nullptr) taking the joint out of `joints`, which is why it takes the last one
// each time instead of iterating.
void Body::DropJoints() {
    while (!joints.empty()) joints.back()->Connect(nullptr);
}

void Body::UpdateMass() {
    constexpr float kShapelessInertia = 0.01f;
    constexpr float kLeastInertiaShare = 0.1f;

    massIsStale = false;
    float volume = 0;
    Vec3 moment = kZero;
    for (const Proxy* proxy : proxies) {
        if (proxy->role != Role::Dynamic) continue;
        volume += proxy->onBody.Volume();
        moment += proxy->onBody.center * proxy->onBody.Volume();
    }
    // Colliders are weighted by volume, as if of one density: volumes of 1 at x = 0 and 3 at x = 4
    // put the centre at x = 3.
    localCenter = volume > 0 ? moment / volume : kZero;

    Vec3 inertia(volume > 0 ? 0 : kShapelessInertia);
    for (const Proxy* proxy : proxies) {
        if (proxy->role != Role::Dynamic) continue;
        inertia += UnitInertia(proxy->onBody, localCenter) * (proxy->onBody.Volume() / volume);
    }
    const float greatest = std::max({inertia.x, inertia.y, inertia.z});
    // A solid ball has 0.4 r² per kilogram, so this gives back its radius: for r = 2, 1.6 × 2.5 =
    // 4, whose root is 2.
    reach = std::sqrt(greatest * 2.5f);
    // A needle that is much easier to spin about its length than across it upsets the solver.
    inertia = glm::max(inertia, greatest * kLeastInertiaShare);

    rigid.setCollisionFlags(0);
    rigid.setMassProps(settings.mass, ToBullet(inertia * settings.mass * settings.inertiaScale));
    rigid.setLinearFactor(FreeAxes(settings.freezePosition));
    rigid.setAngularFactor(FreeAxes(settings.freezeRotation));
    // The centre may have moved within the body, so `rigid` is placed anew while `pose` stays.
    PlaceRigid();
}

void Body::PlaceProxies() {
    for (Proxy* proxy : proxies) World::Get().PlaceOnBody(*proxy);
}

}  // namespace physics
