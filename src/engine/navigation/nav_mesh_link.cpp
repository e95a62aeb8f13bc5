/*
 * Enters a link into the mesh when it is enabled and takes it out when it is disabled, doing
 * neither while there is no mesh.
 */
#include "engine/navigation/nav_mesh_link.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/tiled_mesh.h"

void NavMeshLink::Describe(Fields& fields) {
    fields.Add("startPoint", startPoint);
    fields.Add("endPoint", endPoint);
    fields.Add("area", area);
}

void NavMeshLink::OnEnable() {
    navigation::TiledMesh* mesh = Navigation::Get().mesh.get();
    if (mesh && !mesh->AddLink(*this)) {
        Log::Warning("The link {} is too long, or an end of it is off the navigation mesh",
                     GetObject().Path());
    }
}

void NavMeshLink::OnDisable() {
    // A link that was refused is not found there, and nothing happens.
    if (navigation::TiledMesh* mesh = Navigation::Get().mesh.get()) mesh->RemoveLink(*this);
}
