#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class ItemBase;

/// A bed: the hero wakes up at `spawnPoint`.
class SleepAbility final : public Component, public IInteractReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemInteract() override;

private:
    void SetSleeping(bool sleeping);

    Ref<ItemBase> item;
    Ref<Object> spawnPoint;
    bool _sleeping = false;
};
