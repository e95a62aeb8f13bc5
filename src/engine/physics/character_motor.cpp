#include "engine/physics/character_motor.h"

#include "engine/physics/world.h"

using physics::Proxy;
using physics::World;

namespace {

/// The capsule comes to rest this far from a surface.
constexpr float kRestGap = 0.01f;
/// It notices a surface only from this near, and so glides over the seams between flush boxes.
constexpr float kTouchGap = 0.007f;
/// How far below a falling motor, or along a steep slope, ground is looked for.
constexpr float kLandingReach = 0.03f;
constexpr int kMaxSlides = 5;
constexpr int kMaxOverlaps = 16;

}  // namespace

void CharacterMotor::Describe(Fields& fields) {
    fields.Add("maxStableSlope", maxStableSlope);
    fields.Add("maxStepHeight", maxStepHeight);
    fields.Add("heavyMass", heavyMass);
    fields.Add("pushForce", pushForce);
    fields.Add("edgeSlip", edgeSlip);
    fields.Add("bodySlip", bodySlip);
}

RigidBody* CharacterMotor::AttachedBody() const {
    return ground.isStable && ground.collider ? ground.collider->Body() : nullptr;
}

void CharacterMotor::ForceUnground(float seconds) {
    ungroundedFor = std::max(seconds, std::numeric_limits<float>::min());
}

void CharacterMotor::Teleport(Vec3 feet, Quat facing) {
    position = previousPosition = feet;
    rotation = previousRotation = facing;
    ground = {};
    GetObject().SetPose(feet, facing);
    shownPosition = Position();
    shownRotation = Rotation();
}

void CharacterMotor::SetCapsuleDimensions(float radius, float height, float centerHeight) {
    capsule->SetDimensions(radius, height);
    capsule->SetCenter(kUp * centerHeight);
}

LayerMask CharacterMotor::CollidableLayers() const {
    return Physics::CollisionMask(GetObject().GetLayer());
}

std::span<Collider*> CharacterMotor::Overlap(std::span<Collider*> buffer, Vec3 feet, Quat facing,
                                             LayerMask layers) const {
    const Solid solid = CapsuleAt(feet, facing, 0);
    size_t count = 0;
    const auto visit = [&](Proxy& proxy) {
        if (count == buffer.size() || Separate(solid, proxy.solid).distance >= 0) return;
        if (IsObstacle(proxy.collider)) buffer[count++] = &proxy.collider;
    };
    World::Get().Index(layers).Near(solid.GetBounds(), layers, physics::kSolidRoles, visit);
    return buffer.first(count);
}

Vec3 CharacterMotor::DirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal) const {
    return Normalized(Cross(surfaceNormal, Cross(direction, CharacterUp())));
}

void CharacterMotor::OnCreate() {
    capsule = Find<CapsuleCollider>();
    if (!capsule) {
        capsule = GetObject().Add<CapsuleCollider>();
        SetCapsuleDimensions(0.5f, 2, 1);
    }
    capsule->SetMaterial({.friction = 0});
    body = Find<RigidBody>();
    if (!body) body = GetObject().Add<RigidBody>();
    body->SetKinematic(true);
    body->Simulated().shovesLighterThan = heavyMass;
}

void CharacterMotor::OnEnable() {
    Teleport(Position(), Rotation());
    World::Get().motors.emplace_back(this);
}

void CharacterMotor::OnDisable() {
    std::erase(World::Get().motors, Ref(this));
}

void CharacterMotor::Simulate(float seconds) {
    if (!controller) return;
    FollowOutsideMove();
    previousPosition = position;
    previousRotation = rotation;

    controller->BeforeCharacterUpdate(seconds);
    if (solvesMovement) ResolveOverlaps();
    UpdateGround(seconds);
    controller->AfterGrounding(seconds);
    controller->UpdateRotation(rotation, seconds);
    rotation = glm::normalize(rotation);
    controller->UpdateVelocity(velocity, seconds);
    if (solvesMovement) {
        Move(seconds);
    } else {
        position += velocity * seconds;
    }
    controller->AfterCharacterUpdate(seconds);
    Show(1);
}

void CharacterMotor::Show(float fraction) {
    FollowOutsideMove();
    GetObject().SetPose(Lerp(previousPosition, position, fraction),
                        Slerp(previousRotation, rotation, fraction));
    shownPosition = Position();
    shownRotation = Rotation();
}

void CharacterMotor::FollowOutsideMove() {
    if (physics::Differ(Position(), shownPosition)) {
        Teleport(Position(), Rotation());
    } else if (physics::Differ(Rotation(), shownRotation)) {
        rotation = previousRotation = shownRotation = Rotation();
    }
}

