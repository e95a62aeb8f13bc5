/*
 * Passes animation requests from a person's states on to one animator, so that callers name a clip
 * or a setting without handling the animator themselves. Fades go through PlayAnimation, which
 * takes seconds. Hit reactions are sent to the upper-body layer, while questions about the current
 * clip concern the base layer.
 */
#include "game/npc/visitor_animator_controller.h"

#include "engine/animation/animator.h"

using LawEnforcementAnimHash::UpperBodyLayerIndex;

void VisitorAnimatorController::Describe(Fields& fields) {
    fields.AddOrFind("animator", animator);
    fields.Add("defaultTransitionDuration", defaultTransitionDuration);
}

void VisitorAnimatorController::PlayAnimation(NameHash state, float fade, int layerIndex) {
    animator->CrossFadeSeconds(state, fade, layerIndex);
}

void VisitorAnimatorController::PlayGiveLoop(float fade) {
    // Lets a caller ask for the loop repeatedly without starting it over each time.
    if (IsPlaying(VisitorAnimHash::GiveLoop)) return;
    Log::Info("{}", animator->CurrentState().value);
    PlayAnimation(VisitorAnimHash::GiveLoop, fade);
}

void VisitorAnimatorController::PlayHitReactionRight(float fade) {
    // Naming the layer leaves the base layer's clip running underneath, so a walk can go on
    // through the hit.
    PlayAnimation(VisitorAnimHash::HitReactionRight, fade, UpperBodyLayerIndex);
}

void VisitorAnimatorController::PlayHitReactionLeft(float fade) {
    PlayAnimation(VisitorAnimHash::HitReactionLeft, fade, UpperBodyLayerIndex);
}

void VisitorAnimatorController::SetLayerWeight(int layerIndex, float weight) {
    animator->SetLayerWeight(layerIndex, weight);
}

void VisitorAnimatorController::SetFloatSpeed(float speed) {
    animator->SetFloat(VisitorAnimHash::Speed, speed);
}

void VisitorAnimatorController::SetAnimatorSpeed(float speed) {
    animator->SetSpeed(speed);
}

void VisitorAnimatorController::SetRootMotion(bool value) {
    animator->SetApplyRootMotion(value);
}

bool VisitorAnimatorController::IsPlaying(NameHash state) const {
    return animator->CurrentState() == state;
}

float VisitorAnimatorController::GetCurrentAnimationNormalizedTime() const {
    return animator->NormalizedTime();
}
