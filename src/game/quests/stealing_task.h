#pragma once

#include "engine/scene/template.h"
#include "game/npc/equipment_slot.h"

class QuestInstance;
class QuestStepSO;
class VisitorBrain;
class VisitorSpawner;

/// What a visitor carries for each target of a stealing or photo step, and where.
class StealingTaskConfig final : public DataAsset {
public:
    struct TaskItemMapping {
        void Describe(Fields& fields);

        std::string targetId;
        Asset<Template> itemTemplate;
        EquipmentSlotType preferredSlot = EquipmentSlotType::LeftHook;
    };

    void Describe(Fields& fields) override;
    /// The first row for that target, or null.
    const TaskItemMapping* GetMapping(std::string_view targetId) const;

private:
    std::vector<TaskItemMapping> taskMappings;
};

/// Keeps one visitor in the park who has the item of a step, until it is taken off them.
class VisitorStealingTask {
public:
    VisitorStealingTask(Asset<QuestStepSO> step, VisitorSpawner& spawner,
                        Asset<StealingTaskConfig> config);

    void Activate();
    void Deactivate();
    void HandleVisitorDespawned(VisitorBrain& visitor);

private:
    void Assign();
    VisitorBrain* PickVisitor() const;

    Asset<QuestStepSO> _step;
    Ref<VisitorSpawner> _spawner;
    Asset<StealingTaskConfig> _config;
    Ref<VisitorBrain> _assignedVisitor;
    EquipmentSlotType _assignedSlot = EquipmentSlotType::LeftHook;
    bool _isActive = false;
};

/// Starts a task at each step that asks for a theft or a photo.
class VisitorStealingTaskController final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Before the guidance, which looks for the item as soon as the step changes.
    int Order() const override { return -1; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleStepChanged(QuestInstance& quest);
    void HandleVisitorDespawned(VisitorBrain& visitor);

    Ref<VisitorSpawner> spawner;
    Asset<StealingTaskConfig> config;
    std::optional<VisitorStealingTask> _currentTask;
};
