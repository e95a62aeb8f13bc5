#pragma once

#include "engine/scene/component.h"
#include "game/items/abilities/release_receiver.h"

class Renderer;

/// Fills while it is held in water, and keeps what it has. Once full it stays so for good.
class FillBottleAbility final : public Component, public ReleaseReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemPickedUp(Object*) override;

private:
    void OnCreate() override { ShowFill(); }
    void OnDisable() override { water = {}; }
    void OnItemReleased() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void StartFilling();
    void ShowFill();
    void Finish();

    LayerMask waterLayer;
    Ref<Renderer> waterRenderer;
    float fillDuration = 2;

    /// Of the volume that it is in, for a bottle that is picked up there.
    Lifetime water;
    bool isHeld = false;
    bool isFull = false;
    float fillAmount = 0;
    Tween filling;
};

/// Base of those that tween an item's mesh to another size and back.
class MeshScaler : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ScaleTo(Vec3 scale, Ease ease);
    void ScaleBack(Ease ease) { ScaleTo(defaultScale, ease); }
    void SnapBack();

private:
    void OnCreate() override { defaultScale = meshRoot->LocalScale(); }

    Ref<Object> meshRoot;
    float scaleDuration = 0.3f;
    Vec3 defaultScale = kOne;
    Tween scaling;
};

/// Shrinks what would be too big for the hero's paw.
class PickupScalableAbility final : public MeshScaler,
                                    public ReleaseReceiver,
                                    public IEquipLockable {
public:
    void Describe(Fields& fields) override;
    void OnItemPickedUp(Object*) override;
    void LockForEquip() override;
    void UnlockFromEquip() override { isLockedByEquip = false; }

private:
    void OnDisable() override;
    void OnItemReleased() override;

    Vec3 pickupScale{0.5f};
    Ease pickupEase = Ease::OutBack;
    Ease throwEase = Ease::InBack;
    bool isLockedByEquip = false;
};

/// Fits an item to the person who wears it.
class ScalableItem final : public MeshScaler, public IWearable {
public:
    void Describe(Fields& fields) override;
    void OnEquippedToNPC() override;
    void OnUnequippedFromNPC() override;

private:
    Vec3 equippedScale = kOne;
    Ease scaleEase = Ease::OutBack;
    bool isEquipped = false;
};

/// Keeps one collider on its own layer while the rest of the item is carried.
class RestoreColliderLayerAbility final : public Component, public IItemEventReceiver {
public:
    void Describe(Fields& fields) override;
    void OnItemPickedUp(Object*) override;
    void OnItemDropped() override {}
    void OnItemThrown(Vec3) override {}

private:
    void OnCreate() override;

    Ref<Collider> targetCollider;
    Layer ownLayer;
};
