/*
 * Registers the animation types, then passes the frame's time to whichever animators and look-ats
 * are listed when each step is called.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/render/camera.h"

Animation::Animation() {
    ComponentTypes::Register<Animator, LookAt>();
    Assets::Register<AnimatorGraph>();
}

void Animation::PoseBones() {
    const Camera* camera = Camera::Main();
    // With no main camera there is no distance to judge by, so animators sample on each update.
    const auto viewpoint = camera ? std::optional(camera->Position()) : std::nullopt;
    for (Animator* animator : animators) animator->Update(Time::Delta(), viewpoint);
}

void Animation::TurnHeads() {
    for (LookAt* lookAt : lookAts) lookAt->Solve(Time::Delta());
}
