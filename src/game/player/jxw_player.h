#pragma once

#include "engine/scene/component.h"

class FloatingOnScreenStick;
class JXWCharacterCamera;
class JXWCharacterController;
class LookPad;
class RigidBody;

/// Hands what the player does on the HUD to the hero's controller and to the camera.
class JXWPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAfterFrame() override;
    void TurnCameraWithPlatform();
    Vec2 LookInput() const;

    Ref<JXWCharacterController> Character;
    Ref<JXWCharacterCamera> CharacterCamera;
    float sensitivityMultiplier = 1;

    Ref<LookPad> lookPad;
    Ref<FloatingOnScreenStick> joystick;
    bool isJumping = false;
    Ref<RigidBody> platform;
    Quat platformRotation = kNoRotation;
};