void CharacterMotor::ResolveOverlaps() {
    constexpr int kPasses = 4;

    for (int pass = 0; pass < kPasses; ++pass) {
        Collider* buffer[kMaxOverlaps];
        const std::span<Collider*> inside = Overlap(buffer, position, rotation, CollidableLayers());
        if (inside.empty()) return;
        for (Collider* collider : inside) {
            const Separation gap =
                Separate(CapsuleAt(position, rotation, 0), collider->WorldSolid());
            if (gap.distance >= 0) continue;
            Vec3 push = gap.normal * (kRestGap - gap.distance);
            if (collider->Body()) {
                // Whoever walks into it must not squeeze it through a wall or into the ground.
                if (ground.isStable) push = ProjectOnPlane(push, ground.normal);
                const Vec3 way = Normalized(push);
                if (const auto wall = Cast(position, way, Length(push))) {
                    push = way * std::max(wall->distance, 0.0f);
                }
            }
            position += push;
            if (pass == 0) controller->OnDiscreteCollision(*collider);
        }
    }
}

void CharacterMotor::UpdateGround(float seconds) {
    const bool wasWalking = IsWalking();
    lastGround = std::exchange(ground, {});
    if (ungroundedFor > 0) {
        ungroundedFor -= seconds;
        return;
    }
    if (!solvesGround) return;

    const Vec3 before = position;
    ground = SettleOnGround(wasWalking ? maxStepHeight + kLandingReach : kLandingReach);
    if (!ground.isStable) return;
    if (!wasWalking) {
        // Brushing an edge on the way up is not a landing.
        constexpr float kRising = 1;
        if (Dot(velocity, ground.normal) > kRising) {
            ground = {};
            position = before;
            return;
        }
        velocity = ProjectOnPlane(velocity, CharacterUp());
        velocity = DirectionTangentToSurface(velocity, ground.normal) * Length(velocity);
    }
    controller->OnGroundHit({*ground.collider, ground.point, ground.normal, true});
}

/// Lowers the motor onto stable ground, if there is any within `reach`.
GroundStatus CharacterMotor::SettleOnGround(float reach) {
    const Vec3 down = -CharacterUp();
    const std::optional<RayHit> below = Cast(position, down, reach);
    if (!below) return {};
    const Vec3 feet = position + down * std::max(below->distance, -kRestGap);
    const MotorHit first = Judge(*below);
    GroundStatus found{true, first.isStable, first.normal, first.point, first.collider};

    if (!found.isStable) {
        // At the foot of a steep slope, or wedged between two, it can stand all the same.
        const Vec3 downhill = Normalized(ProjectOnPlane(down, below->normal));
        if (const std::optional<RayHit> next = Cast(feet, downhill, kLandingReach)) {
            const MotorHit second = Judge(*next);
            if (second.isStable || IsLevel(Normalized(first.normal + second.normal))) {
                return {true, true, second.isStable ? second.normal : -down, second.point,
                        second.collider};
            }
        }
        return below->distance <= kLandingReach ? found : GroundStatus{};
    }
    position = feet;
    return found;
}

void CharacterMotor::Move(float seconds) {
    const Vec3 intended = velocity * seconds;
    Vec3 remaining = intended;
    // Where it is going: as meant, or aside, once it steps aside.
    Vec3 heading = intended;
    lastSlipSide = std::exchange(slipSide, 0.0f);
    std::optional<Vec3> lastWall;
    for (int slide = 0; slide < kMaxSlides && Normalized(remaining) != kZero; ++slide) {
        const Vec3 direction = Normalized(remaining);
        const std::optional<RayHit> hit = Cast(position, direction, Length(remaining));
        const float free = hit ? std::max(hit->distance, 0.0f) : Length(remaining);
        position += direction * free;
        remaining -= direction * free;
        if (!hit) break;

        MotorHit met = Judge(*hit);
        const bool isStep = met.isStable && Dot(met.normal, hit->normal) < 0.999f;
        if (isStep && IsWalking() && TryStepUp(*hit, remaining)) {
            controller->OnMovementHit(met);
            break;
        }
        if (isStep) {
            met.normal = hit->normal;
            met.isStable = IsLevel(hit->normal);
        }
        controller->OnMovementHit(met);
        Push(*hit, seconds);
        const float left = Length(remaining);
        const float speed = Length(velocity);
        velocity = Deflect(velocity, met, lastWall);
        remaining = Deflect(remaining, met, lastWall);
        if (const std::optional<Vec3> aside = WayRoundAnEdge(direction, met, remaining)) {
            velocity = *aside * speed;
            remaining = heading = *aside * left;
        }
        // The two walls of a wide corner would hand it to and fro.
        if (IsWalking() && Dot(remaining, heading) < 0) velocity = remaining = kZero;
        if (!met.isStable) lastWall = met.normal;
    }
    // Now, and not in the next step, or it would be drawn hovering on the way down every slope.
    if (IsWalking()) SettleOnGround(maxStepHeight + kLandingReach);
}

