/*
 * Moves a person across navigation links in place of the agent's own traversal. OnUpdate starts
 * one Cross routine when the agent stands on a link; Cross takes the link's lock if it has one,
 * climbs if the method asks for it, then tells the agent that the link is done. While climbing,
 * this code and the animation own the position, and the agent and ragdoll stay out. OnDisable
 * undoes whatever a cut-off crossing had taken.
 */
#include "game/npc/agent_link_mover.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/npc/visitor_animator_controller.h"

void AgentLinkMover::LinkTraversalConfiguration::Describe(Fields& fields) {
    fields.Require("MoveMethod", MoveMethod);
    fields.Require("AreaType", AreaType);
}

void AgentLinkMover::Describe(Fields& fields) {
    fields.Add("DefaultMoveMethod", DefaultMoveMethod);
    fields.Add("NavMeshLinkTraversalTypes", NavMeshLinkTraversalTypes);
    fields.AddOrFind("Agent", Agent);
    fields.AddOrFind("animatorController", animatorController);
    fields.Require("puppet", puppet);
}

void AgentLinkMover::OnEnable() {
    // Otherwise the agent would cross links by itself and compete with Cross.
    Agent->SetAutoTraverseLinks(false);
}

void AgentLinkMover::OnDisable() {
    if (climbStart) {
        // A person cut off halfway goes back to the near side. The position must be read first, as
        // SetClimbing clears climbStart.
        GetObject().SetPosition(*climbStart);
        SetClimbing(false);
    }
    ReleaseLock();
}

void AgentLinkMover::OnUpdate() {
    if (Agent->IsOnLink() && puppet->IsNormal() && !crossing.IsRunning()) {
        crossing = Routine::Start(WhileEnabled(), Cross(*Agent->CurrentLink()));
    }
}

Routine AgentLinkMover::Cross(LinkCrossing link) {
    constexpr float kRetrySeconds = 0.3f;
    if (const NavMeshLink* owner = link.link) {
        // The nearer end counts as the start: 1 unit from the start point and 3 from the end point
        // gives true.
        isStartingFromStartPoint =
            Distance(Position(), owner->StartPoint()) < Distance(Position(), owner->EndPoint());
        NavMeshLinkLock* lock = owner->Find<NavMeshLinkLock>();
        if (lock && !lock->TryAcquire()) {
            // The next update asks again, unless the person has been felled or sent elsewhere.
            co_await Seconds{kRetrySeconds};
            co_return;
        }
        // Set only once the lock is won, so a refused person never releases somebody else's hold.
        heldLock = lock;
    }

    const OffMeshLinkMoveMethod method = MethodFor(link.link);
    OnLinkStart(method);
    // Teleport has no steps here and leaves the whole move to CompleteLink.
    if (method == OffMeshLinkMoveMethod::GetInCage) co_await ClimbThroughBars(link);
    ReleaseLock();
    OnLinkEnd(method);
    Agent->CompleteLink();
}

Routine AgentLinkMover::ClimbThroughBars(LinkCrossing link) {
    constexpr float kFade = 0.2f;
    constexpr float kAtTheBars = 0.1f;
    constexpr float kClimbSeconds = 3;
    constexpr float kLeftToTheAgent = 2;
    const Vec3 start = link.start + kUp * Agent->BaseOffset();
    const Vec3 end = link.end + kUp * Agent->BaseOffset();

    SetClimbing(true);
    // Must follow SetClimbing, which resets this value.
    climbStart = start;
    co_await WalkTo(start, kAtTheBars);

    // Start and end right above each other give no direction to face, so the rotation is kept.
    if (const Vec3 along = Flat(end - start); along != kZero) {
        GetObject().SetRotation(LookRotation(along));
    }
    if (isStartingFromStartPoint) {
        animatorController->PlayEscapeCage(kFade);
    } else {
        animatorController->PlayEnterCage(kFade);
    }
    co_await Seconds{kClimbSeconds};

    animatorController->PlayWalk(kFade);
    // Stops once within 2 units of the end, and the agent then gets its position back.
    co_await WalkTo(end, kLeftToTheAgent);
    SetClimbing(false);
}

// Returns without waiting a frame if already near enough. The agent's speed must be above zero, or
// the loop doesn't end.
Routine AgentLinkMover::WalkTo(Vec3 goal, float within) {
    while (Distance(Position(), goal) > within) {
        GetObject().SetPosition(MoveTowards(Position(), goal, Agent->Speed() * Time::Delta()));
        co_await NextFrame{};
    }
}

// The first entry for the link's area wins, and an unlisted area gets DefaultMoveMethod. A
// crossing without a link component has no area to look up.
OffMeshLinkMoveMethod AgentLinkMover::MethodFor(const NavMeshLink* link) const {
    if (!link) return OffMeshLinkMoveMethod::Teleport;
    const auto listed = std::ranges::find(NavMeshLinkTraversalTypes, link->Area(),
                                          &LinkTraversalConfiguration::AreaType);
    return listed == NavMeshLinkTraversalTypes.end() ? DefaultMoveMethod : listed->MoveMethod;
}

void AgentLinkMover::SetClimbing(bool on) {
    climbStart.reset();
    puppet->GetObject().SetActive(!on);
    Agent->SetUpdatePosition(!on);
    Agent->SetUpdateRotation(!on);
    animatorController->SetRootMotion(on);
}

// Emptying heldLock first makes a second call harmless, so both Cross and OnDisable can call it.
void AgentLinkMover::ReleaseLock() {
    if (NavMeshLinkLock* lock = std::exchange(heldLock, nullptr)) lock->Release();
}
