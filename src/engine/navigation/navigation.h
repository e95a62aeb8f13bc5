#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/navigation/nav_area.h"

class NavMeshAgent;
class NavMeshObstacle;
namespace navigation {
class Avoidance;
class TiledMesh;
}  // namespace navigation

enum class PathStatus {
    Complete,
    Partial,  ///< Ends as near to the goal as can be walked.
    Invalid
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;  ///< From the start to the end.
    float length = 0;
};

/// Holds the scene's navigation mesh and moves the agents on it. Without a NavMeshSurface in the
/// scene, no query finds anything.
class Navigation : public System<Navigation> {
public:
    Navigation();
    ~Navigation();

    /// The nearest point of the mesh, if it is within `maxDistance`.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance,
                                              NavAreaMask areas = NavAreaMask::All());
    /// The way that an agent put at `from` would take.
    static NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas = NavAreaMask::All());

    /// Carves, plans and moves. Called by the Runtime, after the updates and before animation.
    void Update();

private:
    friend class NavMeshAgent;
    friend class NavMeshLink;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;

    void SetMesh(std::unique_ptr<navigation::TiledMesh> newMesh);
    /// Plans for the agent at once, unless this frame has had its share of searches.
    void RequestPlan(NavMeshAgent& agent);
    void ServeWaiting();

    std::unique_ptr<navigation::TiledMesh> mesh;
    std::unique_ptr<navigation::Avoidance> avoidance;
    std::vector<NavMeshAgent*> agents;        ///< Those enabled.
    std::vector<NavMeshObstacle*> obstacles;  ///< Those enabled.
    std::deque<NavMeshAgent*> waiting;        ///< For a plan, oldest first.
    int plansLeft = 0;
};
