/*
 * Colours outlines and turns whole object trees see-through and back. MakeTransparent and
 * RestoreToNormal share firstAlphas, which holds the alphas of each faded renderer's materials, in
 * material order, until they are restored.
 */
#include "game/core/look_helpers.h"

#include "engine/render/renderer.h"

namespace {

PerRun<std::map<Ref<Renderer>, std::vector<float>>> firstAlphas;

}  // namespace

void WorldOutlineHelper::SetOutline(Outline& outline, bool state, bool isGuiding) {
    outline.SetEnabled(state);
    if (state) outline.SetColor(isGuiding ? GuidingColor : InteractColor);
}

void MaterialTransparencyHelper::MakeTransparent(Object& object, float alpha) {
    for (const Ref<Renderer>& renderer : object.FindAllInChildren<Renderer>(Inactive::Include)) {
        // Inserts only when the renderer has no entry, so fading to 0.5 and then to 0.3 still
        // keeps the alpha from before the first fade.
        const auto [alphas, isFirst] = firstAlphas->try_emplace(renderer);
        for (Material& material : renderer->EditMaterials()) {
            if (isFirst) alphas->second.push_back(material.color.a);
            material.transparent = true;
            material.color.a = alpha;
        }
    }
}

void MaterialTransparencyHelper::RestoreToNormal(Object& object) {
    for (const Ref<Renderer>& renderer : object.FindAllInChildren<Renderer>(Inactive::Include)) {
        // Taking the entry out lets the next fade record afresh; a renderer that was not faded is
        // left alone.
        const auto alphas = firstAlphas->extract(renderer);
        if (!alphas) continue;
        const std::span<Material> materials = renderer->EditMaterials();
        for (size_t i = 0; i < std::min(materials.size(), alphas.mapped().size()); ++i) {
            materials[i].transparent = false;
            materials[i].color.a = alphas.mapped()[i];
        }
    }
}
