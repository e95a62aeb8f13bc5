/*
 * Owns the mesh and runs each frame in a fixed order: obstacles mark tiles, some tiles are
 * rebuilt, waiting plans are served, and agents catch up with the changes before they move.
 * `plansLeft` rations the agents' searches, also for orders given between two updates. The static
 * queries go straight to the mesh and take nothing from that ration.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/avoidance.h"
#include "engine/navigation/corridor.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/tiled_mesh.h"

using namespace navigation;

namespace {

constexpr int kPlansPerFrame = 4;

}  // namespace

Navigation::Navigation() : avoidance(std::make_unique<Avoidance>()), plansLeft(kPlansPerFrame) {
    ComponentTypes::Register<NavMeshSurface, NavMeshVolume, NavMeshAgent, NavMeshObstacle,
                             NavMeshLink>();
}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance,
                                               NavAreaMask areas) {
    const TiledMesh* mesh = Get().mesh.get();
    const auto nearest = mesh ? mesh->Nearest(position, maxDistance, areas) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
    TiledMesh* mesh = Get().mesh.get();
    if (!mesh) return {};
    Corridor corridor(*mesh, areas);
    if (!corridor.Place(from)) return {};

    // Braces are evaluated from left to right, so the plan is made before its length is read.
    NavPath path{corridor.Plan(to), {corridor.Position()}, corridor.RemainingDistance()};
    for (const Corridor::Corner& corner : corridor.Corners()) {
        path.corners.push_back(corner.position);
    }
    return path;
}

void Navigation::Update() {
    if (!mesh) return;
    for (NavMeshObstacle* obstacle : obstacles) obstacle->RefreshHole();
    mesh->RebuildSome();

    plansLeft = kPlansPerFrame;
    // Those left over go before the requests that KeepUp may make. If ten agents ask while the
    // ration is untouched, four plan at once, four here and two in the next update.
    ServeWaiting();
    for (NavMeshAgent* agent : agents) agent->KeepUp();

    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // Everyone reacts to where the others stood before any of them moved.
    avoidance->Clear();
    for (NavMeshAgent* agent : agents) agent->JoinCrowd(*avoidance);
    for (NavMeshAgent* agent : agents) agent->Advance(*avoidance, seconds);
}

void Navigation::SetMesh(std::unique_ptr<TiledMesh> newMesh) {
    // The corridors were made on the old mesh and must go before it does.
    for (NavMeshAgent* agent : agents) agent->LeaveMesh();
    mesh = std::move(newMesh);
}

void Navigation::RequestPlan(NavMeshAgent& agent) {
    if (std::ranges::find(waiting, &agent) == waiting.end()) waiting.push_back(&agent);
    ServeWaiting();
}

void Navigation::ServeWaiting() {
    for (; plansLeft > 0 && !waiting.empty(); --plansLeft) {
        NavMeshAgent* agent = waiting.front();
        // Taken out before Plan, which may leave the mesh and then erases from `waiting` itself.
        waiting.pop_front();
        agent->Plan();
    }
}
