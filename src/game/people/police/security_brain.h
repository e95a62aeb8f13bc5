#pragma once

#include "game/people/police/police_brain.h"

/// The park's guard. He patrols, eats and talks on `Activity`, and chases and boxes on `Reactive`.
class SecurityBrain final : public PoliceBrain {
public:
    /// A place in the round of patrol points, and the way round it.
    struct Beat {
        int index = 0;
        int direction = 1;
    };

    void Describe(Fields& fields) override;
    const SecurityBrainConfig& Config() const override { return *securityConfig; }

    /// Ends any pursuit. With `resume`, walks on from where the last patrol was.
    void StartPatrol(bool resume);
    void StartPatrolFromNearest() { StartPatrol(false); }
    void MakeDecision();
    void GoEatDonut();
    void GoRadio();

    /// While he is knocked out, only notes the target.
    void TriggerChase(Object* target);
    /// Null stands for the player.
    void TriggerChaseFromExternal(Object* target);
    void EnterCombat(bool targetIsPlayer);
    void RevertToChase();
    void ReturnToPatrol();
    /// True once he has fought for long enough in this pursuit.
    bool TickEngageTimer(float dt);
    void TriggerPunchAnimation();
    /// Half a second from now, whatever he is doing by then.
    void LandPunchLater(bool targetIsPlayer);

    void HealKnockout() override;
    void OnStandupComplete() override;

private:
    void InitializeFSM() override;
    void InitEquipment();
    void OnTriggerKnockout() override;
    void OnTriggerHitReaction() override;
    void LandPunch(bool targetIsPlayer);

    Asset<SecurityBrainConfig> securityConfig;
    Beat beat;
    float _engageTimer = 0;
};
