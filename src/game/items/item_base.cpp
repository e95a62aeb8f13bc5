/*
 * Takes an item through being enabled, interacted with, used, let go and disabled. The player's
 * interaction goes to the pickup handler if there is one and otherwise to the interact receivers;
 * a use goes to the ability receivers and then to the ability. Two tables shared by the items of a
 * run, active counts and tags by id, answer the static queries. Enabling and disabling must stay
 * paired, since they keep the count and the guidance registration in step.
 */
#include "game/items/item_base.h"

#include "engine/physics/rigid_body.h"
#include "game/core/look_helpers.h"
#include "game/core/quest_events.h"
#include "game/quests/proximity_guidance_system.h"

namespace {

// `std::less<>` lets `find` take a `string_view` without building a string.
PerRun<std::map<std::string, int, std::less<>>> _activeItemCount;
PerRun<std::map<std::string, std::vector<std::string>, std::less<>>> _tagsById;

}  // namespace

int ItemBase::GetActiveCount(std::string_view id) {
    const auto count = _activeItemCount->find(id);
    return count == _activeItemCount->end() ? 0 : count->second;
}

// An item's own id is among its tags, so an id matches itself once such an item has been created.
bool ItemBase::TagsMatch(std::string_view itemId, std::string_view targetId) {
    const auto tags = _tagsById->find(itemId);
    return !itemId.empty() && tags != _tagsById->end() &&
           std::ranges::count(tags->second, targetId) > 0;
}

void ItemBase::Describe(Fields& fields) {
    fields.Require("ItemID", ItemID);
    fields.Add("IsQuestItem", IsQuestItem);
    fields.Add("CanGiveToNPC", CanGiveToNPC);
    fields.Add("IsEatable", IsEatable);
    fields.Add("InteractionType", InteractionType);
    fields.Add("IsGoodFood", IsGoodFood);
    fields.Add("arrowOffset", arrowOffset);
    fields.Add("arrowScale", arrowScale);
    fields.Add("additionalTags", additionalTags);
    fields.Add("pickupHandler", pickupHandler);
    fields.Add("abilityRef", abilityRef);
    fields.Add("interactReceiverObjects", interactReceiverObjects);
    fields.Add("abilityReceiverObjects", abilityReceiverObjects);
    fields.Add("highlightReceiverObjects", highlightReceiverObjects);
}

void ItemBase::OnCreate() {
    _arrowTargetTags = additionalTags;
    // An item with id A and extra tags B and C answers to A, B and C, with the id in front.
    _arrowTargetTags.insert(_arrowTargetTags.begin(), ItemID);
    (*_tagsById)[ItemID] = _arrowTargetTags;

    _interactReceivers.Add(interactReceiverObjects);
    // Interact receivers are offered highlights too, so they need no second entry in
    // `highlightReceiverObjects`.
    _highlightReceivers.Add(interactReceiverObjects);
    _highlightReceivers.Add(highlightReceiverObjects);
    _abilityEventReceivers.Add(abilityReceiverObjects);

    _outline = Find<class Outline>();
    if (_outline) {
        // Saved before anything repaints the outline, as `SetOutline` goes back to this colour for
        // guidance.
        _outlineColor = _outline->color;
        _outline->SetEnabled(false);
    }
}

void ItemBase::OnEnable() {
    ++(*_activeItemCount)[ItemID];
    ProximityGuidanceSystem::Ins().Register(this);
}

void ItemBase::OnDisable() {
    // Keeps the count from falling below 0, and makes no entry for an id that has none.
    if (GetActiveCount(ItemID) > 0) --(*_activeItemCount)[ItemID];
    ProximityGuidanceSystem::Ins().Unregister(this);
    SetOutline(false, false);
    _interactable = true;
    _wasPickedUp = false;
    _abilityDisabled = false;
    _wasEverPickedUp = false;
}

void ItemBase::OnInteract(Object* hand, bool config) {
    if (!CanInteract()) return;
    // Set before the handler runs, so receivers told of the pick-up already see `IsPickedUp` as
    // true. Use in place counts as well.
    _wasPickedUp = _wasEverPickedUp = true;
    SetOutline(false, false);
    if (pickupHandler) {
        pickupHandler->OnPickup(hand, GripType::None, config, false);
    } else {
        HandleInteract();
    }
    ReportInteraction();
}

void ItemBase::OnInteract(Object* hand, GripType gripType, bool config) {
    if (!CanInteract()) return;
    SetOutline(false, false);
    if (pickupHandler) pickupHandler->OnPickup(hand, gripType, config, false);
    ReportInteraction();
}

void ItemBase::HandleInteract() {
    _interactReceivers.Tell(&IInteractReceiver::OnItemInteract);
}

void ItemBase::OnDrop() {
    if (pickupHandler) pickupHandler->OnDrop();
    // The pick-up put the outline out, so an item that is still the guidance target gets it back
    // here.
    if (IsGuidedTo()) SetOutline(true, true);
}

void ItemBase::OnThrow(Vec3 force) {
    if (pickupHandler) pickupHandler->OnThrow(force);
}

void ItemBase::OnNPCThrow(Vec3 force) {
    if (pickupHandler) pickupHandler->OnNPCThrow(force);
}

void ItemBase::ActivateAbility() {
    // Asked before the receivers are told, so a refused use causes no feedback.
    if (!IsAbilityUsable() || !abilityRef->CanActivate()) return;
    _abilityEventReceivers.Tell(&IAbilityEventReceiver::OnAbilityActivated);
    abilityRef->Activate();
}

void ItemBase::Highlight(bool state, bool isGuiding) {
    // Guidance cannot light an item that is closed to interaction, but a call to turn the
    // highlight off still goes through.
    if (state && isGuiding && !_interactable) return;
    SetOutline(state, isGuiding);
    _highlightReceivers.Tell(&IHighlightReceiver::OnHighlight, state, isGuiding);
    // When the player's own highlight ends on the guidance target, the outline returns to the
    // guidance colour instead of staying dark, unless the player is holding the item.
    if (state || isGuiding || !IsGuidedTo()) return;
    if (!ProximityGuidanceSystem::Ins().IsPlayerHolding(this)) SetOutline(true, true);
}

bool ItemBase::IsGuidedTo() const {
    return IsActiveAndEnabled() && ProximityGuidanceSystem::Ins().LockedHighlightItem() == this;
}

bool ItemBase::CanRespawn() const {
    return pickupHandler && pickupHandler->CanRespawn() && !pickupHandler->IsHeld();
}

std::span<const Ref<Collider>> ItemBase::Colliders() const {
    return pickupHandler ? pickupHandler->Cols() : std::span<const Ref<Collider>>();
}

void ItemBase::SetOutline(bool state, bool isGuiding) {
    if (!_outline) return;
    _outline->SetEnabled(state);
    _outline->SetColor(isGuiding ? _outlineColor : WorldOutlineHelper::InteractColor);
}

void ItemBase::ReportInteraction() const {
    QuestEvents::OnStepByType2Completed(QuestConditionType2::InteractItem, ItemID);
}

RigidBody* ItemHarpoonAdapter::GetHarpoonRigidbody() const {
    // Looked up at each call, and may be null, which the caller has to handle.
    return item ? item->Find<RigidBody>() : nullptr;
}
