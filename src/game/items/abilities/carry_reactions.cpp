/*
 * Reactions of an item to being carried, worn or dipped in water. The bottle needs two conditions
 * at once, held and in water, so either event may come last and start the fill, and the end of
 * either stops it. The two scalers share the tween code of MeshScaler, but each instance has its
 * own tween and default scale. The equip lock therefore keeps them from pulling at the same mesh
 * together.
 */
#include "game/items/abilities/carry_reactions.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/quest_events.h"
#include "game/quests/quest_manager.h"

void FillBottleAbility::Describe(Fields& fields) {
    fields.Add("waterLayer", waterLayer);
    fields.Add("waterRenderer", waterRenderer);
    fields.Add("fillDuration", fillDuration);
}

void FillBottleAbility::OnItemPickedUp(Object*) {
    isHeld = true;
    // A bottle picked up while already in water gets no new trigger event, so the stored lifetime
    // is checked here.
    if (water.IsAlive()) StartFilling();
}

void FillBottleAbility::OnItemReleased() {
    isHeld = false;
    filling.Kill();
}

void FillBottleAbility::OnTriggerEnter(Collider& other) {
    if (!waterLayer.Has(other.GetLayer())) return;
    // Tied to the collider's being enabled, so water that is switched off no longer counts, even
    // without an exit event.
    water = other.WhileEnabled();
    if (isHeld) StartFilling();
}

void FillBottleAbility::StartFilling() {
    if (isFull || filling.IsActive()) return;
    // Only the missing part takes time, which keeps the rate constant across pauses: at fillAmount
    // 0.25 and a fillDuration of 2, the rest takes 1.5 seconds.
    filling = Tween::To(this, fillAmount, 1, (1 - fillAmount) * fillDuration)
                  .WithEase(Ease::Linear)
                  .OnUpdate([this] { ShowFill(); })
                  .OnComplete([this] { Finish(); });
}

void FillBottleAbility::OnTriggerExit(Collider& other) {
    if (!waterLayer.Has(other.GetLayer())) return;
    water = {};
    filling.Kill();
}

void FillBottleAbility::ShowFill() {
    if (!waterRenderer) return;
    for (Material& material : waterRenderer->EditMaterials()) material.fillAmount = fillAmount;
}

void FillBottleAbility::Finish() {
    isFull = true;
    // Any water will do, so it answers to whatever target the step names.
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    QuestEvents::OnStepByType2Completed(QuestConditionType2::FillBottleWithWater,
                                        step ? std::string_view(step->targetId) : "");
}

void MeshScaler::Describe(Fields& fields) {
    fields.Add("meshRoot", meshRoot);
    fields.Add("scaleDuration", scaleDuration);
    if (!meshRoot) meshRoot = GetObject();
}

void MeshScaler::ScaleTo(Vec3 scale, Ease ease) {
    // The old tween has to go first, or two would write the same scale.
    scaling.Kill();
    scaling = Tween::Scale(this, *meshRoot, scale, scaleDuration).WithEase(ease);
}

void MeshScaler::SnapBack() {
    scaling.Kill();
    meshRoot->SetLocalScale(defaultScale);
}

void PickupScalableAbility::Describe(Fields& fields) {
    MeshScaler::Describe(fields);
    fields.Add("pickupScale", pickupScale);
    fields.Add("pickupEase", pickupEase);
    fields.Add("throwEase", throwEase);
}

void PickupScalableAbility::OnItemPickedUp(Object*) {
    if (!isLockedByEquip) ScaleTo(pickupScale, pickupEase);
}

void PickupScalableAbility::OnItemReleased() {
    if (!isLockedByEquip) ScaleBack(throwEase);
}

void PickupScalableAbility::LockForEquip() {
    isLockedByEquip = true;
    // Stops a carry tween halfway and restores the default size, so that the scaling for the
    // wearer starts from a known scale.
    SnapBack();
}

void PickupScalableAbility::OnDisable() {
    isLockedByEquip = false;
    SnapBack();
}

void ScalableItem::Describe(Fields& fields) {
    MeshScaler::Describe(fields);
    fields.Add("equippedScale", equippedScale);
    fields.Add("scaleEase", scaleEase);
}

void ScalableItem::OnEquippedToNPC() {
    // Repeated calls stop here, so one equip locks and scales once; the unequip is guarded the
    // same way.
    if (std::exchange(isEquipped, true)) return;
    if (auto* carryScaler = Find<IEquipLockable>()) carryScaler->LockForEquip();
    ScaleTo(equippedScale, scaleEase);
}

void ScalableItem::OnUnequippedFromNPC() {
    if (!std::exchange(isEquipped, false)) return;
    if (auto* carryScaler = Find<IEquipLockable>()) carryScaler->UnlockFromEquip();
    ScaleBack(scaleEase);
}

void RestoreColliderLayerAbility::Describe(Fields& fields) {
    fields.Add("targetCollider", targetCollider);
}

void RestoreColliderLayerAbility::OnCreate() {
    if (targetCollider) ownLayer = targetCollider->GetLayer();
}

void RestoreColliderLayerAbility::OnItemPickedUp(Object*) {
    // Undoes whatever layer the pickup has put on the collider's object, using the one read at
    // creation.
    if (targetCollider) targetCollider->GetObject().SetLayer(ownLayer);
}
