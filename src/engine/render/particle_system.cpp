/*
 * Simulates particles on the processor and turns them into textured quads in world coordinates.
 * After each frame a system moves its living particles, emits new ones, removes the expired and
 * only then reports collisions. Particles are kept in the system's own space, which ToWorld leads
 * out of, for the ray casts, the bounds and the quads alike. Play, Stop, Clear and IsPlaying
 * concern the whole family, while each member keeps its own clock and particles.
 */
#include "engine/render/particle_system.h"

#include <random>

#include "engine/physics/physics.h"
#include "engine/render/graphics.h"

namespace {

float Between(float min, float max) {
    static PerRun<std::mt19937> chance;
    // Both ends can come up: the largest draws round to exactly 1 as floats.
    return Lerp(min, max, static_cast<float>((*chance)()) / static_cast<float>(chance->max()));
}

float Between(Spread spread) {
    return Between(spread.min, spread.max);
}

/// Evenly among the directions within `degrees` of z.
Vec3 DirectionWithin(float degrees) {
    // Slices of a sphere of equal height have equal area, so an even z gives even directions. At
    // 180 degrees z runs from -1 to 1, the whole sphere.
    const float z = Between(std::cos(Radians(degrees)), 1);
    const float turn = Between(0, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

template <class T>
T Sample(const std::vector<T>& stops, float fraction, T fallback) {
    if (stops.empty()) return fallback;
    // The stops are spread evenly over the life: with three, a fraction of 0.75 gives place 1.5,
    // halfway from the second to the third. At 1 the next index would pass the end, hence the min
    // below.
    const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - index);
}

}  // namespace

void Read(const Field& field, Spread& value) {
    Vec2 ends;
    if (field.data.IsList()) {
        Read(field, ends);
    } else {
        // A bare number stands for both ends, a spread with no variation.
        ends = Vec2(static_cast<float>(field.data.AsNumber()));
    }
    value = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Require("count", count);
}

void ParticleSystem::Describe(Fields& fields) {
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("loop", loop);
    fields.Add("duration", duration);
    fields.Add("rate", rate);
    fields.Add("bursts", bursts);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("angle", angle);
    fields.Add("boxSize", boxSize);
    fields.Add("space", space);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("colors", colors);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("sprite", sprite);
    fields.Add("additive", additive);
    fields.Add("facing", facing);
    fields.Add("stretch", stretch);
    fields.Add("collidesWith", collidesWith);
    fields.Add("bounce", bounce);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return GetObject().FindAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* member : Family()) member->Restart();
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time, so IsPlaying stays true until the last is
    // gone.
    for (ParticleSystem* member : Family()) member->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* member : Family()) member->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Family(), [](const ParticleSystem* member) {
        return member->emitting || !member->particles.empty();
    });
}

// Starts the clock anew but keeps the living particles. A member that is inactive or disabled does
// not begin to emit.
void ParticleSystem::Restart() {
    emitting = IsActiveAndEnabled();
    elapsed = 0;
    owed = 0;
}

