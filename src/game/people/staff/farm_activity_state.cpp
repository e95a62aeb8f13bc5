/*
 * Provides the steps that staff activities are built from, as coroutines: walking to a point,
 * docking onto it, turning, playing an animation and throwing a pooled item. An activity's Perform
 * awaits such steps in turn, and PerformAndLeave ends the state after the last. FarmThrowState
 * keeps the item in inHand from taking it up until the launch, so that leaving in between can give
 * it back to the pool.
 */
#include "game/people/staff/farm_activity_state.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"
#include "game/items/item_base.h"
#include "game/npc/npc_point_manager.h"

Routine FarmActivityState::PerformAndLeave() {
    co_await Perform();
    Leave();
}

void FarmActivityState::OnExit() {
    brain->Body().AnimatorController().PlayWalk(kFade);
}

Ref<Object> FarmActivityState::Point(std::string_view key) {
    return NPCPointManager::Ins().Get(key);
}

FarmActivityState::Points FarmActivityState::PointList(std::string_view key) {
    return NPCPointManager::Ins().GetList(key);
}

Ref<Object> FarmActivityState::PickPoint(Points points) {
    // With several points, the same one is not picked twice running. The list must not be empty,
    // as index 0 would be read even then.
    _lastIndex = points.size() > 1 ? DrawIndexExcept(std::ssize(points), _lastIndex) : 0;
    return points[_lastIndex];
}

// Draws until the index is neither of the two taken, so at least one other must exist or the loop
// would not end: with a count of 3 and 0 and 1 taken, only a draw of 2 gets out.
int FarmActivityState::DrawIndexExcept(int count, int taken, int alsoTaken) {
    while (true) {
        const int index = Random::Range(0, count);
        if (index != taken && index != alsoTaken) return index;
    }
}

Routine FarmActivityState::GoToPoint(Ref<Object> point) {
    brain->GoToPoint(point);
    while (brain->IsWalking()) co_await NextFrame();
}

Routine FarmActivityState::StandAt(Ref<Object> point) {
    co_await GoToPoint(point);
    if (point) brain->GetObject().SetRotation(point->Rotation());
}

Routine FarmActivityState::GoToActivityPoint(Ref<Object> point) {
    constexpr float DockEngageSqr = 0.04f;
    constexpr float kTurnSeconds = 0.2f;
    co_await GoToPoint(point);
    if (!point) co_return;
    // The limit is squared, so 0.04 means a distance of 0.2. Within it a turn is enough; from
    // further off he is slid the rest of the way.
    if (LengthSquared(point->Position() - brain->Position()) <= DockEngageSqr) {
        co_await TurnTo(*point, kTurnSeconds);
        co_return;
    }
    brain->Body().EnterDock(brain->Position());
    const float seconds = brain->DockSeconds(point->Position());
    // Not awaited, so he turns while the move below runs. Both take the same time and ease, and so
    // end together.
    TurnTo(*point, seconds).WithEase(Ease::InOutSine);
    co_await Tween::Move(WhileEntered(), brain->GetObject(), point->Position(), seconds)
        .WithEase(Ease::InOutSine);
}

Routine FarmActivityState::LookFrom(Ref<Object> point, NameHash look) {
    constexpr float RotateDuration = 0.3f;
    co_await GoToPoint(point);
    if (point) co_await TurnTo(*point, RotateDuration);
    brain->Body().PlayAnimation(look, kFade);
}

Tween FarmActivityState::TurnTo(const Object& point, float seconds) const {
    return Tween::Rotate(WhileEntered(), brain->GetObject(), point.Rotation(), seconds)
        .WithEase(Ease::OutSine);
}

// Starts the animation at once but only returns the wait, so a caller that does not await it goes
// straight on.
Seconds FarmActivityState::Play(NameHash animation, float seconds, float fade) const {
    brain->Body().PlayAnimation(animation, fade);
    return RealSeconds(seconds);
}

Seconds FarmActivityState::CompletionPause() {
    return RealSeconds(Random::Range(0.0f, 1.0f));
}

Routine FarmThrowState::Throw(NameHash animation, float launchDelay) {
    TakeInHand();
    co_await Play(animation, launchDelay);
    // Emptying inHand before the launch keeps OnExit from returning an item that is already in
    // flight.
    if (ItemBase* item = std::exchange(inHand, nullptr)) Launch(*item);
}

void FarmThrowState::TakeInHand() {
    Object* hand = plaything.handSlot;
    if (!plaything.prefab || !hand) return;
    Object& object = Pool::Rent(*plaything.prefab, hand->Position(), hand->Rotation());
    inHand = object.Find<ItemBase>();
    if (!inHand) {
        Pool::Return(object);
        return;
    }
    inHand->SetInteractable(false);
    // Kinematic, so that physics does not pull it away from the hand it is parented to.
    if (RigidBody* body = object.Find<RigidBody>()) body->SetKinematic(true);
    object.SetParent(hand);
}

void FarmThrowState::Launch(ItemBase& item) const {
    item.GetObject().SetParent(nullptr);
    if (RigidBody* body = item.Find<RigidBody>()) {
        const Object* target = Point(plaything.targetKey);
        const Vec3 direction =
            target ? Normalized(target->Position() - item.Position()) : brain->Forward();
        // Has to come before the impulse, which a kinematic body would ignore.
        body->SetKinematic(false);
        body->Stop();
        body->AddImpulse(Flat(direction) * plaything.force);
    }
    // Both delays are bound to the item's rental and not to this state, so they still run after
    // the activity has ended.
    Tween::Delay(item.WhileRented(), plaything.enableInteractDelay, [&item] {
        item.SetInteractable(true);
    }).OnRealTime();
    Tween::Delay(item.WhileRented(), plaything.returnToPoolDelay, [&item] {
        // An item that has been picked up is not taken back, since someone may be using it.
        if (!item.WasEverPickedUp()) Pool::Return(item.GetObject());
    }).OnRealTime();
}

void FarmThrowState::OnExit() {
    FarmActivityState::OnExit();
    // Null if nothing was taken up or the throw has been made; otherwise the state was left during
    // the wind-up.
    if (!inHand) return;
    // Whoever rents it next expects it loose.
    if (RigidBody* body = inHand->Find<RigidBody>()) body->SetKinematic(false);
    Pool::Return(inHand->GetObject());
}
