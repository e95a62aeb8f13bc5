/*
 * Turns a collider's fields and its object's pose into a world-space Solid, and passes changes on
 * to the physics World. A proxy stands for the collider there from OnEnable until OnDisable. In
 * between, changes of shape refile it through Refresh, while a move of the object merely marks it
 * stale. Without a proxy the setters just store their values, and WorldSolid works from the fields
 * alone.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world.h"

using physics::World;

void PhysicsMaterial::Describe(Fields& fields) {
    fields.Add("friction", friction);
    fields.Add("bounce", bounce);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Add("center", center);
    fields.Add("rotation", rotation);
    fields.Add("isTrigger", isTrigger);
    material.Describe(fields);
}

bool Collider::AnyOn(const Object& object, LayerMask layers) {
    if (layers == LayerMask()) return false;
    return std::ranges::any_of(
        object.FindAllInChildren<Collider>(),
        [&](const Ref<Collider>& part) { return layers.Has(part->GetLayer()); });
}

// While enabled this is the body that the proxy was filed with, which may trail the hierarchy
// until OnReparented compares the two.
RigidBody* Collider::Body() const {
    if (!proxy) return FindInParents<RigidBody>();
    return proxy->body ? &proxy->body->owner : nullptr;
}

void Collider::SetTrigger(bool on) {
    if (std::exchange(isTrigger, on) != on) Refresh();
}

void Collider::SetPassable(bool on) {
    if (std::exchange(passable, on) != on && proxy) World::Get().Reconsider(*proxy);
}

void Collider::SetCenter(Vec3 newCenter) {
    if (std::exchange(center, newCenter) != newCenter) Refresh();
}

Solid Collider::WorldSolid() const {
    // Something shrunk to nothing still needs a volume, or its body would have no centre of mass.
    constexpr float kLeastHalfSize = 0.001f;

    const Object& holder = GetObject();
    // Scaled expects a positive scale, so a mirrored object counts by its absolute size.
    Solid solid = Scaled(glm::abs(holder.WorldScale()));
    solid.halfSize = glm::max(solid.halfSize, kLeastHalfSize);
    solid.center = holder.PointToWorld(center);
    // Read from the right: first the turn that lays a cylinder or capsule along its axis, then the
    // collider's own, then the object's.
    solid.rotation = holder.Rotation() * rotation * solid.rotation;
    return solid;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Separation gap = Separate(point, WorldSolid());
    return gap.distance > 0 ? gap.point : point;
}

void Collider::Ignore(Collider& other, bool ignore) {
    if (&other == this || Ignores(other) == ignore) return;
    for (const auto& [one, its] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Destroyed colliders are dropped from the list here too, and erasing before adding keeps
        // out duplicates.
        std::erase_if(one->ignored,
                      [&](const Collider* listed) { return !listed || listed == its; });
        if (ignore) one->ignored.emplace_back(its);
        if (one->proxy) World::Get().Reconsider(*one->proxy);
    }
}

bool Collider::Ignores(const Collider& other) const {
    // Ignore writes to both lists, so searching the shorter is enough. The strict comparison lets
    // the call swap sides once at most.
    if (other.ignored.size() < ignored.size()) return other.Ignores(*this);
    return std::ranges::any_of(ignored, [&](const Collider* listed) { return listed == &other; });
}

void Collider::OnReparented() {
    // Body() still answers from the proxy here, so this detects a changed owner and spares a
    // refile when the nearest body is the same.
    if (proxy && Body() != FindInParents<RigidBody>()) Refresh();
}

void Collider::OnEnable() {
    proxy = std::make_unique<physics::Proxy>(*this);
    World::Get().Add(*proxy);
    if (GetObject().IsStatic()) return;
    // The callback dereferences the proxy, so it must not outlast the enabled time.
    GetObject().moved.Subscribe(WhileEnabled(), [this] { World::Get().MarkStale(*proxy); });
}

void Collider::OnDisable() {
    // The world holds a reference to the proxy, so it has to let go before the proxy is freed.
    World::Get().Remove(*proxy);
    proxy.reset();
}

void Collider::Refresh() {
    if (proxy) World::Get().Refile(*proxy);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", size);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Refresh();
}

Solid BoxCollider::Scaled(Vec3 scale) const {
    return {.kind = Solid::Kind::Box, .halfSize = size * scale * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Refresh();
}

Solid SphereCollider::Scaled(Vec3 scale) const {
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    return Solid::Sphere(kZero, radius * std::max({scale.x, scale.y, scale.z}));
}

void AxialCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("height", height);
    fields.Add("axis", axis);
}

void AxialCollider::SetDimensions(float newRadius, float newHeight) {
    radius = newRadius;
    height = newHeight;
    Refresh();
}

Solid AxialCollider::ScaledCylinder(Vec3 scale) const {
    Quat turn = kNoRotation;
    if (axis == SpatialAxis::X) {
        turn = AngleAxis(-90, kForward);
        // The length is measured along Y, so the scales swap with the turn. On axis X, radius 0.5
        // and height 2 at scale (3, 1, 2) give a half length of 3 and a radius of 1.
        std::swap(scale.x, scale.y);
    } else if (axis == SpatialAxis::Z) {
        turn = AngleAxis(90, kRight);
        std::swap(scale.z, scale.y);
    }
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    return {Solid::Kind::Cylinder, kZero, turn, {scaledRadius, height * scale.y / 2, scaledRadius}};
}

Solid CapsuleCollider::Scaled(Vec3 scale) const {
    const Solid round = ScaledCylinder(scale);
    return Solid::Capsule(kZero, round.rotation, round.Radius(), round.halfSize.y * 2);
}
