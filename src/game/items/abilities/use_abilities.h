#pragma once

#include "engine/scene/template.h"
#include "game/items/abilities/release_receiver.h"

class SkinnedMeshRenderer;

/// Squeezes one blend shape and lets it go.
class BlendShapeAbility final : public Component, public IAbility {
public:
    void Describe(Fields& fields) override;

    void Activate() override;
    bool CanActivate() const override { return targetMesh != nullptr; }
    float GetCooldown() const override { return squeezeDuration + releaseDuration; }

private:
    Ref<SkinnedMeshRenderer> targetMesh;
    int blendShapeIndex = 0;
    float targetValue = 100;
    float resetValue = 0;
    float squeezeDuration = 0.3f;
    float releaseDuration = 0.5f;
    Tween _tween;
};

struct ActivateStep {
    void Describe(Fields& fields);

    Asset<Template> spawnPrefab;
    bool dropCurrentItem = false;
    bool pickupSpawnedItem = false;
    Vec3 spawnOffset = kZero;  ///< In the world.
};

/// Each use runs the next of its steps. They begin again when the item changes hands.
class SpawnItemOnActivateAbility final : public Component, public IAbility, public ReleaseReceiver {
public:
    void Describe(Fields& fields) override { fields.Add("steps", steps); }

    void Activate() override;
    bool CanActivate() const override { return _currentStep < steps.size(); }
    float GetCooldown() const override { return 0; }
    void OnItemPickedUp(Object*) override { _currentStep = 0; }

private:
    void OnEnable() override { _currentStep = 0; }
    void OnItemReleased() override;

    std::vector<ActivateStep> steps;
    size_t _currentStep = 0;
    bool _isInternalDrop = false;
};

/// Makes the use button a second throw button.
class ThrowAbility final : public Component, public IAbility {
public:
    void Activate() override;
    bool CanActivate() const override;
    float GetCooldown() const override { return 0; }
};
