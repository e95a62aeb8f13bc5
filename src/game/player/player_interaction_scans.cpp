#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/core/npc_contracts.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/npc/equipment_slot_guide.h"
#include "game/npc/npc_brain.h"
#include "game/people/police/security_brain.h"
#include "game/player/hand_and_aim.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/screens/touch_controls.h"
#include "game/screens/ui_tap_interact.h"
#include "game/screens/world_space_bubble.h"

class UIMissionRewardPopup;
class UIQuest;
class UIRating;
class UISetting;
class UIShowAds;

namespace {

/// The occupied slot that a ray at a worn item means.
IEquipmentGuide* FindSlotToRob(const Collider& collider, Vec3 point) {
    if (const auto* head = collider.FindInParents<VisitorHeadEquipmentSlotManager>()) {
        IEquipmentGuide* nearest = head->GetNearestEquipmentSlot(point);
        if (nearest && nearest->HasEquippedItem()) return nearest;
    }
    IEquipmentGuide* guide = collider.FindInParents<IEquipmentGuide>();
    return guide && guide->HasEquippedItem() ? guide : nullptr;
}

/// The slot at that collider that would take the item.
IEquipmentGuide* FindSlotToFill(const Collider& collider, const ItemBase& item) {
    if (const auto* head = collider.FindInParents<VisitorHeadEquipmentSlotManager>()) {
        IEquipmentGuide* fitting = head->GetSlotGuideForItem(item);
        if (fitting && fitting->CanEquipItem(item)) return fitting;
    }
    IEquipmentGuide* guide = collider.FindInParents<IEquipmentGuide>();
    return guide && guide->CanEquipItem(item) ? guide : nullptr;
}

/// The point of the ray nearest the middle of what it hit.
Vec3 AbreastOfMiddle(Ray look, Vec3 middle) {
    return look.origin + look.direction * std::max(0.0f, Dot(middle - look.origin, look.direction));
}

Vec3 AbreastOfMiddle(Ray look, const RayHit& hit) {
    return AbreastOfMiddle(look, hit.collider->WorldBounds().Center());
}

/// Of the hits that can be worked, the one whose middle the ray passes nearest, or, when the gaze
/// has turned to a point of something, the one whose middle is nearest that point. Where things
/// lie or are worn together their reach overlaps, and the one whose reach a gaze enters first is
/// often not the one that it goes to; and what lies by his feet is below the lowest that the gaze
/// tips, so that the ray only passes over it, nearer to whatever lies beside.
template <class Works>
const RayHit* FindNearestToGaze(std::span<const RayHit> hits, Ray look,
                                std::optional<Vec3> lookedAt, Works works) {
    const RayHit* nearest = nullptr;
    float nearestOffAxis = 0;
    for (const RayHit& hit : hits) {
        if (!works(hit)) continue;
        const Vec3 middle = hit.collider->WorldBounds().Center();
        const float offAxis =
            LengthSquared(middle - (lookedAt ? *lookedAt : AbreastOfMiddle(look, middle)));
        if (!nearest || offAxis < nearestOffAxis) {
            nearest = &hit;
            nearestOffAxis = offAxis;
        }
    }
    return nearest;
}

/// By insertion: it is stable, and allocates nothing.
void SortByDistanceOfObjects(std::span<RayHit> hits, Vec3 from) {
    const auto distance = [&](const RayHit& hit) {
        return LengthSquared(hit.collider->Position() - from);
    };
    for (auto next = hits.begin(); next != hits.end(); ++next) {
        const auto place =
            std::ranges::upper_bound(hits.begin(), next, distance(*next), {}, distance);
        std::rotate(place, next, next + 1);
    }
}

}  // namespace

std::optional<Vec3> PlayerInteraction::LookedAt() const {
    return gaze ? gaze->LookedAt() : std::nullopt;
}

