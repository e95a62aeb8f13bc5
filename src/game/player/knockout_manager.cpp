/*
 * Turns hits on the hero into a blackout and a return to where this object stood when it was
 * created. A counted hit goes through TakeHit, which starts the knockout once the count reaches
 * the threshold; the return follows on a real-time delay and clears the count. Sleep uses the same
 * teleport and fade screen but leaves the count alone.
 */
#include "game/player/knockout_manager.h"

#include "engine/render/particle_system.h"
#include "game/core/player_zone.h"
#include "game/core/ui_manager.h"
#include "game/player/hit_feedback.h"
#include "game/player/jxw_character_controller.h"
#include "game/screens/ui_fade_screen.h"

namespace {

/// On real time, as the fade screen runs the game fast.
constexpr float kBlackoutSeconds = 3;

}  // namespace

void KnockoutManager::Describe(Fields& fields) {
    fields.Add("knockoutThreshold", knockoutThreshold);
    fields.Add("hitVignette", hitVignette);
    fields.Require("characterController", characterController);
    fields.Add("effect", effect);
}

void KnockoutManager::OnCreate() {
    defaultPosition = Position();
    defaultRotation = Rotation();
}

void KnockoutManager::TakeHit() {
    // Raised before the event, so a listener that asks IsKnockedOut gets an answer with this hit
    // in it.
    ++hitCount;
    OnTakeHit();
    TakeHitShakeOnly();
    if (IsKnockedOut()) KnockOut();
}

void KnockoutManager::TakeHitShakeOnly() {
    if (hitVignette) hitVignette->PlayHitEffect();
}

bool KnockoutManager::CanAttack() const {
    // Heights in the world: the park is level, at 0.
    constexpr float kOutOfReachClimbing = 0.5f;
    constexpr float kOutOfReach = 1;

    // At a height of 0.7 he can be reached while he stands, but not while he climbs.
    const float reach = characterController->IsClimbing() ? kOutOfReachClimbing : kOutOfReach;
    return !isSafeRoom && !_isUnreachable && characterController->Position().y < reach;
}

void KnockoutManager::Sleep(Vec3 position, Quat rotation, std::function<void()> onTeleported) {
    UIManager::Ins().OpenUI<UIFadeScreen>().FadeIn([=, this] {
        characterController->Motor->Teleport(position, rotation);
        if (onTeleported) onTeleported();
        OnSleep();
        AfterReal(kBlackoutSeconds, [] { UIManager::Ins().CloseUI<UIFadeScreen>(); });
    });
}

void KnockoutManager::KnockOut() {
    if (effect) effect->Play();
    // A player who did not count the hits would not know why he is back in the cage.
    UIManager::Ins().OpenUI<UIFadeScreen>().ShowCaption("KnockedOut");
    OnKnockout();
    AfterReal(kBlackoutSeconds, [this] { Revive(); });
}

void KnockoutManager::Revive() {
    characterController->Motor->Teleport(defaultPosition, defaultRotation);
    // Set before the event, so that whoever hears it and asks finds him inside.
    PlayerZoneState::SetInsideCage(true);
    PlayerZoneEvents::OnPlayerEnterCage();
    ResetHits();
    OnRevive();
}
