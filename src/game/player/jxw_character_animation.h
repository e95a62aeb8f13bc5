#pragma once

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;

/// Sets the parameters of the hero's animator.
class JXWCharacterAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// While he climbs, forward is up.
    void UpdateAnimationState(float forwardVelocity, float strafeVelocity, bool isFalling,
                              bool isClimbing);
    /// 0 is a wall and 1 a tree.
    void ClimbSurface(int surfaceType);
    void CharacterGrab(bool grabbing);
    void CharacterThrow();
    void CharacterHit();
    void CharacterShoot();
    void CharacterSlice();

private:
    Ref<Animator> animator;
    float katanaVfxDelay = 0.5f;
    Ref<ParticleSystem> katanaSlash;
};