void ParticleSystem::OnEnable() {
    Graphics::Get().stage.particleSystems.Add(*this);
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnAfterFrame() {
    const float seconds = Time::Delta();
    if (seconds == 0 || (!emitting && particles.empty())) return;

    std::vector<Strike> strikes;
    for (Particle& particle : particles) Move(particle, seconds, strikes);
    // Emitting comes after the loop above, since Emit moves each new particle by its own share of
    // the frame and not by all of it.
    if (emitting) Emit(seconds, strikes);
    // This also removes lifetimes of zero, so Draw can divide by the lifetime.
    std::erase_if(particles, [](const Particle& one) { return one.age >= one.lifetime; });

    // Last, since a handler may stop, clear or deactivate this system.
    for (const Strike& strike : strikes) {
        // Checked again for each strike, because an earlier handler may have destroyed the object
        // or disabled this system.
        if (!strike.object || !IsActiveAndEnabled()) continue;
        GetObject().Send(&Component::OnParticleCollision,
                         ParticleCollision{*strike.object, strike.points});
    }
}

void ParticleSystem::Emit(float seconds, std::vector<Strike>& strikes) {
    const float end = elapsed + seconds;
    // The fraction carries over: at 10 a second, 0.25 s owes 2.5, so two are spawned and 0.5 is
    // kept. Those two are moved on by 0.15 s and 0.05 s. When the system is full, Spawn returns
    // null but the debt is still paid, so no backlog bursts out later.
    owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
    for (; owed >= 1; --owed) {
        // Each has flown since it fell due, so a stream stays even at any frame rate.
        if (Particle* particle = Spawn()) Move(*particle, (owed - 1) / rate, strikes);
    }

    // The span includes its start but not its end, so a burst on the border of two frames fires
    // once. With a duration of 5, a frame from 4.9 to 5.1 wraps, and also fires bursts before 0.1
    // in the new lap.
    const bool wraps = loop && end >= duration;
    for (const Burst& burst : bursts) {
        const bool due =
            (burst.time >= elapsed && burst.time < end) || (wraps && burst.time < end - duration);
        for (int i = 0; due && i < burst.count; ++i) Spawn();
    }
    elapsed = wraps && duration > 0 ? Repeat(end, duration) : end;
    emitting = loop || end < duration;
}

Ray ParticleSystem::DrawLaunch() const {
    const float turn = Between(0, 2 * kPi);
    const Vec3 outward(std::cos(turn), std::sin(turn), 0);
    switch (shape) {
        case Shape::Cone:
            // The square root spreads the points evenly over the disc, since half the radius holds
            // a quarter of the area; the cube root does the same for the ball's volume.
            return {outward * radius * std::sqrt(Between(0, 1)), DirectionWithin(angle)};
        case Shape::Sphere: {
            const Vec3 direction = DirectionWithin(180);
            return {direction * radius * std::cbrt(Between(0, 1)), direction};
        }
        case Shape::Ring:
            return {outward * radius, outward};
        case Shape::Box:
            return {Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)} * boxSize / 2.0f};
    }
}

ParticleSystem::Particle* ParticleSystem::Spawn() {
    // A full system yields null, which callers must expect. The pointer returned otherwise holds
    // only until `particles` next changes.
    if (ParticleCount() >= maxParticles) return nullptr;
    const Ray launch = DrawLaunch();
    // Between can return its upper end, one past the last colour; the remainder below brings that
    // back to the first.
    const auto pick = static_cast<size_t>(Between(0, static_cast<float>(colors.size())));
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Between(speed),
                      .color = colors.empty() ? kWhite : colors[pick % colors.size()],
                      .size = Between(size),
                      .angle = Between(rotation),
                      .spin = Between(spin),
                      .lifetime = Between(lifetime)};
    // In world space the object's transform is applied once, at birth, so the particle no longer
    // follows the object. The length of the x axis stands for the scale.
    if (space == Space::World) {
        const Mat4& matrix = GetObject().Matrix();
        particle.position = GetObject().PointToWorld(particle.position);
        particle.velocity = Mat3(matrix) * particle.velocity;
        particle.size *= Length(Vec3(matrix[0]));
    }
    return &particles.emplace_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds, std::vector<Strike>& strikes) const {
    const Vec3 pull = Physics::kGravity * gravity;
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    // Gravity points down in the world, so a local system turns it into its own axes first.
    particle.velocity += (space == Space::Local ? Inverse(Rotation()) * pull : pull) * seconds;
    // Dividing slows the particle without turning it back, however long the step: a drag of 2 over
    // 0.5 s halves the velocity.
    particle.velocity /= 1 + drag * seconds;

    const Vec3 step = particle.velocity * seconds;
    // On a hit, Collide places the particle itself and the rest of the step is dropped.
    if (collidesWith == LayerMask{} || !Collide(particle, step, strikes)) particle.position += step;
}

