/*
 * Moves an item between lying free, being held and being thrown. A pick-up parents it to the hand,
 * makes its body kinematic and puts its colliders on the equip layer; drop and throw both undo
 * this through `Release` and then go their own ways. A throw also opens a window during which
 * collisions are reported as thrown, ended by a timer, the next pick-up or release, or disabling.
 * `OnCreate` has to run before any of this, because it finds the body and records the layers to
 * restore.
 */
#include "game/items/item_pickup_handler.h"

#include "engine/physics/rigid_body.h"
#include "game/core/audio_manager.h"
#include "game/player/jxw_character_animation.h"

namespace {

void PlayIfSet(const std::string& sound) {
    if (!sound.empty()) AudioManager::Ins().PlaySFX(sound);
}

}  // namespace

void ItemPickupHandler::Describe(Fields& fields) {
    fields.Add("defaultGripPoint", defaultGripPoint);
    fields.Add("gripConfigurations", gripConfigurations);
    fields.Add("usePhysicsPull", usePhysicsPull);
    fields.Add("stickOnly", stickOnly);
    fields.Add("pickupDuration", pickupDuration);
    fields.Add("pickupEase", pickupEase);
    fields.Add("pickupSFX", pickupSFX, NameKind::Sound);
    fields.Add("dropSFX", dropSFX, NameKind::Sound);
    fields.Add("throwSFX", throwSFX, NameKind::Sound);
    fields.Add("useGrabAnim", useGrabAnim);
    fields.Add("thrownResetDelay", thrownResetDelay);
    fields.Add("canRespawn", canRespawn);
    fields.Add("receiverObjects", receiverObjects);
    fields.Add("looseReach", looseReach);
    fields.Add("wornReach", wornReach);
}

void ItemPickupHandler::OnCreate() {
    body = Find<RigidBody>();
    if (!body) {
        Log::Error("{} cannot be carried without a RigidBody", GetObject().Path());
        // `SetHeld` and `OnThrow` use the body without a test, so there has to be one.
        body = GetObject().Add<RigidBody>();
    }
    colliders = GetObject().FindAllInChildren<Collider>();
    // The reach volumes are taken out before the layers are recorded. They thus keep their own
    // layer, and index i means the same collider in `colliders` and `_cachedLayers`.
    std::erase(colliders, looseReach);
    std::erase(colliders, wornReach);
    for (const Collider* collider : colliders) _cachedLayers.push_back(collider->GetLayer());
    _equipLayer = Layer::Named("EquippedItem");
    _eventReceivers.Add(receiverObjects);
    _collisionReceivers.Add(receiverObjects);
}

void ItemPickupHandler::OnEnable() {
    // It went back to the pool straight from somebody's hand.
    if (isHeld && !GetObject().Parent()) SetHeld(false);
}

void ItemPickupHandler::OnPickup(Object* hand, GripType gripType, bool applyGrip, bool silent) {
    // The item may be caught in mid-flight or taken from another hand, and an old timer or glide
    // must not act on the new hold.
    StopMotions();
    _anim = hand ? hand->FindInParents<JXWCharacterAnimation>() : nullptr;
    GetObject().SetParent(hand);
    // Kinematic before the glide starts, so that physics does not work against the tween.
    SetHeld(true);
    if (applyGrip) MoveToGrip(GetGripPose(gripType));
    SetGrabPose(true);
    if (!silent) PlayIfSet(pickupSFX);
    _eventReceivers.Tell(&IItemEventReceiver::OnItemPickedUp, hand);
}

void ItemPickupHandler::OnDrop() {
    Release();
    SetGrabPose(false);
    PlayIfSet(dropSFX);
    _eventReceivers.Tell(&IItemEventReceiver::OnItemDropped);
    // Cleared after the receivers are told, so they can still reach the holder through `GetAnim`.
    _anim = nullptr;
}