std::optional<Vec3> CharacterMotor::WayRoundAnEdge(Vec3 direction, const MotorHit& hit,
                                                   Vec3 deflected) {
    // Walked head-on into the bars a pace beside a doorway, or into a post or somebody standing,
    // it steps aside into the way past them, as one who walks there means to: it stopped dead,
    // and players walked into the bars beside the cage's door again and again.
    constexpr float kHeadOn = 0.8f;   // Cosine of the widest angle to the wall.
    constexpr float kAhead = 0.5f;    // Metres of free way that make a way past.
    constexpr float kStride = 0.15f;  // Metres between the places aside that are tried.
    // Metres back off the wall that the ways aside are tried from: the front of the capsule
    // touches it, and would meet the next bar at once.
    constexpr float kBackOff = 0.1f;
    // Round somebody, or anything else that may move, no further than past her: walked up to a
    // visitor to give her something, it slid on round her.
    const float slip = hit.collider.Body() ? std::min(edgeSlip, bodySlip) : edgeSlip;
    if (slip <= 0 || !IsWalking() || hit.isStable) return std::nullopt;
    const Vec3 up = CharacterUp();
    const Vec3 ahead = Normalized(ProjectOnPlane(direction, up));
    const Vec3 into = -Normalized(ProjectOnPlane(hit.normal, up));
    if (ahead == kZero || into == kZero || Dot(ahead, into) < kHeadOn) return std::nullopt;
    // Along the wall, not across the way that it walked: walked at the bars a little askew, the
    // ways aside ran into them, and it slid on along the bars away from the doorway.
    const Vec3 across = Normalized(Cross(up, into));
    const Vec3 back = position - into * kBackOff;
    // The side that it went in the last step, or else the side that the wall leans it to.
    const float first =
        lastSlipSide != 0 ? lastSlipSide : (Dot(deflected, across) < 0 ? -1.0f : 1.0f);
    struct Side {
        Vec3 way;
        float room;
    };
    std::array<Side, 2> sides{};
    for (int i = 0; i < 2; ++i) {
        const Vec3 way = across * (i == 0 ? first : -first);
        const std::optional<RayHit> wall = Cast(back, way, slip);
        sides[i] = {way, wall ? std::max(wall->distance, 0.0f) : slip};
    }
    for (float aside = kStride; aside <= slip + 1e-3f; aside += kStride) {
        for (int i = 0; i < 2; ++i) {
            if (aside > sides[i].room) continue;
            if (!Cast(back + sides[i].way * aside, ahead, kBackOff + kAhead)) {
                slipSide = i == 0 ? first : -first;
                return sides[i].way;
            }
        }
    }
    return std::nullopt;
}

/// Up, on and down again: the round foot then rolls over the edge without losing speed.
bool CharacterMotor::TryStepUp(const RayHit& hit, Vec3 remaining) {
    const Vec3 up = CharacterUp();
    const auto advance = [&](Vec3 from, Vec3 way) {
        const std::optional<RayHit> stop = Cast(from, Normalized(way), Length(way));
        return from + (stop ? Normalized(way) * std::max(stop->distance, 0.0f) : way);
    };
    const float rise = std::max(Dot(hit.point - position, up), 0.0f) + 2 * kRestGap;
    const Vec3 raised = advance(position, up * rise);
    const Vec3 ahead = advance(raised, ProjectOnPlane(remaining, up));
    if (Distance(ahead, raised) < Length(remaining) / 2) return false;

    const std::optional<RayHit> tread = Cast(ahead, -up, rise + kLandingReach);
    if (!tread || !Judge(*tread).isStable) return false;
    position = ahead - up * tread->distance;
    return true;
}

Vec3 CharacterMotor::Deflect(Vec3 motion, const MotorHit& hit, std::optional<Vec3> lastWall) const {
    const auto entersLastWall = [&](Vec3 way) {
        return lastWall && Dot(way, *lastWall) < -1e-3f * Length(way);
    };
    if (hit.isStable) {
        if (!IsWalking()) motion = ProjectOnPlane(motion, CharacterUp());
        const Vec3 along = DirectionTangentToSurface(motion, hit.normal) * Length(motion);
        return entersLastWall(along) ? Project(along, Cross(hit.normal, *lastWall)) : along;
    }
    if (IsWalking()) {
        // Along the foot of the wall, so that a steep slope is not climbed.
        const Vec3 along = Project(motion, Cross(hit.normal, ground.normal));
        return entersLastWall(along) ? kZero : along;
    }
    const Vec3 along = ProjectOnPlane(motion, hit.normal);
    return entersLastWall(along) ? Project(motion, Cross(hit.normal, *lastWall)) : along;
}

