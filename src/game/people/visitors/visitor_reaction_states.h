#pragma once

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

/// Goes limp after a second, and comes round only once the player has let go for long enough.
class VisitorKnockoutState final : public VisitorState {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { Body().SetLookAt(true); }

    void GoLimp();

    bool _isDead = false;
    float wakeDelay = 0;
};

/// Only waits: the ragdoll gets up by itself.
class VisitorStandupState final : public VisitorState {
public:
    explicit VisitorStandupState(bool skipPostFight) : _skipPostFight(skipPostFight) {}

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { Body().SetLookAt(true); }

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