float PlayerInteraction::LookReach(Ray look, std::optional<Vec3> lookedAt) const {
    // As far as what the mission points at, which the gaze turns to from further off: from behind
    // him, it looks nearer than it is, and players pressed E for it a pace or so short of the
    // reach of anything else.
    constexpr float kPastIt = 0.5f;
    if (!lookedAt || !gaze->LooksAtGuided()) return rayDistance;
    return std::max(rayDistance, Distance(look.origin, *lookedAt) + kPastIt);
}

bool PlayerInteraction::IsWorldCovered() {
    const UIManager& screens = UIManager::Ins();
    return screens.IsOpened<UIQuest>() || screens.IsOpened<UIShowAds>() ||
           screens.IsOpened<UISetting>() || screens.IsOpened<UIRating>() ||
           screens.IsOpened<UIMissionRewardPopup>();
}

void PlayerInteraction::ScanTap() const {
    if (!Input::PointerWentDown() || IsWorldCovered()) return;
    // Past whatever else of those layers stands in front, such as a visitor's head beside a
    // giver's bubble: the button is drawn over everything, so that is where the player tapped.
    constexpr size_t kMostHits = 32;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    RayHit buffer[kMostHits];
    for (const RayHit& hit : Physics::RaycastAll(buffer, ray, clickRayDistance, TapLayers())) {
        if (IClickable* clickable = hit.collider->FindInParents<IClickable>()) {
            clickable->OnClicked();
            return;
        }
    }
}

void PlayerInteraction::ScanItems() {
    // What the mission wants from somebody, when the gaze has turned to it, comes before what
    // lies loose on the way there; a worn item that the gaze has only just left still comes
    // before the one who wears it.
    if ((gaze && gaze->LooksAtWorn() && OfferWornItem()) || OfferInteractable(interactLayer) ||
        OfferWornItem() || StillOfferedAWornItem() || OfferInteractable(ikLayer)) {
        return;
    }
    ClearOffer();
    if (lockBubble) lockBubble->Hide();
    pickupBtn->GetObject().SetActive(true);
    pickupBtn->SetInteractable(false);
}

bool PlayerInteraction::OfferInteractable(LayerMask layers) {
    constexpr size_t kMostHits = 8;
    RayHit buffer[kMostHits];
    const std::optional<Vec3> lookedAt = LookedAt();
    // What he has just put down only when the gaze has turned to it, as it does when the aim
    // dot rests on it, and not when the gaze only passes by.
    const auto works = [&](const RayHit& hit) {
        if (!hit.OwnerObject().Find<IInteractable>()) return false;
        const ItemBase* item = hit.collider->FindInParents<ItemBase>();
        if (!item || !IsNoGuess(*item)) return true;
        constexpr float kOnIt = 0.01f;
        return lookedAt && hit.collider->WorldBounds().Grown(kOnIt).Contains(*lookedAt);
    };
    const Ray look = LookRay();
    const RayHit* hit =
        FindNearestToGaze(Physics::RaycastAll(buffer, look, LookReach(look, lookedAt), layers),
                          look, lookedAt, works);
    // What the gaze has turned to a pace behind him, whose reach his back, where the gaze starts,
    // is already in: a ray misses a volume that it starts in, and E took nothing there.
    RayHit inside;
    if (!hit && lookedAt) {
        Collider* found[kMostHits];
        for (Collider* collider : Physics::Overlap(found, Solid::Sphere(look.origin, 0), layers)) {
            const RayHit at{.collider = collider, .point = look.origin, .distance = 0};
            if (collider->WorldBounds().Contains(*lookedAt) && works(at)) {
                inside = at;
                hit = &inside;
                break;
            }
        }
    }
    IInteractable* target = hit ? hit->OwnerObject().Find<IInteractable>() : nullptr;
    if (!target) return false;

    const bool lightsButton = target->CanHightlightButton();
    SetHighlight(lightsButton || target->CanInteract() ? target : nullptr, nullptr, nullptr);
    pickupBtn->SetInteractable(lightsButton);
    if (lightsButton && dynamic_cast<ItemBase*>(target)) {
        ShowInteractUI(hit->collider->GetObject(), Offer::Take);
    } else {
        HideInteractUI();
    }
    return true;
}