void CharacterMotor::Push(const RayHit& hit, float seconds) const {
    RigidBody* pushed = hit.Body();
    if (!pushed || pushed->IsKinematic()) return;
    const Vec3 way = ProjectOnPlane(-hit.normal, CharacterUp());
    const float toKeepUp = Dot(velocity - pushed->Velocity(), way) * pushed->Mass();
    pushed->AddImpulse(way * std::clamp(toKeepUp, 0.0f, pushForce * seconds));
}

Solid CharacterMotor::CapsuleAt(Vec3 feet, Quat facing, float gap) const {
    return Solid::Capsule(feet + facing * capsule->Center(), facing, capsule->Radius() + gap,
                          capsule->Height() + 2 * gap);
}

bool CharacterMotor::IsObstacle(Collider& collider) const {
    const RigidBody* its = collider.Body();
    if (its && (its == body || its->Simulated().IsPassenger())) return false;
    if (its && !its->IsKinematic() && its->Mass() < heavyMass) return false;
    return !collider.IsPassable() && !capsule->Ignores(collider) &&
           (!controller || controller->IsColliderValidForCollisions(collider));
}

/// The distance leaves the rest gap, and so is negative for a surface that is nearer than that.
std::optional<RayHit> CharacterMotor::Cast(Vec3 feet, Vec3 direction, float distance) const {
    constexpr float kGlancing = 0.1f;

    const Solid solid = CapsuleAt(feet, rotation, kTouchGap);
    std::optional<RayHit> nearest;
    const auto visit = [&](Proxy& proxy) {
        const std::optional<Separation> hit = Sweep(solid, direction, distance, proxy.solid);
        if (!hit || !IsObstacle(proxy.collider)) return;
        distance = hit->distance;
        nearest = {&proxy.collider, hit->point, hit->normal, hit->distance};
    };
    const LayerMask layers = CollidableLayers();
    World::Get().Index(layers).Along(solid.GetBounds(), direction, distance, layers,
                                     physics::kSolidRoles, visit);
    if (nearest) {
        const float closing = std::max(-Dot(nearest->normal, direction), kGlancing);
        nearest->distance -= (kRestGap - kTouchGap) / closing;
    }
    return nearest;
}

bool CharacterMotor::IsLevel(Vec3 normal) const {
    return Dot(normal, CharacterUp()) >= std::cos(Radians(maxStableSlope));
}

/// The normal of the ground that the capsule would stand on by touching there. An edge counts as
/// the tread behind it, if the capsule is well on top of it or it is no higher than a step.
std::optional<Vec3> CharacterMotor::FootingAt(const RayHit& hit) const {
    constexpr float kAside = 0.03f;
    constexpr float kAbove = 0.06f;

    const Vec3 up = CharacterUp();
    const Vec3 outward = Normalized(ProjectOnPlane(hit.normal, up));
    if (Dot(hit.normal, up) < 0.05f) return std::nullopt;
    if (outward == kZero) return hit.normal;

    const auto levelBelow = [&](Vec3 point, float depth) -> std::optional<Vec3> {
        RayHit buffer[4];
        for (const RayHit& under :
             Physics::RaycastAll(buffer, {point + up * kAbove, -up}, kAbove + depth,
                                 CollidableLayers(), Triggers::Ignore)) {
            if (!IsObstacle(*under.collider)) continue;
            return IsLevel(under.normal) ? std::optional(under.normal) : std::nullopt;
        }
        return std::nullopt;
    };
    const std::optional<Vec3> tread = levelBelow(hit.point - outward * kAside, kAbove);
    if (IsLevel(hit.normal)) return tread.value_or(hit.normal);
    if (!levelBelow(hit.point + outward * kAside, maxStepHeight + 0.001f)) return std::nullopt;
    if (tread) return tread;
    // A rail or a log has no tread, but is stepped over all the same.
    const float rise = hit.collider->WorldBounds().max.y - hit.point.y;
    const bool isLow = levelBelow(hit.point + outward * kAside, maxStepHeight - rise).has_value();
    return isLow && rise < maxStepHeight ? std::optional(up) : std::nullopt;
}

MotorHit CharacterMotor::Judge(const RayHit& hit) const {
    const std::optional<Vec3> footing = solvesGround ? FootingAt(hit) : std::nullopt;
    MotorHit judged{*hit.collider, hit.point, footing.value_or(hit.normal), footing.has_value()};
    controller->ProcessHitStability(judged);
    return judged;
}
