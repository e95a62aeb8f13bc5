#pragma once

#include "game/npc/npc_brain.h"

// What a thrown thing does to anybody. Each goes on the `Reactive` layer, as
// `brain.Transition<NPCLowerBodyPainState>(StateLayer::Reactive, hitFromBehind)`.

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
