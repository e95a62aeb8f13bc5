#pragma once

#include "game/core/item_contracts.h"

/// For a part of an item to which a drop and a throw are the same.
class ReleaseReceiver : public IItemEventReceiver {
public:
    void OnItemPickedUp(Object*) override {}
    void OnItemDropped() final { OnItemReleased(); }
    void OnItemThrown(Vec3) final { OnItemReleased(); }

private:
    virtual void OnItemReleased() = 0;
};
