#pragma once

#include "game/people/police/police_brain.h"

class AudioSource;

/// A pooled officer who chases and shoots from the moment he is rented, and whom nothing hurts.
class SWATBrain final : public PoliceBrain {
public:
    void Describe(Fields& fields) override;
    const SecurityBrainConfig& Config() const override { return *config; }

    void StartChase();
    /// Walks back to where he came from, and vanishes there.
    void StartReturn();
    void RequestDespawn();
    void FireProjectile(const Object& target);
    void PlayGunshot();
    void SetPistolPose(bool active);

    bool CanBeHit() const override { return false; }
    bool CanHeal() const override { return false; }
    bool CanBurn() const override { return false; }
    void HealKnockout() override {}

private:
    void OnEnable() override;
    void InitializeFSM() override;
    void OnTriggerKnockout() override {}
    void OnTriggerHitReaction() override {}

    Asset<SecurityBrainConfig> config;
    Asset<Template> projectilePrefab;
    Ref<Object> muzzlePoint;
    Ref<AudioSource> gunShotAudio;
};

/// Runs into range of the player, or of the fallback character while he is safe, and shoots.
class SWATChaseState final : public NPCState<SWATBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void FollowWhoCanBeAttacked();
    void StartRunning();
    void EnterCombatMode();
    void Fight(const Object& target, float distance);

    bool _targetIsPlayer = true;
    /// Only while in range.
    std::optional<Boxing> boxing;
    AttackCooldown cooldown;
    float _inRangeTimer = 0;
    float _engageTimer = 0;
};

class SWATReturnState final : public NPCState<SWATBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { brain->Stand(); }
    bool IsBack() const;

    Ref<Object> _returnPoint;
};
