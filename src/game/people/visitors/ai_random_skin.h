#pragma once

#include "game/npc/npc_body.h"
#include "game/npc/npc_skin.h"

/// Dresses a visitor, at each spawn, as someone who is not in the park already.
class AIRandomSkin final : public Component, public INPCSkin {
public:
    void Describe(Fields& fields) override;

    /// Also gives the body its gender, the face its mesh and the voice its profile.
    void SetRandomSkin();
    Gender CurrentGender() const { return currentGender; }
    /// The name of the skin's object; empty before the first draw.
    const std::string& CurrentSkinName() const { return currentSkinName; }

    SkinnedMeshRenderer* ActiveRenderer() const override { return currentSkinnedMeshRenderer; }
    SkinnedMeshRenderer* FresnelRenderer() const override { return currentFresnelRenderer; }

private:
    struct Choice {
        Gender gender;
        size_t index;
    };

    void OnDisable() override { ReleaseName(); }

    const std::vector<Ref<Object>>& Skins(Gender gender) const;
    Choice Draw() const;
    void Wear(Choice choice);
    void ReleaseName();

    std::vector<Ref<Object>> maleSkins;
    std::vector<Ref<Object>> femaleSkins;
    /// By the same indices.
    std::vector<Ref<SkinnedMeshRenderer>> maleFresnelSkins;
    std::vector<Ref<SkinnedMeshRenderer>> femaleFresnelSkins;
    Ref<EmotionController> emotionController;

    Gender currentGender = Gender::Male;
    std::string currentSkinName;
    bool holdsName = false;
    Ref<SkinnedMeshRenderer> currentSkinnedMeshRenderer;
    Ref<SkinnedMeshRenderer> currentFresnelRenderer;
};
