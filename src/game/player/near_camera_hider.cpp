#include "game/player/near_camera_hider.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"

namespace {

/// Of him, just outside `gone`: enough to see where he stands and which way he faces.
constexpr float kThinnest = 0.3f;

void SetDensity(Renderer& renderer, float density) {
    for (Material& material : renderer.EditMaterials()) material.density = density;
}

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
        SetDensity(*renderer, density);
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

void NearCameraThinner::Describe(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("layers", layers);
    fields.Add("stoppedBy", stoppedBy);
    fields.Add("density", density);
    fields.Add("hero", hero);
}

void NearCameraThinner::OnAfterFrame() {
    Collider* buffer[32];
    // A person's limbs stand beside the character whose skin they move, and several of them are
    // met at once: each owner is looked at once.
    std::vector<const Object*> owners;
    for (Collider* collider : Physics::Overlap(
             buffer, Solid::Sphere(GetObject().Position(), radius), layers, Triggers::Ignore)) {
        const NPCBodyPart* limb = collider->GetObject().FindInParents<NPCBodyPart>();
        const Object* owner = limb               ? &limb->GetNPCBody().GetObject()
                              : collider->Body() ? &collider->Body()->GetObject()
                                                 : &collider->GetObject();
        if (std::ranges::count(owners, owner) == 0) owners.push_back(owner);
    }
    const auto stops = [this](const Ref<Collider>& part) {
        return stoppedBy.Has(part->GetLayer());
    };
    std::vector<Ref<Renderer>> near;
    for (const Object* owner : owners) {
        if (hero && owner->IsUnder(*hero)) continue;
        if (std::ranges::any_of(owner->FindAllInChildren<Collider>(), stops)) continue;
        // What one holds is an owner of its own, under the one who holds it.
        for (Renderer* renderer : owner->FindAllInChildren<Renderer>()) {
            if (std::ranges::count(near, renderer) == 0) near.emplace_back(*renderer);
        }
    }
    Restore(near);
    for (const Ref<Renderer>& renderer : near) {
        if (std::ranges::count(thinned, renderer) > 0) continue;
        SetDensity(*renderer, density);
        thinned.push_back(renderer);
    }
}

void NearCameraThinner::Restore(std::span<const Ref<Renderer>> keep) {
    std::erase_if(thinned, [&](const Ref<Renderer>& renderer) {
        if (!renderer) return true;
        if (std::ranges::count(keep, renderer) > 0) return false;
        SetDensity(*renderer, 1);
        return true;
    });
}
