#pragma once

#include "engine/scene/template.h"
#include "game/core/item_contracts.h"

// What a thrown item does to whoever it hits. A knock leaves no room for pain, so an item that has
// both lists the knock first.

/// Every hard enough contact with a limb counts, however soon after the last.
class AttackPuppetMasterOnCollisionAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;

private:
    float activeForceThreshold = 250;
    float puppetMasterForce = 1200;
    float unpinForce = 15;
    Asset<Template> knockOutVFX;
};

/// A visitor cries out.
class PlayVisitorVoiceOnCollisionAbility final : public Component, public ICollisionReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;

private:
    float activeForceThreshold = 250;
    int clipIndex = 10;
    float cooldown = 1;
    double lastPlayTime = -999;
};

/// They grab the part that was hit.
class NPCPainReactionAbility final : public Component, public ICollisionReceiver {
public:
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;
};

/// They hold their nose and run.
class PoopDirtyAbility final : public Component, public ICollisionReceiver {
public:
    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;
};