bool PlayerInteraction::OfferWornItem() {
    constexpr size_t kMostHits = 8;
    RayHit buffer[kMostHits];
    const Ray look = LookRay();
    // Where the gaze passes nearest the worn thing, and not where it first enters its reach: a
    // gaze up at a hat goes through the reach of the sunglasses below it.
    const auto slotAt = [&](const RayHit& hit) {
        return FindSlotToRob(*hit.collider, AbreastOfMiddle(look, hit));
    };
    // What the mission sends him to take, of whomever the gaze meets, comes before whatever else
    // that one holds or wears: his gaze runs the way that he faces, and with a hat outlined on the
    // visitor ahead, E took the ice cream in her hand.
    const auto missionsAt = [&](const RayHit& hit) { return MissionsWornItem(*hit.collider); };
    const std::optional<Vec3> lookedAt = LookedAt();
    const std::span<const RayHit> hits =
        Physics::RaycastAll(buffer, look, LookReach(look, lookedAt), equippedItemLayer);
    const RayHit* hit = FindNearestToGaze(hits, look, lookedAt, missionsAt);
    const ItemBase* wanted = hit ? MissionsWornItem(*hit->collider) : nullptr;
    IEquipmentGuide* slot = wanted ? wanted->FindInParents<IEquipmentGuide>() : nullptr;
    Object* shownAt = wanted ? &wanted->GetObject() : nullptr;
    if (!slot) {
        hit = FindNearestToGaze(hits, look, lookedAt, slotAt);
        slot = hit ? slotAt(*hit) : nullptr;
        shownAt = hit ? &hit->collider->GetObject() : nullptr;
    }
    if (!slot) return false;

    SetHighlight(nullptr, slot, nullptr);
    pickupBtn->SetInteractable(true);
    ShowInteractUI(*shownAt, Offer::Take);
    offeredTo = *hit->collider;
    offeredAt = Time::Now();
    return true;
}

void PlayerInteraction::ScanReceivers() {
    constexpr size_t kMaxHits = 8;
    // The one whom the mission sends it to, a pace further: the caged elephant is big, and looks
    // nearer than she is; a player with the dot on her face pressed E, and the bananas went down.
    constexpr float kSentToFarther = 1;

    RayHit buffer[kMaxHits];
    const std::span<RayHit> hits =
        Physics::RaycastAll(buffer, LookRay(), rayDistance + kSentToFarther, npcLayer);
    SortByDistanceOfObjects(hits, rayOrigin->Position());
    const auto offered = [this](Collider& collider) {
        if (!OfferToGive(collider)) return false;
        offeredTo = collider;
        offeredAt = Time::Now();
        return true;
    };
    for (const RayHit& hit : hits) {
        if (hit.distance > rayDistance && !IsSentTo(*hit.collider)) continue;
        if (offered(*hit.collider)) return;
    }
    // The one whom the mission sends it to, whom his gaze has turned to and its ray misses: it
    // starts inside her when she stands a pace behind him, and it turns only so far round to her
    // when she stands behind him between him and the camera. With the old chicken at his shoulder
    // there, E put the bananas down at her feet.
    if (const std::optional<Vec3> lookedAt = LookedAt()) {
        constexpr float kOnHer = 0.05f;
        Collider* found[kMaxHits];
        for (Collider* collider :
             Physics::Overlap(found, Solid::Sphere(*lookedAt, kOnHer), npcLayer)) {
            if (IsSentTo(*collider) && offered(*collider)) return;
        }
    }
    if (!StillOffered(LookRay())) ClearOffer();
}

