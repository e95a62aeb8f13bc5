/*
 * Answers casts and overlap queries against the world's collider index, and drives the world's
 * step and interpolation. The casts all end in CastSphere, a ray being a sphere of radius 0; the
 * index offers candidates, and an exact test on the solid decides. Results go into the caller's
 * buffer, sorted by distance for casts but in the order of visiting for overlaps. A step runs the
 * motors, then the bodies, then the reports.
 */
#include "engine/physics/physics.h"

#include <chrono>

#include "engine/physics/character_motor.h"
#include "engine/physics/joint.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/world.h"

using physics::Proxy;
using physics::World;

namespace {

// What a cast does with a collider that the sphere already overlaps at its origin: leave it out,
// or report it at distance 0.
enum class AtStart { Skip, Hit };

Flags<physics::Role> RolesFor(Triggers triggers) {
    return triggers == Triggers::Hit ? physics::kAllRoles : physics::kSolidRoles;
}

std::span<RayHit> CastSphere(std::span<RayHit> buffer, Ray ray, float radius, float reach,
                             LayerMask layers, Triggers triggers, AtStart atStart) {
    // `keep` relies on there being a slot: with none, `count - 1` would wrap around and it would
    // write outside the buffer.
    if (buffer.empty()) return buffer;
    const Solid sphere = Solid::Sphere(ray.origin, radius);
    // At unit length, `reach` and the hit distances are in world units, however long the caller's
    // direction is.
    const Vec3 direction = Normalized(ray.direction);
    size_t count = 0;
    // Inserts in order of distance, and once the buffer is full overwrites the last hit. With room
    // for two holding 3 and 5, a hit at 4 replaces the 5 and `reach` drops to 4. That last hit is
    // not compared first, so a new one must never be farther; passing the shortened `reach` to
    // Sweep sees to that.
    const auto keep = [&](const RayHit& hit) {
        size_t place = count < buffer.size() ? count++ : count - 1;
        for (; place > 0 && buffer[place - 1].distance > hit.distance; --place) {
            buffer[place] = buffer[place - 1];
        }
        buffer[place] = hit;
        if (count == buffer.size()) reach = buffer.back().distance;
    };
    const auto visit = [&](Proxy& proxy) {
        // A collider overlapped at the start is never swept, even when it is skipped, so it cannot
        // come back as a hit further along.
        if (const Separation gap = Separate(sphere, proxy.solid); gap.distance < 0) {
            if (atStart == AtStart::Hit) keep({&proxy.collider, gap.point, gap.normal, 0});
        } else if (const auto hit = Sweep(sphere, direction, reach, proxy.solid)) {
            keep({&proxy.collider, hit->point, hit->normal, hit->distance});
        }
    };
    World::Get().Index(layers).Along(sphere.GetBounds(), direction, reach, layers,
                                     RolesFor(triggers), visit);
    return buffer.first(count);
}

}  // namespace

Physics::Physics() : world(std::make_unique<World>()) {
    ComponentTypes::Register<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider,
                             RigidBody, HingeJoint, CharacterJoint, CharacterMotor, Muscle,
                             Ragdoll>();
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    return SphereCast(ray, 0, maxDistance, layers, triggers);
}

std::span<RayHit> Physics::RaycastAll(std::span<RayHit> buffer, Ray ray, float maxDistance,
                                      LayerMask layers, Triggers triggers) {
    return CastSphere(buffer, ray, 0, maxDistance, layers, triggers, AtStart::Skip);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float maxDistance,
                                          LayerMask layers, Triggers triggers) {
    // `collider` stays null unless something is hit, which is how the result is told from a miss.
    // With room for one, each hit shortens the reach, and the nearest is what remains.
    RayHit hit;
    CastSphere({&hit, 1}, ray, radius, maxDistance, layers, triggers, AtStart::Skip);
    return hit.collider ? std::optional(hit) : std::nullopt;
}

std::span<RayHit> Physics::SphereCastAll(std::span<RayHit> buffer, Ray ray, float radius,
                                         float maxDistance, LayerMask layers, Triggers triggers) {
    return CastSphere(buffer, ray, radius, maxDistance, layers, triggers, AtStart::Hit);
}

std::span<Collider*> Physics::Overlap(std::span<Collider*> buffer, const Solid& solid,
                                      LayerMask layers, Triggers triggers) {
    size_t count = 0;
    const auto visit = [&](Proxy& proxy) {
        // Once the buffer is full, further candidates are passed over without the exact test, so
        // which colliders are returned depends on the order of visiting.
        if (count < buffer.size() && physics::Overlap(solid, proxy.solid)) {
            buffer[count++] = &proxy.collider;
        }
    };
    World::Get().Index(layers).Near(solid.GetBounds(), layers, RolesFor(triggers), visit);
    return buffer.first(count);
}

bool Physics::AnyOverlap(const Solid& solid, LayerMask layers, Triggers triggers) {
    // Room for one is enough, as only whether it was filled matters.
    Collider* first[1];
    return !Overlap(first, solid, layers, triggers).empty();
}

LayerMask Physics::CollisionMask(Layer layer) {
    return World::Get().CollisionMask(layer);
}

int Physics::AwakeBodyCount() {
    return World::Get().AwakeCount();
}

void Physics::Step(float seconds) {
    const auto began = std::chrono::steady_clock::now();
    // By index: a controller may switch motors on and off.
    for (size_t i = 0; i < world->motors.size(); ++i) world->motors[i]->Simulate(seconds);
    world->Step(seconds);
    // Added up before Report, so that the time its handlers take is left out.
    secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    world->Report();
}

void Physics::Interpolate(float fraction) {
    // Unlike the loop in Step, this one needs the list of motors to stay unchanged while it runs,
    // so Show must not switch motors on or off.
    for (CharacterMotor* motor : world->motors) motor->Show(fraction);
    world->Show(fraction);
}
