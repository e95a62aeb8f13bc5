/*
 * Use-button abilities for a held item: squeezing a shape, running a list of spawn, drop and
 * pick-up steps, and throwing. The last two work through the player's interaction hub, which also
 * serves the drop and throw buttons. A step that drops the item marks the drop as its own, so that
 * OnItemReleased does not start the list over.
 */
#include "game/items/abilities/use_abilities.h"

#include "engine/render/renderer.h"
#include "engine/scene/pool.h"
#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/player/player_interaction.h"

namespace {

PlayerInteraction* Hub() {
    return ReferenceHandler::Ins().playerInteraction;
}

}  // namespace

void BlendShapeAbility::Describe(Fields& fields) {
    fields.Add("targetMesh", targetMesh);
    fields.Add("blendShapeIndex", blendShapeIndex);
    fields.Add("targetValue", targetValue);
    fields.Add("resetValue", resetValue);
    fields.Add("squeezeDuration", squeezeDuration);
    fields.Add("releaseDuration", releaseDuration);
}

void BlendShapeAbility::Activate() {
    if (!targetMesh) return;
    _tween.Kill();
    _tween =
        Tween::Sequence(WhileEnabled())
            .Append(targetMesh->BlendShapeTo(this, blendShapeIndex, targetValue, squeezeDuration))
            .Append(targetMesh->BlendShapeTo(this, blendShapeIndex, resetValue, releaseDuration));
}

void ActivateStep::Describe(Fields& fields) {
    fields.Add("spawnPrefab", spawnPrefab);
    fields.Add("dropCurrentItem", dropCurrentItem);
    fields.Add("pickupSpawnedItem", pickupSpawnedItem);
    fields.Add("spawnOffset", spawnOffset);
}

void SpawnItemOnActivateAbility::Activate() {
    if (!CanActivate()) return;
    // The step is spent before it runs. With 2 steps, the second use leaves _currentStep at 2, and
    // CanActivate is false until something resets it.
    const ActivateStep& step = steps[_currentStep++];
    ItemBase* spawned = nullptr;
    if (step.spawnPrefab) {
        spawned = Pool::Rent(*step.spawnPrefab, Position() + step.spawnOffset, kNoRotation)
                      .Find<ItemBase>();
    }

    PlayerInteraction* hub = Hub();
    if (!hub) return;
    if (step.dropCurrentItem) {
        // Raised just for this call: a release reported during it keeps the place in the list,
        // while any other sets it to 0.
        _isInternalDrop = true;
        hub->OnDropButton();
        _isInternalDrop = false;
    }
    // Picking up comes after the drop, so the old item is let go before the new one is taken.
    if (step.pickupSpawnedItem) hub->PickupItem(spawned);
}

void SpawnItemOnActivateAbility::OnItemReleased() {
    if (!_isInternalDrop) _currentStep = 0;
}

void ThrowAbility::Activate() {
    if (PlayerInteraction* hub = Hub()) hub->OnThrowButton();
}

bool ThrowAbility::CanActivate() const {
    return Hub() != nullptr;
}
