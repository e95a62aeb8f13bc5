#pragma once

#include "engine/scene/template.h"

class ItemBase;

/// The stand of the balloon game, which gets its gun back when that game is reset.
class GunTable final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Fetches the scene's gun from wherever it is; without one, swaps the rented gun for a new
    /// one.
    void Reset();

private:
    Asset<Template> glockPrefab;
    Ref<Object> spawnPoint;
    Ref<ItemBase> defaultInstance;
    Rental<ItemBase> rentedGun;
};
