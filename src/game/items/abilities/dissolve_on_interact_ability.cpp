/*
 * Swaps the materials of its targets for dissolving ones and drives their dissolve amount over
 * time. An interaction starts it only when standalone is set; otherwise Dissolve has to be called
 * from elsewhere. After a delay in real time, Begin drops unusable targets, swaps the materials
 * and starts the tween that may deactivate the object at its end.
 */
#include "game/items/abilities/dissolve_on_interact_ability.h"

#include "engine/render/renderer.h"

void DissolveOnInteractAbility::DissolveTarget::Describe(Fields& fields) {
    fields.Add("renderer", renderer);
    fields.Add("dissolveMaterials", dissolveMaterials);
}

void DissolveOnInteractAbility::Describe(Fields& fields) {
    fields.Add("standalone", standalone);
    fields.Add("targets", targets);
    fields.Add("dissolveDelay", dissolveDelay);
    fields.Add("dissolveDuration", dissolveDuration);
    fields.Add("deactivateOnComplete", deactivateOnComplete);
}

void DissolveOnInteractAbility::OnItemInteract() {
    if (standalone) Dissolve();
}

void DissolveOnInteractAbility::Dissolve() {
    // The flag is set before the delay and not cleared again, so calls during the wait or after
    // the end do nothing.
    if (!std::exchange(_isDissolving, true)) AfterReal(dissolveDelay, [this] { Begin(); });
}

void DissolveOnInteractAbility::Begin() {
    // Has to come before the swap, where an empty replacement list would make size() - 1 wrap
    // around.
    std::erase_if(targets, [](const DissolveTarget& target) {
        return !target.renderer || target.dissolveMaterials.empty();
    });
    // Only a warning: the tween still runs, so the object can still be deactivated on time.
    if (targets.empty()) {
        Log::Warning(
            "[DissolveOnInteractAbility] '{}' không có material dissolve nào được gán trong "
            "targets — kiểm tra lại Inspector.",
            GetObject().Name());
    }
    SwapMaterials();
    Tween::Fraction(WhileEnabled(), dissolveDuration, [this](float amount) { SetAmount(amount); })
        .WithEase(Ease::InQuad)
        .OnComplete([this] {
            if (deactivateOnComplete) GetObject().SetActive(false);
        });
}

void DissolveOnInteractAbility::SwapMaterials() {
    for (const auto& [renderer, replacements] : targets) {
        const std::span<Material> materials = renderer->EditMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            // With three slots and two replacements, the slots get replacements 0, 1 and 1.
            materials[slot] = replacements[std::min(slot, replacements.size() - 1)];
            materials[slot].dissolveOrigin = renderer->Position();
        }
    }
}

void DissolveOnInteractAbility::SetAmount(float amount) {
    for (const DissolveTarget& target : targets) {
        // Checked again at each step, as a renderer may vanish while the tween runs.
        if (!target.renderer) continue;
        for (Material& material : target.renderer->EditMaterials())
            material.dissolveAmount = amount;
    }
}
