#pragma once

#include "engine/scene/component.h"

class ArmAimController;
class ButtonHandler;
class GazePitch;
class IAbility;
class IEquipmentGuide;
class IInteractable;
class INPCReceiver;
class ItemBase;
class NPCBody;
class JXWCharacterAnimation;
class RigidBody;
class Sprite;
class UITapInteract;
class WorldSpaceBubble;
struct RayHit;

/// Owns the item in the hero's hand. In every frame it looks ahead of him for something to take or
/// someone to give to, lights that up, and sets the HUD's buttons to match; they call back here.
class PlayerInteraction final : public Component {
public:
    static inline Event<ItemBase&> OnItemPickedUp;
    /// For a throw, at the press: the item is still in the hand.
    static inline Event<ItemBase&> OnItemReleased;

    /// Whether a screen lies over the park, so that a tap or the wheel is for the screen.
    static bool IsWorldCovered();

    void Describe(Fields& fields) override;

    bool IsHoldingItem() const { return currentItem != nullptr; }
    ItemBase* CurrentItem() const { return currentItem; }
    /// What the pick-up button would act on, unless that is a worn item.
    IInteractable* HighlightedItem() const { return highlightedItem; }
    /// Whether the give button would hand what he holds to somebody, rather than put it down.
    bool WouldGive() const;
    /// Whether the mission sends him to the one that the collider is part of, and she would answer
    /// him now: with full paws, to hand her what he holds, which she would take; with empty ones,
    /// to work her, as the elephant is talked to, or a button that the arrow stands over pressed.
    bool IsSentTo(const Collider& collider) const;
    /// Whether the mission names its kind, as it names fries while he is to feed somebody fries.
    bool IsWhatTheMissionIsAbout(const ItemBase& item) const;
    /// What the one whom the collider belongs to holds or wears that the mission is about.
    const ItemBase* MissionsWornItem(const Collider& collider) const;
    /// Whether the mission has him strike the one that the collider is part of, as it has him slap
    /// the farm's hens.
    bool IsWhatTheMissionStrikes(const Collider& collider) const;
    /// Whether the mission has him punch the one that the collider is part of, as it has him punch
    /// people, or the guard, and a punch can hurt her.
    static bool IsWhomTheMissionHasHimPunch(const Collider& collider);
    /// Whether the mission has him throw at people, whoever they are.
    static bool IsSentToHitSomebodyWithAThrow();
    /// Whether taking it, when the aim dot is not on it, would be a poor guess at what he wants:
    /// he put it down in the last minute, to take something else, or what the mission points at
    /// lies loose ahead of him, only out of reach. Never what the mission is about.
    bool IsNoGuess(const ItemBase& item) const;
    /// What a tap on the screen meets; the nearest of it that can be clicked is clicked.
    LayerMask TapLayers() const { return interactLayer | npcLayer; }

    /// Nothing happens with a full hand, or to an item that refuses. One that cannot be carried is
    /// used in place.
    void PickupItem(ItemBase* item);
    void OnPickUpButton();
    void OnDropButton();
    /// `callback` runs after the release, if it comes to that.
    void OnThrowButton(std::function<void()> callback = nullptr);
    /// With nobody to give to, it drops.
    void OnGiveButton();
    void OnUseButton();
    void OnAttackButton();

    void UIUpdatePickup(bool holding);
    void HideInteractUI();
    void ShowLockBubble(Object& target, int requiredQuestIndex);

private:
    enum class Offer { Take, Give };

    void OnFirstFrame() override;
    void OnUpdate() override;

