/*
 * Gives a visitor the item that a theft or photo step is about. On each step change the controller
 * drops its old task and, if the step's condition fits, activates a new one, which picks a
 * visitor, rents the mapped item and equips it. Despawn events pass through the controller to the
 * task, which either chooses another visitor or ends.
 */
#include "game/quests/stealing_task.h"

#include "engine/base/random.h"
#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/core/quest_instance.h"
#include "game/items/item_base.h"
#include "game/items/item_rollback_zone.h"
#include "game/npc/npc_body.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/people/visitors/visitor_spawner.h"

namespace {

/// The preferred slot if it is free, else the other hook, else the preferred one, emptied.
EquipmentSlot* MakeRoom(const VisitorBrain& visitor, EquipmentSlotType preferredType) {
    using enum EquipmentSlotType;
    EquipmentSlot* preferred = visitor.Body().GetEquipmentSlot(preferredType);
    // For a preferred slot that is neither hook, the fallback is the left one.
    EquipmentSlot* otherHook =
        visitor.Body().GetEquipmentSlot(preferredType == LeftHook ? RightHook : LeftHook);
    for (EquipmentSlot* slot : {preferred, otherHook}) {
        if (slot && !slot->IsOccupied()) return slot;
    }
    // If nothing comes off, the slot is returned as it is, and the caller's TryEquip decides the
    // outcome.
    if (ItemBase* displaced = preferred ? preferred->TryUnequip() : nullptr) PutAway(*displaced);
    return preferred;
}

}  // namespace

void StealingTaskConfig::TaskItemMapping::Describe(Fields& fields) {
    fields.Require("targetId", targetId);
    fields.Require("itemTemplate", itemTemplate);
    fields.Add("preferredSlot", preferredSlot);
}

void StealingTaskConfig::Describe(Fields& fields) {
    fields.Add("taskMappings", taskMappings);
}

const StealingTaskConfig::TaskItemMapping* StealingTaskConfig::GetMapping(
    std::string_view targetId) const {
    const auto row = std::ranges::find(taskMappings, targetId, &TaskItemMapping::targetId);
    return row == taskMappings.end() ? nullptr : &*row;
}

VisitorStealingTask::VisitorStealingTask(Asset<QuestStepSO> step, VisitorSpawner& spawner,
                                         Asset<StealingTaskConfig> config)
    : _step(step), _spawner(spawner), _config(config) {}

void VisitorStealingTask::Activate() {
    _isActive = true;
    Assign();
}

void VisitorStealingTask::Deactivate() {
    _assignedVisitor = nullptr;
    _isActive = false;
}

void VisitorStealingTask::HandleVisitorDespawned(VisitorBrain& visitor) {
    if (!_isActive || _assignedVisitor != &visitor) return;
    // A slot still occupied means the visitor left with the item, so another one gets a new copy;
    // an empty slot means it was taken, and the task ends. The slot type was recorded from this
    // same visitor's body.
    visitor.Body().GetEquipmentSlot(_assignedSlot)->IsOccupied() ? Assign() : Deactivate();
}

void VisitorStealingTask::Assign() {
    // Cleared first, so that each early return below leaves no visitor assigned, and later
    // despawns are ignored.
    _assignedVisitor = nullptr;
    VisitorBrain* visitor = PickVisitor();
    if (!visitor) return Log::Error("[StealingTask] Failed to get visitor!");

    const StealingTaskConfig::TaskItemMapping* mapping = _config->GetMapping(_step->targetId);
    ItemBase* item =
        mapping
            ? Pool::Rent(*mapping->itemTemplate, visitor->Position(), kNoRotation).Find<ItemBase>()
            : nullptr;
    // A missing mapping also ends here, as it leaves the item null; past this line the mapping can
    // be used without a check.
    if (!item) return Log::Error("[StealingTask] Failed to spawn item: {}", _step->targetId);

    EquipmentSlot* slot = MakeRoom(*visitor, mapping->preferredSlot);
    if (!slot || !slot->TryEquip(*item)) {
        // Nobody wears the item, so it goes back to the pool instead of staying in the scene.
        Pool::Return(item->GetObject());
        return;
    }
    _assignedVisitor = visitor;
    // Records the slot really used, which may be the other hook and not the preferred one.
    _assignedSlot = slot->SlotType();
    visitor->GoInteract();
}

VisitorBrain* VisitorStealingTask::PickVisitor() const {
    const std::vector<Ref<VisitorBrain>> visitors = _spawner->GetActiveVisitors();
    // With a maximum of 10, ten active visitors mean a random pick and nine mean a new spawn. The
    // empty test keeps a maximum of 0 from picking out of an empty list.
    const bool isFull = !visitors.empty() && std::ssize(visitors) == _spawner->MaxActiveVisitors();
    return isFull ? Random::Pick(visitors).Get() : _spawner->SpawnVisitor();
}

void VisitorStealingTaskController::Describe(Fields& fields) {
    fields.Require("spawner", spawner);
    fields.Require("config", config);
}

void VisitorStealingTaskController::OnEnable() {
    Listen(spawner->OnVisitorDespawned, &VisitorStealingTaskController::HandleVisitorDespawned);
    Listen(QuestEvents::OnStepChanged, &VisitorStealingTaskController::HandleStepChanged);
}

void VisitorStealingTaskController::OnDisable() {
    if (_currentTask) _currentTask->Deactivate();
}

void VisitorStealingTaskController::HandleStepChanged(QuestInstance& quest) {
    using enum QuestConditionType;
    // Cleared before the test, so a step of another kind leaves no task behind.
    _currentTask.reset();
    // Either flag is enough to start a task.
    if (quest.currentStep->conditionType.HasAny(Flags(StealItem) | TakePicture)) {
        _currentTask.emplace(quest.currentStep, *spawner, config).Activate();
    }
}

void VisitorStealingTaskController::HandleVisitorDespawned(VisitorBrain& visitor) {
    if (_currentTask) _currentTask->HandleVisitorDespawned(visitor);
}