bool PlayerInteraction::StillOffered(Ray look) const {
    // Somebody who walks by slips off the dot for a moment as the player presses: the offer
    // outlives the gaze by about a reaction, while `look` passes close by him, so that the press
    // gives, or takes his hat, rather than dropping or doing nothing. It does not follow a turn
    // away. A third of a second was less than the time from seeing "Give" to pressing it: the
    // fries went down as the visitor that they were held out to walked on.
    constexpr double kOutlivesTheGaze = 0.55;
    constexpr float kMostMetresOff = 1;
    if (!offeredTo || !(highlightedNPC || highlightedEquipment)) return false;
    if (Time::Now() - offeredAt >= kOutlivesTheGaze) return false;
    const Bounds bounds = offeredTo->WorldBounds();
    const float ahead = Dot(bounds.Center() - look.origin, look.direction);
    const Vec3 abreast = look.At(ahead);
    const Vec3 from = rayOrigin->Position();
    return ahead > 0 && Distance(from, bounds.ClosestPoint(from)) <= rayDistance &&
           Distance(abreast, bounds.ClosestPoint(abreast)) <= kMostMetresOff;
}

bool PlayerInteraction::StillOfferedAWornItem() const {
    // From the aim dot, which is what the player sees slip: up at a hat, his gaze tips back down
    // to its own level the moment it is off what it was looking at.
    const Camera* camera = Camera::Main();
    return highlightedEquipment && camera && StillOffered(camera->ViewportPointToRay(Vec2(0.5f)));
}

bool PlayerInteraction::OfferToGive(Collider& collider) {
    const ItemBase& item = *currentItem;
    INPCReceiver* receiver = collider.FindInParents<INPCReceiver>();
    if (IEquipmentGuide* slot = FindSlotToFill(collider, item)) {
        SetHighlight(nullptr, slot, nullptr);
    } else if (receiver && !IsPartOfAPerson(item) && receiver->CanReceiveItem() &&
               receiver->WantsItem(item)) {
        SetHighlight(nullptr, nullptr, receiver);
    } else {
        return false;
    }
    ShowInteractUI(collider.GetObject(), Offer::Give);
    return true;
}

bool PlayerInteraction::IsSentTo(const Collider& collider) const {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    if (!currentItem) {
        const IArrowTarget* marked = collider.FindInParents<IArrowTarget>();
        const IInteractable* it = collider.FindInParents<IInteractable>();
        // A loose item is picked up rather than worked; a button or a lock that the arrow stands
        // over is worked as the elephant is talked to: players walked up to the tap's button,
        // beside them under the buttons on the screen, and hunted for it with the aim dot.
        const auto* item = dynamic_cast<const ItemBase*>(it);
        return step && marked &&
               std::ranges::count(marked->ArrowTargetTags(), step->targetId) > 0 && it &&
               (!item || !item->IsPickable()) && it->CanInteract();
    }
    if (IsPartOfAPerson(*currentItem)) return false;
    // Any visitor will do for a step that has him feed, dress or give to one: one who walked up to
    // a visitor with the fries pressed E as the visitor ambled on, and the fries went down.
    if (GiverSteps::HandsToAVisitor(step, *currentItem)) {
        return SlotThatTakes(collider, *currentItem).has_value();
    }
    if (!GiverSteps::WantsQuestItem(step, *currentItem)) return false;
    const INPCReceiver* receiver = collider.FindInParents<INPCReceiver>();
    return receiver && receiver->CanReceiveItem() && receiver->WantsItem(*currentItem);
}

bool PlayerInteraction::IsWhatTheMissionIsAbout(const ItemBase& item) const {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    return step && step->targetId == item.ItemID;
}

const ItemBase* PlayerInteraction::MissionsWornItem(const Collider& collider) const {
    const auto* person = collider.FindInParents<INPCInteractable>();
    if (!person) return nullptr;
    for (size_t type = 0; type < kEquipmentSlotCount; ++type) {
        const ItemBase* worn = person->GetEquippedItem(static_cast<EquipmentSlotType>(type));
        if (worn && IsWhatTheMissionIsAbout(*worn) && worn->FindInParents<IEquipmentGuide>()) {
            return worn;
        }
    }
    return nullptr;
}

bool PlayerInteraction::IsWhatTheMissionStrikes(const Collider& collider) const {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    return step && step->conditionType2.Has(QuestConditionType2::TeaseChicken) &&
           collider.FindInParents<ChickenBrain>();
}

