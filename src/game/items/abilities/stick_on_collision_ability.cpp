/*
 * Makes a thrown item stop in what it hits. A throw forgets any earlier landing and aims the tip;
 * the first allowed contact then freezes the body, places the tip and plays the sound for that
 * layer. stuckRental is both the stuck flag and the record of the rental in which it happened, and
 * the despawn timer runs beside it, so Forget clears the two together.
 */
#include "game/items/abilities/stick_on_collision_ability.h"

#include "engine/physics/collision.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/items/item_pickup_handler.h"

void StickOnCollisionAbility::LayerSFXEntry::Describe(Fields& fields) {
    fields.Require("layerName", layerName);
    fields.Add("sfxKey", sfxKey, NameKind::Sound);
}

void StickOnCollisionAbility::Describe(Fields& fields) {
    fields.Add("tipPoint", tipPoint);
    fields.Add("stickDepth", stickDepth);
    fields.Add("stickableLayers", stickableLayers);
    fields.Add("ragdollLayerName", ragdollLayerName);
    fields.Add("ragdollDespawnDelay", ragdollDespawnDelay);
    fields.Add("defaultHitSFX", defaultHitSFX, NameKind::Sound);
    fields.Add("layerSFXOverrides", layerSFXOverrides);
    fields.AddOrFind("body", body);
}

void StickOnCollisionAbility::OnEnable() {
    // A rental that has ended means the item went back to the pool still frozen, so it is made
    // loose for its next use. If it was merely disabled and enabled again, the rental is alive and
    // it stays stuck.
    const bool wasPooledWhileStuck = stuckRental && !stuckRental->IsAlive();
    if (wasPooledWhileStuck) ResetState();
}

void StickOnCollisionAbility::OnItemThrown(Vec3 force) {
    Forget();
    PointTipAlong(force);
}

void StickOnCollisionAbility::OnItemCollision(const Collision& collision, bool isThrown, bool) {
    const Layer layer = collision.OtherObject().GetLayer();
    // The stuck test keeps a second contact of the same flight from moving it again.
    if (IsStuck() || !isThrown || !stickableLayers.Has(layer)) return;

    Stick(collision);
    AudioManager::Ins().PlaySFX(HitSound(layer));
    if (auto* carry = FindInParents<ItemPickupHandler>()) carry->CancelThrown();
    if (layer == ragdollLayerName) {
        // Picking the item up in time calls Forget, which kills this timer; otherwise it would
        // vanish from the hand.
        despawn = Tween::Delay(WhileRented(), ragdollDespawnDelay, [this] { Despawn(); });
    }
}

void StickOnCollisionAbility::Stick(const Collision& collision) {
    stuckRental = WhileRented();
    body->SetKinematic(true);
    if (tipPoint) {
        PointTipAlong(-collision.normal);
        // Turning comes first because it moves the tip. Example: with a floor at height 0, a depth
        // of 0.05, the item at 0.2 and its tip at -0.3, the item rises by 0.35 to 0.55 and the tip
        // ends at 0.05.
        const Vec3 tipGoal = collision.point + collision.normal * stickDepth;
        GetObject().SetPosition(Position() + tipGoal - tipPoint->Position());
    }
    // Only something with a rigid body can carry the item along; on fixed scenery it keeps its
    // parent.
    if (collision.body) GetObject().SetParent(&collision.OtherObject());
}

void StickOnCollisionAbility::PointTipAlong(Vec3 direction) {
    if (!tipPoint) return;
    const Vec3 toTip = tipPoint->Position() - Position();
    GetObject().SetRotation(FromToRotation(Normalized(toTip), Normalized(direction)) * Rotation());
}

const std::string& StickOnCollisionAbility::HitSound(Layer layer) const {
    // If a layer is listed twice, the first entry wins.
    const auto entry = std::ranges::find(layerSFXOverrides, layer, &LayerSFXEntry::layerName);
    return entry == layerSFXOverrides.end() ? defaultHitSFX : entry->sfxKey;
}

void StickOnCollisionAbility::Despawn() {
    // One that is the scene's own has no pool to go to, and just falls out.
    ResetState();
    Pool::Return(GetObject());
}

void StickOnCollisionAbility::ResetState() {
    Forget();
    GetObject().SetParent(nullptr);
    body->SetKinematic(false);
    body->SetContinuous(false);
}

void StickOnCollisionAbility::Forget() {
    stuckRental.reset();
    despawn.Kill();
}
