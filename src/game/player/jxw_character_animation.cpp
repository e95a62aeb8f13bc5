/*
 * Turns what the hero does into parameters of his animator. Movement, surface and grabbing are
 * values that stay until they are set again, while a throw, a hit, a shot and a slice are
 * triggers. No copy of these is kept here, so the caller has to lower what it raised, except that
 * a throw ends the grab by itself.
 */
#include "game/player/jxw_character_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

namespace {

constexpr NameHash kForwardVelocity = "ForwardVelocity";
constexpr NameHash kStrafeVelocity = "StrafeVelocity";
constexpr NameHash kFall = "Fall";
constexpr NameHash kClimb = "Climb";
constexpr NameHash kSurfaceType = "SurfaceType";
constexpr NameHash kHit = "Hit";
constexpr NameHash kGrab = "Grab";
constexpr NameHash kThrow = "Throw";
constexpr NameHash kShoot = "ShootAKM";
constexpr NameHash kKatana = "Katana";

}  // namespace

void JXWCharacterAnimation::Describe(Fields& fields) {
    fields.Require("animator", animator);
    fields.Add("katanaVfxDelay", katanaVfxDelay);
    fields.Add("katanaSlash", katanaSlash);
}

void JXWCharacterAnimation::UpdateAnimationState(float forwardVelocity, float strafeVelocity,
                                                 bool isFalling, bool isClimbing) {
    animator->SetFloat(kForwardVelocity, forwardVelocity);
    animator->SetFloat(kStrafeVelocity, strafeVelocity);
    animator->SetBool(kFall, isFalling);
    animator->SetBool(kClimb, isClimbing);
}

void JXWCharacterAnimation::ClimbSurface(int surfaceType) {
    animator->SetInteger(kSurfaceType, surfaceType);
}

void JXWCharacterAnimation::CharacterGrab(bool grabbing) {
    animator->SetBool(kGrab, grabbing);
}

void JXWCharacterAnimation::CharacterThrow() {
    // Lowered before the trigger is set, so that the grab flag does not outlast the throw.
    CharacterGrab(false);
    animator->SetTrigger(kThrow);
}

void JXWCharacterAnimation::CharacterHit() {
    animator->SetTrigger(kHit);
}

void JXWCharacterAnimation::CharacterShoot() {
    animator->SetTrigger(kShoot);
}

void JXWCharacterAnimation::CharacterSlice() {
    animator->SetTrigger(kKatana);
    // The particles are optional, and the trigger is set without them too. The delay, 0.5 by
    // default, holds them back until after the swing has been asked for.
    if (katanaSlash) AfterReal(katanaVfxDelay, [this] { katanaSlash->Play(); });
}
