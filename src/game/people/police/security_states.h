#pragma once

#include "game/npc/reaction_states.h"
#include "game/people/police/security_brain.h"

/// Goes round the patrol points, and at each pauses to eye the player.
class SecurityPatrolState final : public NPCState<SecurityBrain> {
public:
    /// `beat` is the brain's, and so outlasts each patrol.
    SecurityPatrolState(SecurityBrain::Beat& beat, bool resume) : beat(beat), _resuming(resume) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { brain->Stand(); }
    void PickNearestPoint();
    void WalkOn();
    void StartPause();
    Vec3 Goal() const { return _points[beat.index]->Position(); }

    SecurityBrain::Beat& beat;
    bool _resuming;
    std::span<const Ref<Object>> _points;
    bool _isPausing = false;
    /// On the state's timer: when the pause is over, or from when arriving counts.
    float waitUntil = 0;
    Tween _lookTween;
};

/// Walks to one point, and spends some time there.
class SecurityBreakState : public NPCState<SecurityBrain> {
public:
    bool HasArrived() const { return arrived; }

protected:
    SecurityBreakState(std::string_view pointKey, std::string_view animName, float duration)
        : pointKey(pointKey), animation(animName), duration(duration) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { brain->Stand(); }
    void Arrive();

    std::string_view pointKey;
    NameHash animation;
    float duration;
    Ref<Object> point;
    bool arrived = false;
};

class SecurityEatDonutState final : public SecurityBreakState {
public:
    explicit SecurityEatDonutState(const SecurityBrainConfig& config)
        : SecurityBreakState(config.donutShelfKey, config.eatAnimName, config.eatDonutDuration) {}
};

class SecurityRadioState final : public SecurityBreakState {
public:
    explicit SecurityRadioState(const SecurityBrainConfig& config)
        : SecurityBreakState(config.radioPositionKey, config.radioAnimName,
                             config.radioTalkDuration) {}
};

/// Runs at the player or, while he is safe, at the fallback character; without one, waits near him.
class SecurityChaseState final : public NPCState<SecurityBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void Chase(const Object& target, bool isPlayer);
    void WaitNear(const Object& player);

    bool _isWaiting = false;
};

class SecurityCombatState final : public NPCState<SecurityBrain> {
public:
    explicit SecurityCombatState(bool targetIsPlayer) : targetIsPlayer(targetIsPlayer) {}
    bool TargetIsPlayer() const { return targetIsPlayer; }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void ChooseMovement();
    void TryPunch(float distance);

    bool targetIsPlayer;
    std::optional<Boxing> boxing;
    AttackCooldown cooldown;
};

/// Gets up, and then the brain sends him after the player again, or on his patrol.
class SecurityStandupState final : public StandupState<NPCState<SecurityBrain>> {
private:
    void OnEnter() override;

    float Seconds() const override { return brain->Config().standupDuration; }
    void Stood() override { brain->OnStandupComplete(); }
};
