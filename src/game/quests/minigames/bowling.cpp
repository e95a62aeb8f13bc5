/*
 * Runs a bowling lane: pins that report being knocked over, and a ball return. A pin counts its
 * contacts and checks its tilt on physics steps; a fall in which the ball touched it goes out
 * through QuestEvents. A group reset stands the pins up from poses cached at creation, then
 * empties the slots and starts a coroutine that serves the active racks one by one.
 */
#include "game/quests/minigames/bowling.h"

#include "engine/physics/collision.h"
#include "engine/scene/pool.h"
#include "game/core/quest_data.h"
#include "game/core/quest_events.h"
#include "game/items/item_base.h"
#include "game/quests/minigames/feedback.h"

void BowlingPin::Describe(Fields& fields) {
    fields.Add("hitAudio", hitAudio);
    fields.Add("fallThreshold", fallThreshold);
    fields.Add("angularVelocityThreshold", angularVelocityThreshold);
    fields.Require("ballItemID", ballItemID);
}

void BowlingPin::OnCreate() {
    _rb = Find<RigidBody>();
}

void BowlingPin::CacheInitialTransform() {
    _initialPosition = GetObject().LocalPosition();
    _initialRotation = GetObject().LocalRotation();
}

// The body is stopped first, or it would carry its old motion into the restored pose.
// OnCollisionExit clamps at zero, so a late exit cannot take the cleared count below it.
void BowlingPin::ResetToInitial() {
    _isHit = false;
    _hitByBall = false;
    _collisionCount = 0;
    if (_rb) _rb->Stop();
    GetObject().SetLocalPose(_initialPosition, _initialRotation);
}

void BowlingPin::OnCollisionEnter(const Collision& collision) {
    ++_collisionCount;
    const auto* item = collision.collider.FindInParents<ItemBase>();
    if (item && item->ItemID == ballItemID) _hitByBall = true;
}

void BowlingPin::OnCollisionExit(const Collision&) {
    _collisionCount = std::max(_collisionCount - 1, 0);
}

void BowlingPin::OnPhysicsStep() {
    // Only a pin that has a contact or is turning is judged, and once fallen it is ignored until
    // the reset. One toppled without the ball plays the sound but reports nothing.
    if (_isHit || !_rb || IsAtRest() || !IsTilted()) return;
    _collisionCount = 0;
    _isHit = true;
    PlayAll(hitAudio);
    if (_hitByBall)
        QuestEvents::OnStepByType2Completed(QuestConditionType2::PlayMinigameBowling,
                                            QuestStepSO::kAnything);
}

bool BowlingPin::IsAtRest() const {
    // The threshold is compared with a squared length, so 0.01 stands for an angular speed of 0.1.
    return _collisionCount == 0 && LengthSquared(_rb->AngularVelocity()) < angularVelocityThreshold;
}

bool BowlingPin::IsTilted() const {
    // DeltaAngle goes the shorter way round, so 350 degrees counts as 10, under the default 30.
    // The turn about y is left out: a pin spun upright has not fallen.
    const Vec3 angles = ToEuler(Rotation());
    return std::max(std::abs(DeltaAngle(0, angles.x)), std::abs(DeltaAngle(0, angles.z))) >
           fallThreshold;
}

void BowlingPinHolder::OnCreate() {
    _pins = GetObject().FindAllInChildren<BowlingPin>(Inactive::Include);
    for (BowlingPin* pin : _pins) pin->CacheInitialTransform();
}

void BowlingPinHolder::Reset() {
    for (BowlingPin* pin : _pins) pin->ResetToInitial();
}

void BowlingBallSlot::Describe(Fields& fields) {
    fields.Require("parent", parent);
    fields.Require("endPoint", endPoint);
    fields.Add("defaultInstance", defaultInstance);
}

void BowlingBallSlot::SpawnBall(const Template& ballTemplate, const Object& startPoint) {
    if (defaultInstance && !defaultInstance->IsEquipped()) {
        currentBall = defaultInstance;
        currentBall->GetObject().SetPose(startPoint.Position(), startPoint.Rotation());
        currentBall->GetObject().SetActive(true);
    } else {
        Object& ball = Pool::Rent(ballTemplate, startPoint.Position(), startPoint.Rotation());
        ball.SetParent(parent);
        currentBall = ball.Find<ItemBase>();
    }
    // Impulses do not move a kinematic body, so this must come before LaunchBall.
    SetKinematic(false);
    currentBall->Find<RigidBody>()->Stop();
}

void BowlingBallSlot::LaunchBall(float forceMagnitude) {
    if (!currentBall) return;
    const Vec3 direction = Normalized(endPoint->Position() - currentBall->Position());
    currentBall->Find<RigidBody>()->AddImpulse(direction * forceMagnitude);
}

void BowlingBallSlot::DespawnBall() {
    // Checking IsEquipped first keeps a held ball out of the pool. When Pool::Return answers
    // false, the ball is frozen and hidden instead.
    if (currentBall && !currentBall->IsEquipped() && !Pool::Return(currentBall->GetObject())) {
        SetKinematic(true);
        currentBall->GetObject().SetActive(false);
    }
    currentBall = nullptr;
}

void BowlingBallSlot::SetKinematic(bool value) {
    if (currentBall) currentBall->Find<RigidBody>()->SetKinematic(value);
}

void BowlingBallHolder::Describe(Fields& fields) {
    fields.Require("ballTemplate", ballTemplate);
    fields.Require("startPoint", startPoint);
    fields.Add("arriveThreshold", arriveThreshold);
    fields.Add("forceMagnitude", forceMagnitude);
    fields.Add("spawnDelay", spawnDelay);
    fields.Add("slots", slots);
    fields.Add("buttonReset", buttonReset);
}

void BowlingBallHolder::OnCreate() {
    if (buttonReset) buttonReset->SetActive(false);
    for (BowlingBallSlot& slot : slots) {
        slot.currentBall = slot.defaultInstance;
        slot.SetKinematic(true);
        slot.parent->Add<BowlingParentActivator>().Initialize(buttonReset);
    }
}

void BowlingBallHolder::Reset() {
    // An earlier run is stopped first, or it would go on launching balls into slots emptied here.
    returning.Stop();
    for (BowlingBallSlot& slot : slots) slot.DespawnBall();
    if (IsActiveAndEnabled()) returning = Routine::Start(WhileEnabled(), ReturnBalls());
}

Routine BowlingBallHolder::ReturnBalls() {
    // The racks share one start point, so each ball is waited for before the next is spawned.
    for (BowlingBallSlot& slot : slots) {
        if (!slot.parent->IsActive()) continue;
        slot.SpawnBall(*ballTemplate, *startPoint);
        slot.LaunchBall(forceMagnitude);
        while (IsRolling(slot)) co_await NextFrame();
        co_await Seconds{spawnDelay};
    }
}

bool BowlingBallHolder::IsRolling(const BowlingBallSlot& slot) const {
    const ItemBase* ball = slot.currentBall;
    // A thrown ball ends the wait too, though it may never come near the end point.
    return ball && !ball->IsThrown() &&
           Distance(ball->Position(), slot.endPoint->Position()) > arriveThreshold;
}

void BowlingParentActivator::OnEnable() {
    if (_buttonReset) _buttonReset->SetActive(true);
}

void BowlingMinigameGroup::Describe(Fields& fields) {
    fields.Add("ballHolder", ballHolder);
    fields.Add("pinHolder", pinHolder);
}

void BowlingMinigameGroup::Reset() {
    if (pinHolder) pinHolder->Reset();
    if (ballHolder) ballHolder->Reset();
}
