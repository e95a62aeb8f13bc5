/*
 * Ties two bodies by remembering, in the space of each one's object, where the joint sat when they
 * were connected. TakeRest records those two ends, and Link puts the joint on both bodies' lists
 * and wakes them. Prepare turns the ends into Bullet frames, building the constraint the first
 * time and moving its frames after that. Correct runs once the bodies have moved, and shifts a
 * limb left too far from its socket.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world.h"

using physics::Body;
using physics::Pose;
using physics::ToBullet;

namespace {

/// Bullet wants a joint's ends relative to the centres of mass.
btTransform FrameOn(const Body& body, Vec3 position, Quat rotation) {
    return body.rigid.getWorldTransform().inverseTimes(ToBullet(position, rotation));
}

}  // namespace

// Defined here because the header only declares btTypedConstraint, and unique_ptr needs the whole
// type to delete it.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Describe(Fields& fields) {
    fields.Add("connectedBody", connectedBody);
    fields.Add("anchor", anchor);
}

void Joint::Connect(RigidBody* other) {
    // Must come before the new body is stored: Unlink finds the old one through `connectedBody`,
    // whose list would otherwise keep a pointer to this joint.
    Unlink();
    connectedBody = other;
    TakeRest();
    if (IsActiveAndEnabled()) Link();
}

void Joint::SetAnchor(Vec3 point) {
    anchor = point;
    // Before the rest is taken, storing the anchor is enough, as TakeRest reads it. Afterwards
    // only the own end moves; the connected end stays where it was.
    if (!ownBody) return;
    ownRest.position = Pose::Of(ownBody->GetObject()).ToLocal(GetObject().PointToWorld(anchor));
}

void Joint::SetConnectedAnchor(Vec3 point) {
    if (!connectedBody) return;
    // The pose applied in OtherEnd has no scale, so it goes in here: a point 1 up on an object
    // scaled by 2 is kept as 2 metres.
    otherRest.position = point * connectedBody->GetObject().WorldScale();
    physics::World::Get().Wake(Other());
}

void Joint::OnCreate() {
    // A Connect that came earlier has already taken the rest, and taking it again would undo a
    // connected anchor set since.
    if (!ownBody) TakeRest();
}

void Joint::OnEnable() {
    Link();
}

void Joint::OnDisable() {
    Unlink();
}

Joint::End Joint::OwnEnd() const {
    return {Own().pose.ToWorld(ownRest.position), Own().pose.rotation * ownRest.rotation};
}

Joint::End Joint::OtherEnd() const {
    return {Other().pose.ToWorld(otherRest.position), Other().pose.rotation * otherRest.rotation};
}

void Joint::TakeRest() {
    if (!connectedBody) return;
    ownBody = FindInParents<RigidBody>();
    if (!ownBody || ownBody == connectedBody) {
        Log::Error("The joint on {} needs a body of its own", GetObject().Path());
        // With no connected body, Link does nothing, so Own and Other are not called on a missing
        // body.
        connectedBody = nullptr;
        return;
    }
    const auto seenFrom = [&](const RigidBody& body) {
        const Pose pose = Pose::Of(body.GetObject());
        // OwnEnd and OtherEnd apply the inverse of this, so at rest the two ends coincide, both
        // turned as the joint's object is.
        return End{pose.ToLocal(GetObject().PointToWorld(anchor)),
                   Inverse(pose.rotation) * Rotation()};
    };
    ownRest = seenFrom(*ownBody);
    otherRest = seenFrom(*connectedBody);
}

void Joint::Link() {
    // The order matters: without a connected body `linked` stays false, and a later Connect can
    // still link.
    if (!connectedBody || std::exchange(linked, true)) return;
    for (Body* body : {&Own(), &Other()}) {
        body->joints.push_back(this);
        physics::World::Get().Wake(*body);
    }
}

void Joint::Unlink() {
    if (!std::exchange(linked, false)) return;
    constraint.reset();
    for (Body* body : {&Own(), &Other()}) {
        std::erase(body->joints, this);
        physics::World::Get().Wake(*body);
    }
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Add("axis", axis);
}

void HingeJoint::Prepare(float seconds) {
    constexpr float kMaxReelingSpeed = 6;

    const End own = OwnEnd();
    const End other = OtherEnd();
    // The solver is shown no more of the gap than it can close gently.
    const float shownGap = kMaxReelingSpeed * seconds / physics::kErrorReduction;
    // The pivot starts at the other end and goes at most `shownGap` towards the own one. If
    // kErrorReduction were 0.2, a substep of 0.01 s would show up to 6 * 0.01 / 0.2 = 0.3 m.
    const Vec3 pivot = MoveTowards(other.position, own.position, shownGap);
    const Quat toAxis = FromToRotation(kForward, axis);  // Bullet's hinges turn about z.
    const btTransform ownFrame = FrameOn(Own(), pivot, own.rotation * toAxis);
    const btTransform otherFrame = FrameOn(Other(), other.position, other.rotation * toAxis);

    if (!constraint) {
        constraint =
            std::make_unique<btHingeConstraint>(Own().rigid, Other().rigid, ownFrame, otherFrame);
    }
    auto& hinge = static_cast<btHingeConstraint&>(*constraint);
    hinge.setUseFrameOffset(false);
    hinge.setFrames(ownFrame, otherFrame);
}

void CharacterJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields.Add("minAngles", minAngles);
    fields.Add("maxAngles", maxAngles);
    fields.Add("friction", friction);
    fields.Add("projection", projection);
}

void CharacterJoint::Prepare(float) {
    using BallJoint = btGeneric6DofSpring2Constraint;
    constexpr int kFirstAngularAxis = 3;

    const End own = OwnEnd();
    const End other = OtherEnd();
    const btTransform socket = FrameOn(Other(), other.position, other.rotation);
    const btTransform ball = FrameOn(Own(), own.position, own.rotation);
    // Only the frames follow the bodies. Limits and friction are set once, when the constraint is
    // built.
    if (constraint) return static_cast<BallJoint&>(*constraint).setFrames(socket, ball);

    auto joint = std::make_unique<BallJoint>(Other().rigid, Own().rigid, socket, ball, RO_XYZ);
    for (int axis = 0; axis < 3; ++axis) {
        // Axes 0 to 2 are the linear ones, which Bullet keeps locked by default. The angular
        // limits are negated and swapped: -20 to 50 degrees becomes -50 to 20.
        const int index = kFirstAngularAxis + axis;
        // Bullet measures the socket from the ball.
        joint->setLimit(index, Radians(-maxAngles[axis]), Radians(-minAngles[axis]));
        // The motor's target speed stays at its default of zero, so it resists turning with up to
        // `friction`. An axis with no room to turn needs none.
        joint->enableMotor(index, friction > 0 && minAngles[axis] < maxAngles[axis]);
        joint->setMaxMotorForce(index, friction);
    }
    constraint = std::move(joint);
}

void CharacterJoint::Correct() {
    constexpr float kAllowedGap = 0.08f;

    if (!projection || !Own().IsDynamic()) return;
    const Vec3 gap = OtherEnd().position - OwnEnd().position;
    // Shifts by the excess alone: of a gap of 0.1 m, 0.02 is closed here and 0.08 is left to the
    // solver.
    if (Length(gap) > kAllowedGap) Own().Shift(gap - ClampLength(gap, kAllowedGap));
}
