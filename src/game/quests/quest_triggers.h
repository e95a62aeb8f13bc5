#pragma once

#include "engine/scene/component.h"

/// Reports to the quest flow each time the player walks into this volume.
class DestinationTrigger final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("destinationName", destinationName); }
    const std::string& DestinationName() const { return destinationName; }

private:
    void OnTriggerEnter(Collider& other) override;

    std::string destinationName;
};

/// Running water: the player washes by stepping into it.
class OnTriggerWater final : public Component {
    void OnTriggerEnter(Collider& other) override;
};
