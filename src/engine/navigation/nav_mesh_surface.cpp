/*
 * Gathers colliders, volumes and links into a recipe, bakes that into ground and hands Navigation
 * a mesh built on it, which goes again with the surface. The recipe is moved into the bake and the
 * ground into the mesh, so each must be complete and done with by then.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/ground_bake.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/tiled_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

using namespace navigation;

void NavMeshSurface::Describe(Fields& fields) {
    fields.Add("layers", layers);
    fields.Add("size", size);
    fields.Add("seeds", seeds);
    fields.Add("agentRadius", agentRadius);
    fields.Add("agentHeight", agentHeight);
    fields.Add("stepHeight", stepHeight);
    fields.Add("maxSlope", maxSlope);
}

void NavMeshSurface::OnCreate() {
    // The default size reaches 50 m to each side and 5 m up and down.
    GroundRecipe recipe{.low = Position() - size / 2.0f,
                        .high = Position() + size / 2.0f,
                        .walker = {agentRadius, agentHeight, stepHeight, maxSlope}};
    for (const Collider* collider : Scene::FindAll<Collider>()) {
        if (collider->IsEnabled() && collider->GetObject().IsStatic() && !collider->IsTrigger() &&
            layers.Has(collider->GetLayer())) {
            recipe.solids.push_back(Hull::Around(collider->WorldSolid()));
        }
    }
    for (const NavMeshVolume* volume : Scene::FindAll<NavMeshVolume>()) {
        const Mat4 pose =
            volume->GetObject().Matrix() * ComposeMatrix(volume->center, kNoRotation, kOne);
        recipe.markers.push_back({Hull::Box(pose, volume->size), volume->area});
    }
    for (Vec3 seed : seeds) recipe.seeds.push_back(GetObject().PointToWorld(seed));
    // Links that are switched off count too. Their ends would otherwise have no ground if nothing
    // else leads there, and AddLink would refuse them once enabled.
    for (const NavMeshLink* link : Scene::FindAll<NavMeshLink>(Inactive::Include)) {
        recipe.seeds.insert(recipe.seeds.end(), {link->StartPoint(), link->EndPoint()});
    }

    std::shared_ptr<const Ground> ground = BakeGround(std::move(recipe));
    for (Vec3 seed : seeds) {
        // Has to be asked before `ground` is moved into the mesh. A seed without ground is
        // reported, and the bake is used all the same.
        if (ground->NearestCell(GetObject().PointToWorld(seed), Ground::kSeedReach)) continue;
        Log::Warning("The navigation seed ({}, {}, {}) is not on walkable ground", seed.x, seed.y,
                     seed.z);
    }
    Navigation::Get().SetMesh(std::make_unique<TiledMesh>(std::move(ground)));
}

void NavMeshSurface::OnDestroy() {
    Navigation::Get().SetMesh(nullptr);
}

void NavMeshVolume::Describe(Fields& fields) {
    fields.Require("area", area);
    fields.Add("size", size);
    fields.Add("center", center);
}
