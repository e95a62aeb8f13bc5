/*
 * Swaps the materials of the active skin and of the bone renderers for electric ones, and puts the
 * old ones back on stopping. Cover saves each renderer's materials in `originals` before
 * overwriting them, and StopEffect empties that list.
 */
#include "game/npc/electric_effect.h"

#include "engine/render/renderer.h"
#include "game/npc/npc_skin.h"

void ElectricEffect::Describe(Fields& fields) {
    fields.Add("boneSkinRenderers", boneSkinRenderers);
    fields.Add("flickerSpeed", flickerSpeed);
    fields.Add("_electricSkinMat", _electricSkinMat);
    fields.Add("_electricBoneMat", _electricBoneMat);
}

void ElectricEffect::StartEffect() {
    // A second start would save the electric materials as the originals.
    if (std::exchange(_isActive, true)) return;
    const INPCSkin* skin = FindInParents<INPCSkin>();
    if (skin && skin->ActiveRenderer()) Cover(*skin->ActiveRenderer(), _electricSkinMat);
    for (Renderer* bones : boneSkinRenderers) {
        Cover(*bones, _electricBoneMat);
        bones->GetObject().SetActive(true);
    }
}

void ElectricEffect::StopEffect() {
    if (!std::exchange(_isActive, false)) return;
    for (const auto& [renderer, materials] : std::exchange(originals, {})) {
        // A renderer may be gone or have another number of slots by now; copying three materials
        // into two slots would run past the end.
        if (renderer && renderer->Materials().size() == materials.size()) {
            std::ranges::copy(materials, renderer->EditMaterials().begin());
        }
    }
    for (Renderer* bones : boneSkinRenderers) bones->GetObject().SetActive(false);
}

void ElectricEffect::SetFlickerSpeed(float speed) {
    flickerSpeed = _electricSkinMat.flickerSpeed = _electricBoneMat.flickerSpeed = speed;
    // Covered renderers hold copies of the two materials, so these need the new speed as well.
    for (const Original& covered : originals) {
        if (!covered.renderer) continue;
        for (Material& material : covered.renderer->EditMaterials()) material.flickerSpeed = speed;
    }
}

void ElectricEffect::Cover(Renderer& renderer, const Material& material) {
    const std::span<Material> materials = renderer.EditMaterials();
    originals.push_back({renderer, {materials.begin(), materials.end()}});
    std::ranges::fill(materials, material);
}
