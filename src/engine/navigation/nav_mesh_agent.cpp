/*
 * Steers one object over the mesh: a destination becomes a plan, the plan a desired velocity, and
 * that, after avoidance and acceleration, a step along `corridor` which the object then follows.
 * In a frame Navigation calls KeepUp, then JoinCrowd, then Advance, while Plan comes from its
 * queue, at once or some frames later. `knownPosition` tells the agent's own moves from those made
 * by others, and `meshRevision` whether the mesh has changed since the agent last looked. While
 * `crossing` is set the corridor rests, and planning waits for CompleteLink.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/avoidance.h"
#include "engine/navigation/corridor.h"
#include "engine/navigation/nav_mesh_obstacle.h"

using namespace navigation;

namespace {

constexpr float kArrivalTolerance = 0.03f;
constexpr float kSameDestination = 0.02f;
constexpr float kLinkReach = 0.25f;
/// Of the acceleration; the rest is left for turning.
constexpr float kBrakingShare = 0.7f;
constexpr float kHaltingFactor = 2;
constexpr float kStepClimbSpeed = 2.5f;
constexpr float kMinTurningSpeed = 0.05f;

/// An agent that gains less than this many seconds' walk is stalled.
constexpr float kProgressSeconds = 0.2f;
/// Stalled for this long, it stops minding the others: politeness deadlocks in doorways.
constexpr float kPatienceSeconds = 1;
/// Stalled this near to its goal, it takes that someone else stands there, and arrives.
constexpr float kCrowdedGoalDistance = 1.2f;

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("acceleration", acceleration);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("stoppingDistance", stoppingDistance);
    fields.Add("radius", radius);
    fields.Add("baseOffset", baseOffset);
    fields.Add("areaMask", areaMask);
    fields.Add("autoTraverseLinks", autoTraverseLinks);
}

void NavMeshAgent::OnEnable() {
    Navigation::Get().agents.push_back(this);
    stopped = false;
    knownPosition = Position();
    // An obstacle on the same object gives way now that the agent is enabled. Its hole must be
    // given up before Warp, whose rebuild closes it, or there would be no ground underfoot.
    if (NavMeshObstacle* own = Find<NavMeshObstacle>()) own->RefreshHole();
    Warp(Feet());
}

void NavMeshAgent::OnDisable() {
    LeaveMesh();
    std::erase(Navigation::Get().agents, this);
}

void NavMeshAgent::SetDestination(Vec3 target) {
    FollowObject();
    if (!corridor || !IsFinite(target)) return;
    // Repeating an order neither replans nor resets the stall clock. `destination` stays as it was
    // on a skipped call, so a slowly drifting target still counts once it is 0.02 m away.
    if ((hasPath || pending) && Distance(target, destination) < kSameDestination) return;
    destination = target;
    pending = true;
    progress = {};
    Replan();
}

void NavMeshAgent::ResetPath() {
    DropPath();
    if (crossing && !autoTraverseLinks) crossing.reset();
}

bool NavMeshAgent::Warp(Vec3 target) {
    if (!IsActiveAndEnabled() || !Place(target)) return false;
    DropPath();
    crossing.reset();
    velocity = kZero;
    MoveObject(corridor->Position());
    return true;
}

void NavMeshAgent::SetStopped(bool stop) {
    if (corridor) stopped = stop;
}

void NavMeshAgent::SetVelocity(Vec3 newVelocity) {
    if (corridor) velocity = Flat(newVelocity);
}

PathStatus NavMeshAgent::GetPathStatus() const {
    return corridor ? status : PathStatus::Invalid;
}

float NavMeshAgent::RemainingDistance() const {
    if (pending) return kInfinity;
    if (!hasPath) return 0;
    return corridor->RemainingDistance();
}

bool NavMeshAgent::HasArrived() const {
    if (!corridor || pending) return false;
    // An agent that ends up to 0.03 m short, or stalled near a crowded goal, can fail the distance
    // test; it then counts as arrived once Advance has dropped its path.
    return !hasPath || (RemainingDistance() <= stoppingDistance && velocity == kZero);
}

void NavMeshAgent::CompleteLink() {
    if (!crossing) return;
    // Cleared before anything else, because Replan does nothing while a crossing is set.
    const LinkCrossing crossed = *std::exchange(crossing, std::nullopt);
    if (!Place(crossed.end)) return LeaveMesh();
    // On a 4 m link, an object left at 3 m is nearer to the end, so the corridor slides from there
    // back towards it. Left at 1 m, it is moved to the end instead.
    if (Distance(Feet(), crossed.end) < Distance(Feet(), crossed.start)) corridor->Slide(Feet());
    MoveObject(corridor->Position());

    // The old corners lead back to the link.
    corridor->ForgetPath();
    pending = pending || hasPath;
    progress = {};
    Replan();
}

bool NavMeshAgent::Place(Vec3 near) {
    TiledMesh* mesh = Navigation::Get().mesh.get();
    if (!mesh) return false;
    // A hole that is about to close would push the agent aside.
    mesh->RebuildAround(near);
    meshRevision = mesh->Revision();
    if (corridor) return corridor->Place(near);

    auto placed = std::make_unique<Corridor>(*mesh, areaMask);
    // Kept only once it has found ground, since the other methods take a corridor that exists for
    // being on the mesh.
    if (placed->Place(near)) corridor = std::move(placed);
    return corridor != nullptr;
}

void NavMeshAgent::LeaveMesh() {
    DropPath();
    corridor.reset();
    crossing.reset();
    velocity = kZero;
    // Differs from the count of a mesh that has built a tile, so the next KeepUp tries Warp once.
    // If that fails, Place has stored the current count, and the agent waits for the mesh or its
    // object to change.
    meshRevision = 0;
}

void NavMeshAgent::DropPath() {
    // Plan uses the corridor without a check, so an agent about to lose it must not stay in the
    // queue.
    std::erase(Navigation::Get().waiting, this);
    if (corridor) corridor->ForgetPath();
    hasPath = pending = false;
    status = PathStatus::Complete;
    desiredVelocity = kZero;
}

void NavMeshAgent::FollowObject() {
    if (!IsActiveAndEnabled() || crossing || !updatePosition || Position() == knownPosition) return;
    knownPosition = Position();
    if (corridor && corridor->Slide(Feet())) return;
    if (!Place(Feet())) return LeaveMesh();
    MoveObject(corridor->Position());
    Replan();
}

/// Catches up with whatever changed the object or the mesh since the last frame.
void NavMeshAgent::KeepUp() {
    FollowObject();
    const int revision = Navigation::Get().mesh->Revision();
    // The test for a crossing comes first, so that a change during it is not marked as seen.
    if (crossing || std::exchange(meshRevision, revision) == revision) return;

    if (!corridor) {
        Warp(Feet());
    } else if (!corridor->Repair()) {
        LeaveMesh();
    } else if (corridor->IsStale() || status == PathStatus::Partial) {
        Replan();
    }
}

void NavMeshAgent::Replan() {
    if ((hasPath || pending) && !crossing) Navigation::Get().RequestPlan(*this);
}

void NavMeshAgent::Plan() {
    // The request may have been queued before the link was reached. It is let go here, and
    // CompleteLink makes a new one.
    if (crossing) return;
    status = corridor->Plan(destination);
    if (status == PathStatus::Invalid) return LeaveMesh();
    if (!hasPath) pathFrame = Time::Frame();
    // A way round may be longer than the best so far, and yet be progress.
    progress.best = corridor->RemainingDistance();
    hasPath = true;
    pending = false;
}

void NavMeshAgent::JoinCrowd(Avoidance& crowd) {
    if (!corridor || crossing) return;
    crowdIndex = crowd.Add({corridor->Position(), velocity, desiredVelocity, radius});
}

void NavMeshAgent::Advance(Avoidance& crowd, float seconds) {
    if (!corridor) return;
    if (crossing) return CrossLink(seconds);

    if (hasPath && !stopped && !IsAtEndOfPath()) {
        Walk(crowd, seconds);
    } else {
        desiredVelocity = kZero;
        velocity = MoveTowards(velocity, kZero, acceleration * kHaltingFactor * seconds);
        if (velocity != kZero) corridor->Slide(corridor->Position() + velocity * seconds);
    }

    if (hasPath && !stopped && IsAtEndOfPath()) {
        velocity = kZero;
        // A path begun in frame 10 right at its goal lasts until frame 11 at least. A pending or
        // stale one stays, as its end may not be the goal.
        if (!pending && !corridor->IsStale() && Time::Frame() > pathFrame) DropPath();
    } else if (hasPath && !stopped) {
        crossing = corridor->LinkWithin(kLinkReach);
        if (crossing && !autoTraverseLinks) velocity = kZero;
    }

    Vec3 feet = corridor->Position();
    const float climb = kStepClimbSpeed + Length(velocity);
    feet.y = MoveTowards(knownPosition.y - baseOffset, feet.y, climb * seconds);
    MoveObject(feet);
    TurnObject(seconds);
}

void NavMeshAgent::Walk(Avoidance& crowd, float seconds) {
    const Vec3 position = corridor->Position();
    const float toGo = corridor->RemainingDistance() - stoppingDistance;
    // The speed from which the agent can still stop in `toGo`. With the default acceleration of
    // 12, braking uses 8.4, so from 3.5 m/s it begins about 0.73 m before the end. Advance calls
    // this only while `toGo` is above the arrival tolerance, which keeps the root real.
    const float brakingSpeed = std::sqrt(2 * acceleration * kBrakingShare * toGo);
    desiredVelocity = corridor->Heading() * std::min({speed, brakingSpeed, toGo / seconds});

    Avoidance::Advice advice{desiredVelocity};
    if (progress.stalledSeconds < kPatienceSeconds) {
        advice = crowd.Advise(crowdIndex, desiredVelocity, toGo);
    }
    velocity = MoveTowards(velocity, advice.velocity, acceleration * seconds);
    corridor->Slide(position + ClampLength((velocity + advice.push) * seconds, toGo));
    corridor->Straighten(seconds);
    WatchProgress(seconds);
}

bool NavMeshAgent::IsAtEndOfPath() const {
    const float toGo = corridor->RemainingDistance() - stoppingDistance;
    return toGo <= kArrivalTolerance ||
           (progress.stalledSeconds >= kPatienceSeconds && toGo < kCrowdedGoalDistance);
}

void NavMeshAgent::WatchProgress(float seconds) {
    const float remaining = corridor->RemainingDistance();
    if (remaining <= progress.best - speed * kProgressSeconds) {
        // Having pushed through, it stays rude for a moment, or it would be pushed straight back.
        const bool pushing = progress.stalledSeconds >= kPatienceSeconds;
        // From the cap of 2 s a gain leaves 1.5, still impatient; from 1.2 it leaves 0.7, polite
        // again but soon out of patience.
        progress = {remaining, pushing ? progress.stalledSeconds - kPatienceSeconds / 2 : 0};
    } else {
        progress.stalledSeconds = std::min(progress.stalledSeconds + seconds, 2 * kPatienceSeconds);
    }
}

void NavMeshAgent::CrossLink(float seconds) {
    velocity = kZero;
    if (!autoTraverseLinks || stopped) return;
    velocity = Normalized(Flat(crossing->end - Feet())) * speed;
    const Vec3 feet = MoveTowards(Feet(), crossing->end, speed * seconds);
    MoveObject(feet);
    TurnObject(seconds);
    // Without `updatePosition` the object is not moved here and might never reach the end, so the
    // link is completed at once.
    if (!updatePosition || Distance(feet, crossing->end) < kArrivalTolerance) CompleteLink();
}

void NavMeshAgent::MoveObject(Vec3 feet) {
    if (!updatePosition) return;
    const Vec3 position = feet + kUp * baseOffset;
    if (position != Position()) GetObject().SetPosition(position);
    // Read back, not copied, so that the exact comparison in FollowObject holds however the object
    // rounds it.
    knownPosition = Position();
}

void NavMeshAgent::TurnObject(float seconds) {
    if (!updateRotation || stopped || !hasPath || Length(velocity) < kMinTurningSpeed) return;
    GetObject().SetRotation(
        RotateTowards(Rotation(), LookRotation(velocity), angularSpeed * seconds));
}
