#pragma once

#include "engine/physics/ragdoll.h"
#include "game/npc/npc_brain.h"

// What a thrown thing does to anybody, each on the `Reactive` layer, as
// `brain.Transition<NPCLowerBodyPainState>(StateLayer::Reactive, hitFromBehind)`; and the knockout
// and stand-up that every person shares, less what each kind does differently.

/// Hurts for a time, even under a knockout; then the person is either brave or leaves.
class NPCPainState : public NPCState<NPCBrain> {
protected:
    void OnExit() override;
    void Hurt(Emotion face, float seconds, float braveChance);
    /// The brain's own, or one with the default chances.
    const NPCBrainConfig& Config() const;
};

/// Clutches the face.
class NPCUpperBodyPainState final : public NPCPainState {
private:
    void OnEnter() override;
    void OnExit() override;
};

/// Grabs the backside or the groin.
class NPCLowerBodyPainState final : public NPCPainState {
public:
    explicit NPCLowerBodyPainState(bool hitFromBehind) : _hitFromBehind(hitFromBehind) {}

private:
    void OnEnter() override;

    bool _hitFromBehind;
};

/// Holds the nose, and then runs out of the park.
class PoopDirtyState final : public NPCState<NPCBrain> {
private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void StartRunning();
    void RunToExit();
    void RequestDespawn();

    Ref<Object> _despawnTarget;
    bool _running = false;
};

/// On `Interrupt`, for anybody whose brain has a body: the person reels for a second, goes limp,
/// and wakes once the body has lain unheld for `WakeDelay`. Each frame that the player holds the
/// body starts the count again, the reel's too, so a person let go of lies for the whole delay.
/// `State` is the base that the person's other states share.
template <class State>
class KnockoutState : public State {
protected:
    void OnEnter() override {
        _isLimp = false;
        this->brain->Body().StopMovement();
        this->brain->Body().PuppetMaster().SetCanGetUp(false);
    }

    void OnUpdate() override {
        constexpr float kReelSeconds = 1;
        NPCBody& body = this->brain->Body();
        if (body.IsInteractingByPlayer()) {
            this->RestartTimer();
        } else if (!_isLimp && this->Timer() >= kReelSeconds) {
            this->RestartTimer();
            _isLimp = true;
            body.PuppetMaster().SetAlive(false);
            OnLimp();
        } else if (_isLimp && this->Timer() >= WakeDelay()) {
            Wake();
        }
    }

    /// What else happens as the ragdoll goes limp.
    virtual void OnLimp() {}
    /// Seconds from going limp, or from being let go of, to waking.
    virtual float WakeDelay() const = 0;
    /// Ends the knockout, and so this state.
    virtual void Wake() = 0;

private:
    bool _isLimp = false;
};

/// On `Reactive`, after a knockout: the ragdoll gets back on its feet by itself, from a standstill,
/// and after `Seconds` the person carries on with `Stood`, once.
template <class State>
class StandupState : public State {
protected:
    void OnEnter() override {
        _stood = false;
        this->brain->Body().PuppetMaster().StopMuscles();
    }

    void OnUpdate() override {
        if (_stood || this->Timer() < Seconds()) return;
        _stood = true;
        Stood();
    }

    virtual float Seconds() const = 0;
    virtual void Stood() = 0;

private:
    bool _stood = false;
};
