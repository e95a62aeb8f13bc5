#pragma once

#include "game/npc/reaction_states.h"
#include "game/people/visitors/visitor_state.h"

// What is done to a visitor. A knockout leads to standing up and the aftermath, and that to tears,
// panic or the routine.

/// Flinches from the waist up.
class VisitorHitReactionState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Cries out, and lies with closed eyes for a few seconds, or longer if the player holds it.
class VisitorKnockoutState final : public KnockoutState<VisitorState> {
private:
    void OnEnter() override;
    void OnExit() override { Body().SetLookAt(true); }

    void OnLimp() override;
    float WakeDelay() const override { return _wakeDelay; }
    void Wake() override { brain->GoStandup(/*skipPostFight=*/false); }

    float _wakeDelay = 0;
};

/// Winces while it gets up, unless healed; then the aftermath, or straight back to the routine.
class VisitorStandupState final : public StandupState<VisitorState> {
public:
    explicit VisitorStandupState(bool skipPostFight) : _skipPostFight(skipPostFight) {}

private:
    void OnEnter() override;
    void OnExit() override { Body().SetLookAt(true); }

    float Seconds() const override { return Config().standupDuration; }
    void Stood() override;

    bool _skipPostFight;
};

class VisitorPostFightState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;

    float _dur = 0;
};

class VisitorLiesCriesState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { Body().SetLookAt(true); }

    float _dur = 0;
};

/// Screams, and makes for the nearest exit.
class VisitorPanicRunState final : public VisitorExitState {
private:
    void OnEnter() override;
    void OnExit() override { Play(VisitorAnimHash::Locomotion, kFade); }
};

/// Has had enough, and hurries to any exit.
class VisitorRunToDespawnState final : public VisitorExitState {
private:
    void OnEnter() override;
};

/// Stamps at the flames, and then runs out of the park with them.
class VisitorOnFireState final : public VisitorExitState {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnArrived() override;

    void PutOutFire() const;

    bool _isRunning = false;
};