bool ParticleSystem::Collide(Particle& particle, Vec3 step, std::vector<Strike>& strikes) const {
    constexpr float kClearance = 0.01f;
    const Mat4 toWorld = ToWorld();
    const Vec3 travel = Mat3(toWorld) * step;
    // A particle at rest gives the ray no direction.
    if (Normalized(travel) == kZero) return false;
    // The ray covers just this step, so a fast particle cannot skip through a thin wall between
    // frames.
    const std::optional<RayHit> hit =
        Physics::Raycast({Vec3(toWorld * Vec4(particle.position, 1)), Normalized(travel)},
                         Length(travel), collidesWith, Triggers::Ignore);
    if (!hit) return false;

    Object* struck = &hit->collider->GetObject();
    auto strike =
        std::ranges::find_if(strikes, [&](auto& known) { return known.object == struck; });
    // Strikes are grouped by object, so each object struck gets one message with all its points.
    if (strike == strikes.end()) strike = strikes.insert(strike, {struck});
    strike->points.push_back(hit->point);

    // Without bounce the hit ends its life, and OnAfterFrame removes it.
    if (bounce == 0) particle.age = particle.lifetime;
    const Mat4 fromWorld = glm::inverse(toWorld);
    // Lifted off the surface, so that the next ray does not start in it.
    particle.position = fromWorld * Vec4(hit->point + hit->normal * kClearance, 1);
    particle.velocity =
        glm::reflect(particle.velocity, Normalized(Mat3(fromWorld) * hit->normal)) * bounce;
    return true;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        // Before sizeOverLife and stretch, a corner lies 0.71 of the size from the centre, so a
        // whole size covers any turn.
        bounds.Add(Bounds{particle.position - particle.size, particle.position + particle.size});
    }
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Draw(DrawList& list, Vec3 eye, Quat cameraRotation) const {
    // A mote that drifts up to the lens would fill the view: it fades out as it comes near, from
    // a couple of paces, where a sleeper's letters were as tall as a quarter of the view.
    constexpr float kNearest = 0.4f;
    constexpr float kFadeDepth = 2.2f;

    const Mat4 toWorld = ToWorld();
    const float scale = Length(Vec3(toWorld[0]));
    const Quat plane = facing == Facing::Ground ? FromEuler({90, 0, 0}) : cameraRotation;
    const Vec3 normal = plane * kForward;
    for (const Particle& particle : particles) {
        const float fraction = particle.age / particle.lifetime;
        const float half = particle.size * scale * Sample(sizeOverLife, fraction, 1.0f) / 2;
        const float turn = Radians(particle.angle);
        Vec3 up = plane * Vec3(std::sin(turn), std::cos(turn), 0);
        float length = half;
        if (facing == Facing::Velocity) {
            // Only the part of the motion across the facing plane can show. A particle with none
            // keeps the `up` from its angle.
            const Vec3 trail = ProjectOnPlane(Mat3(toWorld) * particle.velocity * stretch, normal);
            if (Normalized(trail) != kZero) up = Normalized(trail);
            // Half the trail goes to each end: a half length of 0.1 with a trail of 0.6 becomes
            // 0.4.
            length += Length(trail) / 2;
        }
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const Vec3 across = Cross(up, normal) * half;
        const Vec3 along = up * length;
        Color tint = particle.color * Sample(colorOverLife, fraction, kWhite);
        // Clear at 0.4 m from the eye, half faded at 1.5 and whole from 2.6.
        tint.a *= std::clamp((Distance(center, eye) - kNearest) / kFadeDepth, 0.0f, 1.0f);
        const Pixel color = Pixel::From(tint);
        // Texture rows start at the top, so the upper left corner takes 0, 0.
        const SpriteVertex corners[] = {{center - across + along, {0, 0}, color},
                                        {center + across + along, {1, 0}, color},
                                        {center + across - along, {1, 1}, color},
                                        {center - across - along, {0, 1}, color}};
        list.AddPolygon({.texture = sprite, .additive = additive}, corners);
    }
}
