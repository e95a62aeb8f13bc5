/*
 * Slows a person for a limited time, with the component's enabled flag as the only state: enabling
 * shows the effect and starts the timer, disabling undoes it.
 */
#include "game/npc/npc_slow_effect.h"

#include "game/npc/npc_body.h"
#include "game/npc/npc_skin.h"

namespace {

constexpr float SlowMultiplier = 0.2f;
constexpr float SlowDuration = 5;
constexpr float SlowAnimSpeed = 0.2f;

}  // namespace

void NPCSlowEffect::Describe(Fields& fields) {
    fields.AddOrFind("_body", _body);
}

void NPCSlowEffect::Apply() {
    if (IsEnabled()) {
        // OnEnable does not run again here, so the timer is restarted directly: applied again
        // after 3 seconds, the effect ends at 8, not 5.
        ScheduleEnd();
    } else {
        SetEnabled(true);
    }
}

float NPCSlowEffect::ModifySpeed(float requestedSpeed) const {
    return IsActiveAndEnabled() ? requestedSpeed * SlowMultiplier : requestedSpeed;
}

void NPCSlowEffect::OnEnable() {
    Show(true);
    ScheduleEnd();
}

void NPCSlowEffect::Show(bool slowed) {
    _body->AnimatorController().SetAnimatorSpeed(slowed ? SlowAnimSpeed : 1);
    _body->Follower().RefreshSpeed();
    if (const INPCSkin* skin = Find<INPCSkin>()) skin->SetFresnelActive(slowed);
}

void NPCSlowEffect::ScheduleEnd() {
    // Otherwise the earlier delay would cut the renewed effect short.
    _expireTween.Kill();
    _expireTween = Tween::Delay(WhileEnabled(), SlowDuration, [this] { Deactivate(); });
}
