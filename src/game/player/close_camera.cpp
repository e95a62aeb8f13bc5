/*
 * Compares the camera's distance with a limit after each frame, and switches the model's renderers
 * only when the answer changes, keeping a list of those it turned off.
 */
#include "game/player/close_camera.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

void HideFromCloseCamera::Describe(Fields& fields) {
    fields.Require("model", model);
    fields.Require("followPoint", followPoint);
    fields.Add("within", within);
}

void HideFromCloseCamera::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    // Without a camera or a follow point this is false, which brings a hidden model back.
    const bool close =
        camera && followPoint && Distance(camera->Position(), followPoint->Position()) < within;
    if (close == isHiding) return;
    if (!close) return Show();
    isHiding = true;
    for (const Ref<Renderer>& renderer : model->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        hidden.push_back(renderer);
    }
}

void HideFromCloseCamera::Show() {
    isHiding = false;
    for (const Ref<Renderer>& renderer : hidden) {
        // A renderer may have been destroyed while it was hidden.
        if (renderer) renderer->SetEnabled(true);
    }
    hidden.clear();
}
