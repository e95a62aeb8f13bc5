#pragma once

#include "engine/navigation/nav_mesh_link.h"

class NavMeshAgent;
class Ragdoll;
class VisitorAnimatorController;

enum class OffMeshLinkMoveMethod { Teleport, GetInCage };

/// On a link's object: lets one person cross at a time.
class NavMeshLinkLock final : public Component {
public:
    bool TryAcquire() { return !std::exchange(isOccupied, true); }
    void Release() { isOccupied = false; }

private:
    bool isOccupied = false;
};

/// Takes a person over the links of the navigation mesh: at a hop, or by the climb through the
/// cage's bars, during which the ragdoll is switched off.
class AgentLinkMover final : public Component {
public:
    struct LinkTraversalConfiguration {
        void Describe(Fields& fields);

        OffMeshLinkMoveMethod MoveMethod = OffMeshLinkMoveMethod::Teleport;
        NavArea AreaType;
    };

    void Describe(Fields& fields) override;
    /// Of the last crossing: whether it went from the link's own start to its end.
    bool IsStartingFromStartPoint() const { return isStartingFromStartPoint; }

    OffMeshLinkMoveMethod DefaultMoveMethod = OffMeshLinkMoveMethod::GetInCage;
    Event<OffMeshLinkMoveMethod> OnLinkStart;
    Event<OffMeshLinkMoveMethod> OnLinkEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine Cross(LinkCrossing link);
    Routine ClimbThroughBars(LinkCrossing link);
    Routine WalkTo(Vec3 goal, float within);
    OffMeshLinkMoveMethod MethodFor(const NavMeshLink* link) const;
    void SetClimbing(bool on);
    void ReleaseLock();

    std::vector<LinkTraversalConfiguration> NavMeshLinkTraversalTypes;
    Ref<NavMeshAgent> Agent;
    Ref<VisitorAnimatorController> animatorController;
    Ref<Ragdoll> puppet;

    RoutineHandle crossing;
    Ref<NavMeshLinkLock> heldLock;
    std::optional<Vec3> climbStart;  ///< While it climbs.
    bool isStartingFromStartPoint = false;
};
