#pragma once

#include "engine/scene/component.h"

class HitVignetteEffect;
class JXWCharacterController;
class ParticleSystem;

/// Counts the hits on the hero. Enough of them black the screen out, and he comes round where he
/// started, in the cage.
class KnockoutManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Counts whether or not `CanAttack` would allow it.
    void TakeHit();
    void TakeHitShakeOnly();
    /// Whether an enemy may go for him where he is now.
    bool CanAttack() const;
    /// Moves him there behind a black screen, and then calls `onTeleported`. His hits stay.
    void Sleep(Vec3 position, Quat rotation, std::function<void()> onTeleported);

    int KnockoutThreshold() const { return knockoutThreshold; }
    bool IsKnockedOut() const { return hitCount >= knockoutThreshold; }
    void ResetHits() { hitCount = 0; }
    bool IsSafeRoom() const { return isSafeRoom; }
    void SetSafeRoom(bool safe) { isSafeRoom = safe; }
    bool IsUnreachable() const { return _isUnreachable; }
    void SetUnreachable(bool unreachable) { _isUnreachable = unreachable; }

    Event<> OnTakeHit;
    Event<> OnKnockout;
    // These two follow the teleport.
    Event<> OnRevive;
    Event<> OnSleep;

private:
    void OnCreate() override;
    void KnockOut();
    void Revive();

    int knockoutThreshold = 4;
    Ref<HitVignetteEffect> hitVignette;
    Ref<JXWCharacterController> characterController;
    Ref<ParticleSystem> effect;

    Vec3 defaultPosition = kZero;
    Quat defaultRotation = kNoRotation;
    int hitCount = 0;
    bool isSafeRoom = true;
    bool _isUnreachable = false;
};
