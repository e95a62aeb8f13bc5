#include "game/player/jxw_player.h"

#include "engine/platform/input.h"
#include "game/core/ui_manager.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/player_interaction.h"
#include "game/screens/ui_game_play.h"

void JXWPlayer::Describe(Fields& fields) {
    fields.Require("Character", Character);
    fields.Require("CharacterCamera", CharacterCamera);
    fields.Add("sensitivityMultiplier", sensitivityMultiplier);
}

void JXWPlayer::OnFirstFrame() {
    CharacterCamera->SetFollowTransform(*Character->CameraFollowPoint);
    CharacterCamera->IgnoredColliders = Character->GetObject().FindAllInChildren<Collider>();

    const UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    lookPad = hud.LookPad();
    joystick = hud.Joystick();
    hud.JumpBtn().AddPointerDownAction(this, [this] { isJumping = true; });
    hud.JumpBtn().AddPointerUpAction(this, [this] { isJumping = false; });
}

void JXWPlayer::OnUpdate() {
    const Vec2 stick = joystick->Input();
    // Not `WentUp`: a tap that fits between two frames would leave him crouched.
    const bool standsUp = !Input::IsHeld(Key::C);
    Character->SetInputs(PlayerCharacterInputs{.MoveAxisForward = stick.y,
                                               .MoveAxisRight = stick.x,
                                               .CameraRotation = CharacterCamera->Rotation(),
                                               .JumpDown = isJumping,
                                               .CrouchDown = Input::WentDown(Key::C),
                                               .CrouchUp = standsUp});
}

void JXWPlayer::OnAfterFrame() {
    if (CharacterCamera->RotateWithPhysicsMover) TurnCameraWithPlatform();
    // The wheel turned over a screen, or while an ad stops the game, is not for the camera: it
    // seemed to do nothing, and then the camera flew out as soon as the park was back. The
    // screens are looked up only in a frame that has a turn of the wheel.
    const float wheel = Input::Wheel();
    const bool zooms = wheel != 0 && Time::Delta() > 0 && !PlayerInteraction::IsWorldCovered();
    CharacterCamera->UpdateWithInput(Time::Delta(), zooms ? -wheel : 0, LookInput());
}

void JXWPlayer::TurnCameraWithPlatform() {
    RigidBody* body = Character->Motor->AttachedBody();
    if (body && body == platform && body->IsKinematic()) {
        Vec3& direction = CharacterCamera->PlanarDirection;
        direction = body->Rotation() * Inverse(platformRotation) * direction;
        direction = Normalized(ProjectOnPlane(direction, Character->Motor->CharacterUp()));
    }
    platform = body;
    if (body) platformRotation = body->Rotation();
}

Vec2 JXWPlayer::LookInput() const {
    constexpr float kDeadZone = 0.1f;

    const Vec2 look = lookPad->LookInput();
    const bool counts = lookPad->IsPressed() || Length(look) >= kDeadZone;
    return counts ? look * sensitivityMultiplier : Vec2(0);
}
