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
    // What he picks up or lets go of while the camera is in his head comes and goes with it.
    if (wanted == 0) {
        HideHeld();
    } else {
        ShowHeld();
    }
    if (wanted == density) return;
    density = wanted;
    for (Renderer* renderer : own) {
        if (!renderer) continue;
        renderer->SetEnabled(density > 0);
        for (Material& material : renderer->EditMaterials()) material.density = density;
    }
}

void NearCameraHider::HideHeld() {
    std::erase_if(hiddenHeld, [&](const Ref<Renderer>& held) {
        if (!held || held->GetObject().IsUnder(*model)) return false;
        held->SetEnabled(true);
        return true;
    });
    for (Renderer* renderer : model->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || std::ranges::count(own, renderer) > 0) continue;
        renderer->SetEnabled(false);
        hiddenHeld.emplace_back(*renderer);
    }
}

void NearCameraHider::ShowHeld() {
    for (Renderer* renderer : std::exchange(hiddenHeld, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
}
