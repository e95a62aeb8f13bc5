#pragma once

#include "engine/scene/component.h"
#include "game/npc/anim_hashes.h"

class Animator;

/// Stands between a person's states and the animator. Every fade is in seconds, and starts its
/// state from the beginning.
class VisitorAnimatorController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a layer, on whichever holds the state.
    void PlayAnimation(NameHash state) { PlayAnimation(state, defaultTransitionDuration); }
    void PlayAnimation(NameHash state, float fade, int layerIndex = -1);

    void PlayLocomotion(float fade) { PlayAnimation(VisitorAnimHash::Locomotion, fade); }
    void PlayWalk(float fade) { PlayAnimation(VisitorAnimHash::Walk, fade); }
    void PlayRun(float fade) { PlayAnimation(VisitorAnimHash::Run, fade); }
    void PlayIdle(float fade) { PlayAnimation(VisitorAnimHash::Idle, fade); }
    void PlayGive(float fade) { PlayAnimation(VisitorAnimHash::Give, fade); }
    void PlayGiveEnd(float fade) { PlayAnimation(VisitorAnimHash::GiveEnd, fade); }
    void PlayTalkingCycle(float fade) { PlayAnimation(VisitorAnimHash::TalkingCycle, fade); }
    void PlayTeasingStick(float fade) { PlayAnimation(VisitorAnimHash::TeasingStick, fade); }
    void PlayCageHits(float fade) { PlayAnimation(VisitorAnimHash::CageHits, fade); }
    void PlayTeasingGorilla(float fade) { PlayAnimation(VisitorAnimHash::TeasingGorilla, fade); }
    void PlayAssShowing(float fade) { PlayAnimation(VisitorAnimHash::AssShowing, fade); }
    void PlayTeasingEarsPalms(float fade) {
        PlayAnimation(VisitorAnimHash::TeasingEarsPalms, fade);
    }
    void PlayFireStamp(float fade) { PlayAnimation(VisitorAnimHash::FireStamp, fade); }
    void PlayRegret(float fade) { PlayAnimation(VisitorAnimHash::Regret, fade); }
    void PlayWonder(float fade) { PlayAnimation(VisitorAnimHash::Wonder, fade); }
    void PlayLiesCries(float fade) { PlayAnimation(VisitorAnimHash::LiesCries, fade); }
    void PlayEnterCage(float fade) { PlayAnimation(VisitorAnimHash::EnterCage, fade); }
    void PlayEscapeCage(float fade) { PlayAnimation(VisitorAnimHash::EscapeCage, fade); }
    /// Leaves a running loop alone.
    void PlayGiveLoop(float fade);
    /// These two show only while the upper-body layer has weight.
    void PlayHitReactionRight(float fade);
    void PlayHitReactionLeft(float fade);

    void SetLayerWeight(int layerIndex, float weight);
    /// The blend of "Locomotion"; the agent's speed is set apart from it.
    void SetFloatSpeed(float speed);
    /// Of all playback; 1 is normal.
    void SetAnimatorSpeed(float speed);
    void SetRootMotion(bool value);

    /// On the base layer, as is the next.
    bool IsPlaying(NameHash state) const;
    float GetCurrentAnimationNormalizedTime() const;
    Animator& GetAnimator() const { return *animator; }

private:
    Ref<Animator> animator;
    float defaultTransitionDuration = 0.2f;
};
