#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Renderer;

/// Burns its targets away from their middles outwards, once in its life.
class DissolveOnInteractAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;
    void Dissolve();

private:
    struct DissolveTarget {
        void Describe(Fields& fields);

        Ref<Renderer> renderer;
        /// One for each of the renderer's; the last serves all further ones.
        std::vector<Material> dissolveMaterials;
    };

    void Begin();
    void SwapMaterials();
    void SetAmount(float amount);

    bool standalone = true;
    std::vector<DissolveTarget> targets;
    float dissolveDelay = 0.3f;
    float dissolveDuration = 2;
    bool deactivateOnComplete = true;
    bool _isDissolving = false;
};
