/*
 * Keeps a hole in the mesh in step with the object. Enabling only registers the obstacle;
 * RefreshHole, run in each Navigation update, carves or moves it.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/tiled_mesh.h"

namespace {

constexpr float kRecarveDistance = 0.15f;

}  // namespace

void NavMeshObstacle::Describe(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("height", height);
}

void NavMeshObstacle::OnEnable() {
    ownAgent = Find<NavMeshAgent>();
    Navigation::Get().obstacles.push_back(this);
}

void NavMeshObstacle::OnDisable() {
    std::erase(Navigation::Get().obstacles, this);
    RefreshHole();
}

void NavMeshObstacle::RefreshHole() {
    navigation::TiledMesh* mesh = Navigation::Get().mesh.get();
    if (!mesh) return;
    const bool carves = IsActiveAndEnabled() && !(ownAgent && ownAgent->IsActiveAndEnabled());
    // Measured from where the hole was carved, so small moves add up: 0.1 m leaves it, another 0.1
    // m the same way closes it here and carves it anew below.
    if (carvedAt && (!carves || Distance(*carvedAt, Position()) > kRecarveDistance)) {
        mesh->RemoveHole(this);
        carvedAt.reset();
    }
    if (carves && !carvedAt) {
        carvedAt = Position();
        mesh->AddHole(this, {Position(), radius, height});
    }
}
