/*
 * Handles locked doors, locks tied to quest progress, and items that wait for such a lock.
 * OpenDoorOnInteractAbility runs a timed chain from key to door to quest report. QuestLockAbility
 * makes its item usable according to the quest and step reached, and on use reports, dissolves and
 * raises OnUnlocked. LockGateAbility listens for that event and frees its own item.
 */
#include "game/quests/locks.h"

#include "engine/animation/animator.h"
#include "game/core/quest_events.h"
#include "game/items/abilities/dissolve_on_interact_ability.h"
#include "game/items/item_base.h"
#include "game/quests/doors.h"
#include "game/quests/quest_manager.h"

namespace {

void SetItemInteractable(const Component& ability, bool interactable) {
    if (ItemBase* item = ability.Find<ItemBase>()) item->SetInteractable(interactable);
}

std::string ItemIdOr(const Component& ability, const std::string& fallback) {
    const ItemBase* item = ability.Find<ItemBase>();
    return item ? item->ItemID : fallback;
}

}  // namespace

void OpenDoorOnInteractAbility::Describe(Fields& fields) {
    fields.Add("_animator", _animator);
    fields.Add("_key", _key);
    fields.Add("_lockObject", _lockObject);
    fields.Add("_door", _door);
    fields.Add("_lockAnimDuration", _lockAnimDuration);
}

void OpenDoorOnInteractAbility::OnItemInteract() {
    if (_key) _key->SetActive(true);
    if (_animator) _animator->SetTrigger("Open");
    // The lock object stays until the animation has had its time, 2.5 seconds by default; only
    // then does the door start to open.
    After(_lockAnimDuration, [this] { Release(); });
}

void OpenDoorOnInteractAbility::Release() {
    if (_lockObject) _lockObject->SetActive(false);
    if (!_door) return;
    // The id is copied into the callback now, so the later report does not depend on this
    // component or its item. Without a door nothing is reported.
    _door->OpenDoor([id = ItemIdOr(*this, "")] {
        QuestEvents::OnStepByType2Completed(QuestConditionType2::OpenLock, id);
    });
}

void QuestLockAbility::Describe(Fields& fields) {
    fields.Add("quest", quest);
    fields.Add("requiredStep", requiredStep);
    fields.Add("dissolveAbility", dissolveAbility);
}

// Opens without raising OnUnlocked; a gate learns of it by asking IsUnlocked.
void QuestLockAbility::OnCreate() {
    if (!ShouldAutoHide()) return;
    _isUnlocked = true;
    GetObject().SetActive(false);
}

void QuestLockAbility::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &QuestLockAbility::HandleQuestStarted);
    Listen(QuestEvents::OnStepChanged, &QuestLockAbility::Refresh);
    Listen(QuestEvents::OnQuestProgressLoaded, &QuestLockAbility::Refresh);
    Refresh();
}

void QuestLockAbility::HandleQuestStarted() {
    if (!ShouldAutoHide()) {
        Refresh();
        return;
    }
    _isUnlocked = true;
    // Raised while the object is still active, and after the flag is set, so that a gate's Refresh
    // finds the lock open.
    OnUnlocked();
    GetObject().SetActive(false);
}

void QuestLockAbility::Refresh() {
    SetItemInteractable(*this, HasReachedStep());
}

// A lock on the quest at index 2 is shut while quest 1 runs and open while quest 3 runs; during
// quest 2 the step decides, and a step already passed counts. A lock with no quest or step set, or
// with a quest not in the list, counts as reached so that it cannot bar the player for good.
bool QuestLockAbility::HasReachedStep() const {
    if (!quest || !requiredStep) return true;
    const QuestManager& quests = QuestManager::Ins();
    const int index = quests.IndexOf(quest);
    if (index < 0) {
        Log::Warning("The lock '{}' waits for '{}', which is not among the quests",
                     GetObject().Name(), quest->questId);
        return true;
    }
    if (index != quests.GetCurrentQuestIndex()) return index < quests.GetCurrentQuestIndex();

    const QuestInstance* running = quests.CurrentQuest();
    if (!running || running->questData != quest) return false;
    return running->IsCompleted() || running->currentStep == requiredStep ||
           std::ranges::count(running->stepHistory, requiredStep.Get(), &Asset<QuestStepSO>::Get) >
               0;
}

bool QuestLockAbility::ShouldAutoHide() const {
    const QuestManager& quests = QuestManager::Ins();
    return quests.IndexOf(quest) >= 0 && quests.IsQuestComplete(quest);
}

void QuestLockAbility::OnItemInteract() {
    if (!HasReachedStep()) return;
    _isUnlocked = true;
    // An object without an item reports under its own name.
    const std::string id = ItemIdOr(*this, GetObject().Name());
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::OpenLock, id);
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::InteractWorldObject, id);
    // Comes after the reports: if one of them moves the step on, Refresh makes the item usable
    // again, and this must have the last word.
    SetItemInteractable(*this, false);
    if (dissolveAbility) dissolveAbility->Dissolve();
    OnUnlocked();
}

void LockGateAbility::OnEnable() {
    if (linkedLock) Listen(linkedLock->OnUnlocked, &LockGateAbility::Refresh);
}

// Reads the lock's state directly, since a lock that opened in its OnCreate raised no event to
// hear.
void LockGateAbility::OnFirstFrame() {
    if (!linkedLock) Log::Warning("'{}' has no lock, so it is always usable", GetObject().Name());
    Refresh();
}

void LockGateAbility::Refresh() {
    SetItemInteractable(*this, !linkedLock || linkedLock->IsUnlocked());
}
