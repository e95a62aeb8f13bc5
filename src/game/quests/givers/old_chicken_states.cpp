/*
 * Holds what the old chicken does in each state, acting through the controller as its brain.
 * Outside, resting and wandering last for a drawn time and then call Decide, whose state picks the
 * next by weight; in the pen that same call leads to idle. Happy and attack also finish through
 * Decide, and a delivered item leads to happy. Since a state can be replaced from outside at any
 * moment, those that show an effect, walk or hold an item clean up in OnExit.
 */
#include "game/quests/givers/old_chicken_states.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/player/knockout_manager.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/old_chicken_decorator.h"

namespace {

struct OldChickenAnimHash {
    static constexpr NameHash Idle = "Idle"_state;
    static constexpr NameHash Sleep = "Sleep"_state;
    static constexpr NameHash Walk = "Walk"_state;
    static constexpr NameHash Attack = "Attack"_state;
    static constexpr NameHash Happy = "Happy"_state;
};

}  // namespace

void OldChickenRestState::OnUpdate() {
    if (brain->IsOutside() && Timer() >= _duration) brain->Decide();
}

void OldChickenSleepState::OnEnter() {
    _duration = Random::Range(brain->SleepDuration());
    brain->PlayAnimation(OldChickenAnimHash::Sleep);
    brain->SleepVFX().SetActive(true);
}

void OldChickenSleepState::OnExit() {
    brain->SleepVFX().SetActive(false);
}

void OldChickenIdleState::OnEnter() {
    _duration = Random::Range(brain->IdleDuration());
    brain->StopMovement();
    brain->PlayAnimation(OldChickenAnimHash::Idle);
}

void OldChickenDecisionState::OnEnter() {
    brain->StopMovement();
    if (!brain->IsOutside()) return brain->ChangeState<OldChickenIdleState>();

    const float restWeight = brain->SleepWeight() + brain->IdleWeight();
    const float draw = Random::Value() * (restWeight + brain->WanderWeight());
    // The weights lie end to end on one line. With sleep 1, idle 2 and wander 3 the draw is out of
    // 6: 0.8 means sleep, 2.5 idle and 4 wander. If all are zero, neither test passes and she
    // wanders.
    if (draw < brain->SleepWeight()) {
        brain->ChangeState<OldChickenSleepState>();
    } else if (draw < restWeight) {
        brain->ChangeState<OldChickenIdleState>();
    } else {
        brain->ChangeState<OldChickenWanderState>();
    }
}

void OldChickenWanderState::OnEnter() {
    _duration = Random::Range(brain->WanderDuration());
    const Object* point = brain->GetRandomWanderPoint();
    if (!point) return brain->Decide();
    _moving = true;
    brain->PlayAnimation(OldChickenAnimHash::Walk);
    brain->SetDestination(point->Position());
}

void OldChickenWanderState::OnUpdate() {
    if (Timer() >= _duration) {
        brain->Decide();
    } else if (_moving && brain->HasReachedDestination()) {
        // Cleared so that the idle animation is started once, not on every frame until the time
        // runs out.
        _moving = false;
        brain->PlayAnimation(OldChickenAnimHash::Idle);
    }
}

void OldChickenWanderState::OnExit() {
    brain->StopMovement();
}

void OldChickenHappyState::OnEnter() {
    brain->StopMovement();
    brain->PlayAnimation(OldChickenAnimHash::Happy);
    AfterReal(HappyDuration, [this] { brain->Decide(); });
}

void OldChickenAttackState::OnEnter() {
    brain->PlayAnimation(OldChickenAnimHash::Attack);
    brain->MoveTo(brain->PlayerPosition(), brain->AttackSpeed());
}

void OldChickenAttackState::OnUpdate() {
    // Once the peck has begun, its delayed callbacks carry the attack to its end, and chasing must
    // not restart.
    if (_attacking) return;
    if (IsPlayerInRange()) {
        Peck();
    } else {
        Chase();
    }
}

void OldChickenAttackState::OnExit() {
    brain->StopMovement();
}

bool OldChickenAttackState::IsPlayerInRange() const {
    return Distance(brain->Position(), brain->PlayerPosition()) <= brain->AttackRange();
}

void OldChickenAttackState::Chase() {
    constexpr float kTurnRate = 8, kNearestSquared = 0.01f;
    // Repeated each frame, because the player keeps moving and the destination is only a position.
    brain->MoveTo(brain->PlayerPosition(), brain->AttackSpeed());
    const Vec3 toPlayer = Flat(brain->PlayerPosition() - brain->Position());
    // Closer than 0.1 (0.01 squared), the offset is too short to give a dependable heading.
    if (LengthSquared(toPlayer) <= kNearestSquared) return;
    brain->GetObject().SetRotation(
        Slerp(brain->Rotation(), LookRotation(toPlayer), Time::Delta() * kTurnRate));
}

void OldChickenAttackState::Peck() {
    _attacking = true;
    brain->StopMovement();
    brain->PlayAnimation(OldChickenAnimHash::Attack);
    AudioManager::Ins().PlaySFX("OldChickenAttack"_sound);
    AfterReal(brain->AttackDamageDelay(), [this] {
        // Range is tested again when the blow lands, so a player who has stepped back during the
        // delay isn't hit.
        if (IsPlayerInRange()) brain->Knockout().TakeHit();
        const float rest = AttackAnimDuration - brain->AttackDamageDelay();
        // Waits out the rest of the animation: with a delay of 0.5 that is 2.367 - 0.5 = 1.867
        // seconds. The callback holds the chicken rather than this state, so it doesn't need the
        // state object to live on.
        Tween::Delay(brain, rest, [chicken = brain] { chicken->Decide(); }).OnRealTime();
    });
}

OldChickenReceiveItemState::OldChickenReceiveItemState(ItemBase& item, std::string targetId)
    : _item(item), _targetId(std::move(targetId)) {}

void OldChickenReceiveItemState::OnEnter() {
    brain->StopMovement();
    const OldChickenDecorator* decorator = brain->Decorator();
    const auto place = decorator ? decorator->GetDecoratorPosition(_targetId) : std::nullopt;
    // Without a decorator, or an entry for this id, there is nowhere to fly to, and the delivery
    // counts at once.
    if (!place) return Complete();

    SetItemInFlight(true);
    Tween::Move(WhileEntered(), _item->GetObject(), *place, TweenDuration).WithEase(Ease::InBack);
    // Same length as the move, so the item has reached its place when Complete runs.
    After(TweenDuration, [this] { Complete(); });
}

void OldChickenReceiveItemState::SetItemInFlight(bool inFlight) {
    // OnExit calls this again after Complete has given the item up, when the rental may be empty.
    if (!_item) return;
    // Or the player could snatch it back, and it would be pooled out of his hand.
    _item->SetInteractable(!inFlight);
    for (Collider* collider : _item->Colliders()) collider->SetEnabled(!inFlight);
}

void OldChickenReceiveItemState::Complete() {
    // Must come before the item is pooled, or it could be handed out again with its colliders off
    // and interaction disabled.
    SetItemInFlight(false);
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::BringToElephant, _targetId);
    if (OldChickenDecorator* decorator = brain->Decorator()) decorator->FinalizeEntry(_targetId);
    if (_item) Pool::ReturnOrDestroy(_item->GetObject());
    brain->ChangeState<OldChickenHappyState>();
}
