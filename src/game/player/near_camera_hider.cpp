#include "game/player/near_camera_hider.h"

#include "engine/render/renderer.h"

namespace {

/// Of him, just outside `gone`: enough to see where he stands and which way he faces.
constexpr float kThinnest = 0.3f;

}  // namespace

void NearCameraHider::Describe(Fields& fields) {
    fields.Require("model", model);
    fields.Require("followPoint", followPoint);
    fields.Require("playerCamera", playerCamera);
    fields.Add("nearest", nearest);
    fields.Add("gone", gone);
}

void NearCameraHider::OnCreate() {
    // Now, before anything is put in his paw.
    own = model->FindAllInChildren<Renderer>(Inactive::Include);
}

void NearCameraHider::OnAfterFrame() {
    const float distance = Distance(playerCamera->Position(), followPoint->Position());
    const float wanted = distance >= nearest ? 1
                         : distance <= gone
                             ? 0
                             : Lerp(kThinnest, 1, (distance - gone) / (nearest - gone));
    if (wanted == density) return;
    density = wanted;
    for (Renderer* renderer : own) {
        if (!renderer) continue;
        renderer->SetEnabled(density > 0);
        for (Material& material : renderer->EditMaterials()) material.density = density;
    }
}
