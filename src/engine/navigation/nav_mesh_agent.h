#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace navigation {
class Corridor;
}

/// Walks its object along the navigation mesh and round other agents. Enabling it puts it on the
/// nearest ground within 2 m, idle and not stopped, and it follows when something else moves the
/// object. While it is disabled or off the mesh it leaves the object alone and ignores orders.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void Describe(Fields& fields) override;
    /// On the mesh before the enable hooks that give it orders.
    int Order() const override { return -800; }

    bool IsOnNavMesh() const { return corridor != nullptr; }

    /// Heads for the point of the mesh nearest to `target`. May be called every frame.
    void SetDestination(Vec3 target);
    /// Forgets the destination, and gives up a link that is being crossed by hand.
    void ResetPath();
    /// Jumps to the mesh near `target` and forgets the destination; also from off the mesh.
    /// Answers false, and changes nothing, when it is disabled or there is no ground there.
    bool Warp(Vec3 target);
    /// A stopped agent keeps its path, but neither moves nor turns.
    void SetStopped(bool stop);
    bool IsStopped() const { return stopped; }

    /// As it was last set.
    Vec3 Destination() const { return destination; }
    /// Until it arrives, and in any case through the next frame's updates.
    bool HasPath() const { return hasPath; }
    /// The destination has not been planned for yet; meanwhile it keeps to the path it had.
    bool IsPathPending() const { return pending; }
    /// Complete when idle; invalid only when disabled or off the mesh.
    PathStatus GetPathStatus() const;
    /// Along the path: infinite while that is pending, 0 without one.
    float RemainingDistance() const;
    /// On the mesh with nothing pending, and either without a path or at rest at its end.
    bool HasArrived() const;

    /// Exactly zero once it has arrived.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    /// What the path asks for, before acceleration and avoidance.
    Vec3 DesiredVelocity() const { return desiredVelocity; }

    /// Without automatic traversal the agent waits on a link, and lets others move its object.
    bool IsOnLink() const { return crossing.has_value(); }
    const std::optional<LinkCrossing>& CurrentLink() const { return crossing; }
    /// Goes on from the link's end, or from as near to its object as it can get if that has been
    /// carried past the middle.
    void CompleteLink();

    // Settings, which may be changed in any state.
    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance) { stoppingDistance = distance; }
    float BaseOffset() const { return baseOffset; }
    NavAreaMask AreaMask() const { return areaMask; }
    void SetUpdatePosition(bool drives) { updatePosition = drives; }
    void SetUpdateRotation(bool drives) { updateRotation = drives; }
    void SetAutoTraverseLinks(bool automatic) { autoTraverseLinks = automatic; }

private:
    friend class Navigation;

    /// Notices that the agent has stopped getting nearer to its goal.
    struct Progress {
        float best = kInfinity;
        float stalledSeconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    Vec3 Feet() const { return Position() - kUp * baseOffset; }
    bool Place(Vec3 near);
    void LeaveMesh();
    void DropPath();
    void FollowObject();
    void KeepUp();
    void Replan();
    void Plan();

    void JoinCrowd(navigation::Avoidance& crowd);
    void Advance(navigation::Avoidance& crowd, float seconds);
    void Walk(navigation::Avoidance& crowd, float seconds);
    bool IsAtEndOfPath() const;
    void WatchProgress(float seconds);
    void CrossLink(float seconds);
    void MoveObject(Vec3 feet);
    void TurnObject(float seconds);

    float speed = 3.5f;
    float acceleration = 12;
    float angularSpeed = 360;  ///< Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.3f;   ///< Kept clear of other agents; the surface decides about walls.
    float baseOffset = 0;  ///< Of the object above the ground.
    NavAreaMask areaMask = NavAreaMask::All();
    bool autoTraverseLinks = true;
    bool updatePosition = true;
    bool updateRotation = true;

    std::unique_ptr<navigation::Corridor> corridor;  ///< Null when disabled or off the mesh.
    std::optional<LinkCrossing> crossing;
    Vec3 destination = kZero;
    Vec3 velocity = kZero;
    Vec3 desiredVelocity = kZero;
    Vec3 knownPosition = kZero;  ///< Of the object, when the agent last wrote or read it.
    PathStatus status = PathStatus::Complete;
    bool hasPath = false;
    bool pending = false;
    bool stopped = false;
    int64_t pathFrame = 0;  ///< When the path began.
    int meshRevision = 0;
    int crowdIndex = 0;
    Progress progress;
};
