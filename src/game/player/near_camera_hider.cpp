#include "game/player/near_camera_hider.h"

#include "engine/render/renderer.h"

void NearCameraHider::Describe(Fields& fields) {
    fields.Require("model", model);
    fields.Require("followPoint", followPoint);
    fields.Require("playerCamera", playerCamera);
    fields.Add("nearest", nearest);
}

void NearCameraHider::OnCreate() {
    // Now, before anything is put in his paw.
    own = model->FindAllInChildren<Renderer>(Inactive::Include);
}

void NearCameraHider::OnAfterFrame() {
    const bool near = Distance(playerCamera->Position(), followPoint->Position()) < nearest;
    if (near == hidden) return;
    hidden = near;
    for (Renderer* renderer : own) {
        if (renderer) renderer->SetEnabled(!near);
    }
}
