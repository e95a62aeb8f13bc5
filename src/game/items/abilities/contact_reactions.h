#pragma once

#include "engine/scene/template.h"
#include "game/core/item_contracts.h"

// What becomes of an item that hits something. Those that act once act again after each enabling.

/// Swaps the intact part for the broken version. The item's object stays.
class DestructOnCollisionAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;

private:
    void OnEnable() override { SetBroken(false); }
    void SetBroken(bool broken);

    float breakForceThreshold = 3;
    Asset<Template> destructiblePrefab;
    Ref<Object> disableOnBreak;
    Asset<Template> explosionVFX;
    bool requireThrown = false;
    bool isBroken = false;
};

/// Splashes, and is gone by the end of the frame.
class ReturnPoolOnCollisionAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;

    /// Called just before it goes. Enabling clears it, so set it after the rent.
    std::function<void()> OnReturnedToPool;

private:
    void OnEnable() override;
    void Leave();

    float forceThreshold = 250;
    bool requireThrown = true;
    Asset<Template> splashVFX;
    std::string sfxName;
    bool isTriggered = false;
};

/// Keeps an item from rolling away once it has landed. The damping stays for good.
class GroundDampOnCollisionAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemCollision(const Collision& collision, bool, bool) override;

private:
    void OnEnable() override { isDamped = false; }

    float velocityDamp = 0.15f;
    float groundDrag = 8;
    float groundAngularDrag = 12;
    LayerMask groundLayer;
    bool isDamped = false;
};

/// Tells a target board what has hit it.
class ProjectileHitTargetAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override { fields.Add("projectileTag", projectileTag); }
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;

private:
    std::string projectileTag;
};
