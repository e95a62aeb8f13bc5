/*
 * Puts a component's face on a physics::Body, which holds the settings, the Bullet rigid body and
 * the simulated pose. Calls that change velocity or settings write through to that body and then
 * wake it in the World, since a sleeping body is left out of the step. Whether the body is dynamic
 * follows from two things, being enabled and not being kinematic, and both lead to Become.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/world.h"

using physics::ToBullet;
using physics::World;

RigidBody::RigidBody() : body(std::make_unique<physics::Body>(*this)) {}

RigidBody::~RigidBody() {
    // Joints point at the body, so they have to go while it still exists.
    body->DropJoints();
}

void RigidBody::Describe(Fields& fields) {
    BodySettings& settings = body->settings;
    if (const std::optional<Field> mass = fields.Take("mass")) {
        Read(*mass, settings.mass);
        // AddImpulse divides by the mass.
        if (settings.mass <= 0) mass->data.Fail("a mass must be above 0");
    }
    fields.Add("isKinematic", isKinematic);
    fields.Add("continuous", continuous);
    fields.Add("useGravity", settings.useGravity);
    fields.Add("linearDamping", settings.linearDamping);
    fields.Add("angularDamping", settings.angularDamping);
    fields.Add("rollingResistance", settings.rollingResistance);
    fields.Add("inertiaScale", settings.inertiaScale);
    fields.Add("maxAngularVelocity", settings.maxAngularVelocity);
    fields.Add("maxDepenetrationVelocity", settings.maxDepenetrationVelocity);
    fields.Add("solverIterations", settings.solverIterations);
    fields.Add("freezePosition", settings.freezePosition);
    fields.Add("freezeRotation", settings.freezeRotation);
    fields.Add("interpolate", settings.interpolate);
}

const BodySettings& RigidBody::Settings() const {
    return body->settings;
}

BodySettings& RigidBody::EditSettings() {
    // Marked before the caller has written anything, so the returned reference is for use at once:
    // a write made after the mark has been used up would go unnoticed.
    body->massIsStale = true;
    World::Get().Wake(*body);
    return body->settings;
}

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) == on) return;
    body->Stop();
    // While disabled only the flag changes; OnEnable applies it later.
    if (IsActiveAndEnabled()) body->Become(!on);
}

void RigidBody::SetRotationFrozen(bool frozen) {
    const Flags<SpatialAxis> all = Flags(SpatialAxis::X) | SpatialAxis::Y | SpatialAxis::Z;
    EditSettings().freezeRotation = frozen ? all : Flags<SpatialAxis>();
}

Vec3 RigidBody::Velocity() const {
    return body->Velocity();
}

Vec3 RigidBody::AngularVelocity() const {
    return body->AngularVelocity();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (isKinematic) return;
    body->rigid.setLinearVelocity(ToBullet(velocity));
    World::Get().Wake(*body);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (isKinematic) return;
    body->rigid.setAngularVelocity(ToBullet(velocity));
    World::Get().Wake(*body);
}

void RigidBody::Stop() {
    body->Stop();
}

Vec3 RigidBody::CenterOfMass() const {
    // Without simulation the object's position stands in. A dynamic body first takes in a pose
    // that was just written to its object.
    if (!body->IsDynamic()) return Position();
    body->Sync();
    return body->CenterOfMass();
}

bool RigidBody::IsSleeping() const {
    return !body->awake;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5 metres a second. A kinematic body drops it in
    // SetVelocity.
    SetVelocity(Velocity() + impulse / Mass());
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    AddImpulse(impulse);
    if (!body->IsDynamic()) return;
    // The torque is the arm from the centre of mass crossed with the impulse. AddImpulse has
    // already woken the body.
    body->rigid.applyTorqueImpulse(ToBullet(Cross(point - CenterOfMass(), impulse)));
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 origin, float radius, float lift) {
    const Vec3 center = CenterOfMass();
    // With a radius of 4 and the centre 1 away, the share is 0.75.
    const float share = InverseLerp(radius, 0, Distance(center, origin));
    if (share > 0) AddImpulse(Normalized(center - origin + kUp * lift) * (strength * share));
}

void RigidBody::OnReparented() {
    body->FindCarrier();
}

void RigidBody::OnEnable() {
    // Added to a live object, it takes over the colliders that are already there.
    for (Collider* collider : GetObject().FindAllInChildren<Collider>()) collider->OnReparented();
    body->Become(!isKinematic);
    GetObject().moved.Subscribe(WhileEnabled(), [this] { World::Get().MarkStale(*body); });
}

void RigidBody::OnDisable() {
    body->Stop();
    body->Become(false);
}