bool PlayerInteraction::IsWhomTheMissionHasHimPunch(const Collider& collider) {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    const NPCBrain* brain = collider.FindInParents<NPCBrain>();
    if (!step || !brain || !brain->CanBeHit()) return false;
    using enum QuestConditionType;
    return step->conditionType.Has(HitSomeone) ||
           (step->conditionType.Has(HitSecurity) && dynamic_cast<const SecurityBrain*>(brain));
}

bool PlayerInteraction::IsSentToHitSomebodyWithAThrow() {
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    using enum QuestConditionType;
    return step && step->conditionType.HasAny(Flags(ThrowHitSomeone) | ThrowHitVisitor);
}

bool PlayerInteraction::IsNoGuess(const ItemBase& item) const {
    if (IsWhatTheMissionIsAbout(item)) return false;
    // For a minute: a player who had put a straw hat down by the old chicken pressed E for the tap,
    // and for the poop, some paces on, and took the hat each time.
    constexpr double kPutDownFor = 60;
    if (&item == putDown.Get() && Time::Now() < putDownAt + kPutDownFor) return true;
    // Of loose things only: a button or a lock is worked on purpose.
    if (!item.IsPickable()) return false;
    // Sent with empty paws to somebody to talk to: one who walked up to the elephant, with the
    // aim dot on her paces off, pressed E and took a banana by his feet.
    const QuestStepSO* step = QuestManager::Ins().CurrentStep();
    if (!currentItem && step && step->conditionType.Has(QuestConditionType::TalkToNPC)) {
        return true;
    }
    // E took a hat by his feet when the camera that he was sent for lay a few paces on, and an egg
    // or a watermelon by his feet while the fries or the rock that he was sent for lay elsewhere;
    // poop, then a hat, while he was sent with empty paws to the tap's button; and a watermelon by
    // a bench while the hat that he was sent to steal was on a visitor's head.
    const auto* sought =
        dynamic_cast<const ItemBase*>(ProximityGuidanceSystem::Ins().LockedHighlightItem());
    return sought && sought != &item && sought->IsActiveAndEnabled() &&
           (sought->IsPickable() || sought->CanInteract());
}

void PlayerInteraction::ClearOffer() {
    SetHighlight(nullptr, nullptr, nullptr);
    HideInteractUI();
}

void PlayerInteraction::SetHighlight(IInteractable* item, IEquipmentGuide* equipment,
                                     INPCReceiver* receiver) {
    if (IInteractable* old = std::exchange(highlightedItem, item); old != item) {
        if (old) old->Highlight(false, false);
        if (item) item->Highlight(true, false);
    }
    if (IEquipmentGuide* old = std::exchange(highlightedEquipment, equipment); old != equipment) {
        if (old) old->ShowGuide(false, false, false);
        // To a thief the slot shows no hint of where an item would go.
        if (equipment) equipment->ShowGuide(true, !IsHoldingItem(), false);
    }
    if (INPCReceiver* old = std::exchange(highlightedNPC, receiver); old != receiver) {
        if (old) old->HighlightReceiver(false);
        if (receiver) receiver->HighlightReceiver(true);
    }
}

void PlayerInteraction::ShowInteractUI(Object& target, Offer offer) {
    if (interactUI->IsActive() && currentInteractTarget == &target && currentOffer == offer) return;
    currentInteractTarget = target;
    currentOffer = offer;

    const auto action = [this, offer] { offer == Offer::Give ? OnGiveButton() : OnPickUpButton(); };
    interactUI->UpdateIcon(offer == Offer::Give ? giveSprite : pickupSprite);
    if (interactUI->IsActive()) {
        interactUI->Setup(&target, action);
    } else {
        interactUI->Show(&target, action);
    }
}

void PlayerInteraction::HideInteractUI() {
    if (interactUI && interactUI->IsActive()) interactUI->Hide();
    currentInteractTarget = nullptr;
}