    // Acting.
    void ReleaseThrow();
    void PassThroughBars(const ItemBase& item);
    Vec3 ThrowTarget() const;
    /// Where the aim, which has met the capsule that somebody walks in, meets her limbs; else her
    /// middle at that height.
    static Vec3 OnHer(Ray aim, const RayHit& capsule);
    /// What a throw of the item pushes, when it has a mass for the push to move.
    static const RigidBody* ThrownBody(const ItemBase& item);
    /// Where somebody who walks there will be once what is thrown from the hand comes to her.
    Vec3 WhereSheWillBe(const ItemBase& item, Vec3 point) const;
    /// Which way to throw it, as hard as a throw goes, so that it comes down on what lies
    /// `toTarget` away; straight at it when that is out of its reach.
    Vec3 ThrowDirection(const ItemBase& item, Vec3 toTarget) const;
    /// The middle of the nearest of `npcLayer` a few paces in front of him, within a narrow angle
    /// of `looking` across the ground, or a wider one a pace off.
    std::optional<Vec3> SomebodyJustAhead(Vec3 looking) const;
    /// The chest of somebody a few paces off whom the aim passes within a hand's breadth of, short
    /// of `before`; or farther off, of the one on her feet whom it passes nearest within a few
    /// degrees, where nothing stands between his paw and her.
    std::optional<Vec3> SomebodyByTheDot(Ray aim, float before) const;
    /// The least angle between the aim and somebody standing with her chest there.
    static float DegreesOffHer(Ray aim, Vec3 chest);
    /// Whether something that a throw meets stands between his paw and the point.
    bool InTheWay(Vec3 point) const;
    /// The chest of the one whom the mission points at, if the aim passes within a few degrees of
    /// her across the view, and within more up and down, and nothing stands between his paw and
    /// her.
    std::optional<Vec3> WhomTheMissionPointsAt(Ray aim) const;
    /// Of the person on her feet whose limb or slot this is, or who this is.
    static std::optional<Vec3> ChestOf(const Collider& limb);
    static std::optional<Vec3> ChestOf(NPCBody& body);
    bool CanGiveToSlot(const ItemBase& item) const;
    bool CanGiveToReceiver() const;
    bool GiveToSlot(ItemBase& item);
    bool GiveToReceiver(ItemBase& item);
    bool UseOnSurface(ItemBase& item);
    void EmptyHand();
    void SetGrabPose(bool grabbing) const;

    // Looking.
    Ray LookRay() const { return {rayOrigin->Position(), rayOrigin->Forward()}; }
    /// How far the look rays along `look` reach: `rayDistance`, or on to `lookedAt` when it is
    /// what the mission points at.
    float LookReach(Ray look, std::optional<Vec3> lookedAt) const;
    /// What the gaze has turned to, if anything.
    std::optional<Vec3> LookedAt() const;
    void ScanTap() const;
    void ScanItems();
    bool OfferInteractable(LayerMask layers);
    bool OfferWornItem();
    void ScanReceivers();
    bool StillOffered(Ray look) const;
    bool StillOfferedAWornItem() const;
    bool OfferToGive(Collider& collider);
    void ClearOffer();
    /// At most one of the three is ever set.
    void SetHighlight(IInteractable* item, IEquipmentGuide* equipment, INPCReceiver* receiver);
    void ShowInteractUI(Object& target, Offer offer);

    Ref<Object> handTransform;
    Ref<Object> rayOrigin;
    /// The one that turns `rayOrigin`, if it is turned: found once, as it is asked every frame.
    Ref<GazePitch> gaze;
    float rayDistance = 3;
    float clickRayDistance = 10;
    float throwForce = 10;
    float throwDelay = 0.25f;
    float throwFallbackDistance = 20;
    float throwIgnoreDuration = 1;
    LayerMask interactLayer, ikLayer, equippedItemLayer, npcLayer, throwableLayer;
    Ref<JXWCharacterAnimation> animator;
    Ref<IAbility> meleeAttack;
    Ref<ArmAimController> armAimController;
    Asset<Sprite> pickupSprite, giveSprite;
    Ref<WorldSpaceBubble> lockBubble;

    Ref<UITapInteract> interactUI;
    Ref<ButtonHandler> attackBtn, pickupBtn, throwBtn, giveBtn, useBtn;
    Rental<ItemBase> currentItem;
    bool showsHolding = false;
    Ref<Object> currentInteractTarget;
    Offer currentOffer = Offer::Take;
    Ref<IInteractable> highlightedItem;
    Ref<INPCReceiver> highlightedNPC;
    Ref<IEquipmentGuide> highlightedEquipment;
    /// Whom the gaze last found to give to or to take a worn item from, and when.
    Ref<Collider> offeredTo;
    double offeredAt = 0;
    /// What he last put down, and when, in game time.
    Rental<ItemBase> putDown;
    double putDownAt = 0;
};
