/*
 * Runs quest doors that differ only in how they open. The base shows a fake or a real lock as
 * quest steps change, and on the first frame compares the loaded quest index with its own to
 * decide whether the door begins open. OpenDoor plays the opening as tweens, while ForceOpenState
 * gets there at once. Both are left to the subclasses, and the two bolted doors also drop their
 * locks when forced.
 */
#include "game/quests/doors.h"

#include "engine/physics/rigid_body.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/quest_instance.h"

namespace {

// Shared by the tween and the forced pose, so that a bolt ends at the same angle either way.
constexpr Vec3 kTurnedBolt{0, 0, -70};

}  // namespace

void DoorControllerBase::Describe(Fields& fields) {
    fields.Add("requiredQuestIndex", requiredQuestIndex);
    fields.Add("fakeLock", fakeLock);
    fields.Add("doorLock", doorLock);
    fields.Add("quest", quest);
}

void DoorControllerBase::OnEnable() {
    Listen(QuestEvents::OnStepChanged, &DoorControllerBase::HandleStepChanged);
}

// The fake lock goes on first, so that a ForceOpenState that removes the locks has the last word.
// The comparison is strict: with requiredQuestIndex at 1, a loaded index of 1 leaves the door shut
// and 2 opens it.
void DoorControllerBase::OnFirstFrame() {
    ShowLocks(true, false);
    if (requiredQuestIndex < DataManager::Ins().LoadCurrentQuestIndex()) ForceOpenState();
}

void DoorControllerBase::HandleStepChanged(QuestInstance& running) {
    if (running.questData == quest) ShowLocks(false, true);
}

// Either lock may be left unset, so each is tested on its own.
void DoorControllerBase::ShowLocks(bool fake, bool real) {
    if (fakeLock) fakeLock->SetActive(fake);
    if (doorLock) doorLock->SetActive(real);
}

// Unsubscribing matters as much as hiding: a later step change of the same quest would otherwise
// show the real lock again.
void DoorControllerBase::RemoveLocks() {
    QuestEvents::OnStepChanged.UnsubscribeAll(WhileEnabled());
    ShowLocks(false, false);
}

void DoorController::Describe(Fields& fields) {
    DoorControllerBase::Describe(fields);
    fields.Require("door", door);
}

// The slide runs against kForward in the parent's space, whichever way the door itself faces. Its
// goal is measured from where the door stands at the call, so a call after a finished slide would
// carry it 2 further.
void DoorController::OpenDoor(Tween::Callback onComplete) {
    constexpr float kSlideDistance = 2;
    constexpr float kSlideSeconds = 2;
    Tween::MoveLocal(this, *door, door->LocalPosition() - kForward * kSlideDistance, kSlideSeconds)
        .OnComplete(std::move(onComplete));
}

void DoorController::ForceOpenState() {
    door->Parent()->SetActive(false);
}

void BoltDoorController::Describe(Fields& fields) {
    DoorControllerBase::Describe(fields);
    fields.Require("bolt", bolt);
    fields.Require("boltOpenTarget", boltOpenTarget);
    fields.Require("door", door);
    fields.Add("doorOpenLocalEuler", doorOpenLocalEuler);
    fields.Add("boltRotateDuration", boltRotateDuration);
    fields.Add("boltMoveDuration", boltMoveDuration);
    fields.Add("doorOpenDuration", doorOpenDuration);
}

// The three tweens run one after another, so the bolt is clear before the door swings; at the
// default durations that takes 0.3 + 0.3 + 0.8 = 1.4 seconds. The target's position is read when
// the sequence is built, not when the bolt starts to move.
void BoltDoorController::OpenDoor(Tween::Callback onComplete) {
    Tween::Sequence(this)
        .Append(Tween::RotateLocal(this, *bolt, FromEuler(kTurnedBolt), boltRotateDuration))
        .Append(Tween::Move(this, *bolt, boltOpenTarget->Position(), boltMoveDuration))
        .Append(Tween::RotateLocal(this, *door, doorOpenLocalEuler, doorOpenDuration))
        .OnComplete(std::move(onComplete));
}

// Sets the end values of the three tweens in OpenDoor, so a change to one must be made in the
// other.
void BoltDoorController::ForceOpenState() {
    RemoveLocks();
    bolt->SetLocalRotation(FromEuler(kTurnedBolt));
    bolt->SetPosition(boltOpenTarget->Position());
    door->SetLocalRotation(doorOpenLocalEuler);
}

void BoltDropDoorController::Describe(Fields& fields) {
    DoorControllerBase::Describe(fields);
    fields.Require("bolt", bolt);
    fields.Require("boltRigidbody", boltRigidbody);
    fields.Require("boltOpenTarget", boltOpenTarget);
    fields.Require("doorLeft", doorLeft);
    fields.Require("doorRight", doorRight);
    fields.Add("doorLeftOpenLocalEuler", doorLeftOpenLocalEuler);
    fields.Add("doorRightOpenLocalEuler", doorRightOpenLocalEuler);
    fields.Add("boltMoveDuration", boltMoveDuration);
    fields.Add("doorOpenDuration", doorOpenDuration);
}

// The bolt's body is released only after its move, so that physics does not fight the tween. Join
// swings the right wing together with the left, which makes 0.3 + 0.8 = 1.1 seconds by default.
void BoltDropDoorController::OpenDoor(Tween::Callback onComplete) {
    Tween::Sequence(this)
        .Append(Tween::Move(this, *bolt, boltOpenTarget->Position(), boltMoveDuration))
        .AppendCall([this] { boltRigidbody->SetKinematic(false); })
        .Append(Tween::RotateLocal(this, *doorLeft, doorLeftOpenLocalEuler, doorOpenDuration))
        .Join(Tween::RotateLocal(this, *doorRight, doorRightOpenLocalEuler, doorOpenDuration))
        .OnComplete(std::move(onComplete));
}

// The bolt is placed before its body is released, so it starts to fall from the target and not
// from its closed place.
void BoltDropDoorController::ForceOpenState() {
    RemoveLocks();
    bolt->SetPosition(boltOpenTarget->Position());
    boltRigidbody->SetKinematic(false);
    doorLeft->SetLocalRotation(doorLeftOpenLocalEuler);
    doorRight->SetLocalRotation(doorRightOpenLocalEuler);
}