void ItemPickupHandler::OnThrow(Vec3 force) {
    Release();
    // Has to follow `Release`, since an impulse does not move a kinematic body.
    body->AddImpulse(force);
    body->SetContinuous(true);
    isThrown = true;
    PlayIfSet(throwSFX);
    // With the default delay of 0.5 s, a hit 0.3 s after the throw counts as thrown and one at 0.7
    // s does not.
    _resetThrownTween = After(thrownResetDelay, [this] { CancelThrown(); });
    _eventReceivers.Tell(&IItemEventReceiver::OnItemThrown, force);
    _anim = nullptr;
}

void ItemPickupHandler::CancelThrown() {
    _resetThrownTween.Kill();
    isThrown = false;
    if (body) body->SetContinuous(false);
}

GripPose ItemPickupHandler::GetGripPose(GripType gripType) const {
    // `None` means the default grip even if an entry has that type, although `HasGrip` would find
    // such an entry.
    if (const GripConfiguration* grip = FindGrip(gripType); grip && gripType != GripType::None) {
        // An entry's ease applies even where its duration falls back: a `customDuration` of -1
        // gives `pickupDuration`, 0.3 s by default, still with `customEase` and not `pickupEase`.
        return {grip->GetLocalPosition(), grip->GetLocalRotation(),
                grip->GetDuration(pickupDuration), grip->customEase};
    }
    // With neither an entry nor a default point, the item's origin goes to the hand's.
    if (!defaultGripPoint) return {kZero, kZero, pickupDuration, pickupEase};
    return {defaultGripPoint->LocalPosition(), ToEuler(defaultGripPoint->LocalRotation()),
            pickupDuration, pickupEase};
}

void ItemPickupHandler::OnCollisionEnter(const Collision& collision) {
    // A copy: one receiver may end the window, and those after it still saw a throw.
    const bool wasThrown = isThrown;
    _collisionReceivers.Tell(&ICollisionReceiver::OnItemCollision, collision, wasThrown,
                             IsThrownByNPC());
}

const GripConfiguration* ItemPickupHandler::FindGrip(GripType gripType) const {
    // The first entry wins if a type is listed twice.
    const auto grip = std::ranges::find(gripConfigurations, gripType, &GripConfiguration::gripType);
    return grip == gripConfigurations.end() ? nullptr : &*grip;
}

void ItemPickupHandler::MoveToGrip(const GripPose& grip) {
    Object& item = GetObject();
    const Quat rotation = FromEuler(grip.rotation);
    // The target is local to the parent, so the item must already be parented to the hand. Both
    // parts run together and last equally long.
    _gripTween =
        Tween::Sequence(this)
            .Append(Tween::MoveLocal(this, item, grip.position, grip.duration).WithEase(grip.ease))
            .Join(Tween::RotateLocal(this, item, rotation, grip.duration).WithEase(grip.ease));
}

void ItemPickupHandler::StopMotions() {
    CancelThrown();
    _gripTween.Kill();
}

void ItemPickupHandler::SetHeld(bool held) {
    isHeld = held;
    body->SetKinematic(held);
    for (size_t i = 0; i < colliders.size(); ++i) {
        // A collider that is gone is skipped but keeps its slot, so the remaining ones still match
        // their recorded layers.
        if (colliders[i]) colliders[i]->GetObject().SetLayer(held ? _equipLayer : _cachedLayers[i]);
    }
    if (looseReach) looseReach->SetEnabled(!held);
    if (wornReach) wornReach->SetEnabled(held);
}

void ItemPickupHandler::Release() {
    // The glide must end before the parent goes: its target is in the hand's space, and a grip at
    // (0, 0.1, 0) would become a point beside the world's origin.
    StopMotions();
    GetObject().SetParent(nullptr);
    SetHeld(false);
}

void ItemPickupHandler::SetGrabPose(bool grabbing) const {
    if (useGrabAnim && _anim) _anim->CharacterGrab(grabbing);
}
