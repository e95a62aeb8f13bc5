#pragma once

#include "engine/scene/component.h"

class QuestInstance;

/// Reports to the quest flow each time the player walks into this volume, and again when a step
/// begins while he stands in it: one who is already there has reached it.
class DestinationTrigger final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("destinationName", destinationName); }
    const std::string& DestinationName() const { return destinationName; }

private:
    void OnEnable() override;
    void OnDisable() override { playerColliders = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void HandleStepBegun(QuestInstance& quest);
    void Report() const;

    std::string destinationName;
    int playerColliders = 0;
};

/// Running water: the player washes by stepping into it.
class OnTriggerWater final : public Component {
    void OnTriggerEnter(Collider& other) override;
};
