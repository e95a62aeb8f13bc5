#include "game/player/player_interaction.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/jxw_caches.h"
#include "game/core/math_lib.h"
#include "game/core/npc_contracts.h"
#include "game/core/reference_handler.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/items/item_pickup_handler.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/player/hand_and_aim.h"
#include "game/player/jxw_character_animation.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/world_space_bubble.h"

namespace {

void SetIgnored(std::span<const Ref<Collider>> own, std::span<const Ref<Collider>> others,
                bool ignored) {
    for (Collider* collider : own) {
        for (Collider* other : others) {
            if (collider && other) collider->Ignore(*other, ignored);
        }
    }
}

}  // namespace

void PlayerInteraction::Describe(Fields& fields) {
    fields.Require("handTransform", handTransform);
    fields.Require("rayOrigin", rayOrigin);
    fields.Add("rayDistance", rayDistance);
    fields.Add("clickRayDistance", clickRayDistance);
    fields.Add("throwForce", throwForce);
    fields.Add("throwDelay", throwDelay);
    fields.Add("throwFallbackDistance", throwFallbackDistance);
    fields.Add("throwIgnoreDuration", throwIgnoreDuration);
    fields.Add("interactLayer", interactLayer);
    fields.Add("ikLayer", ikLayer);
    fields.Add("equippedItemLayer", equippedItemLayer);
    fields.Add("npcLayer", npcLayer);
    fields.Add("throwableLayer", throwableLayer);
    fields.Add("animator", animator);
    fields.Add("meleeAttack", meleeAttack);
    fields.Add("armAimController", armAimController);
    fields.Add("pickupSprite", pickupSprite);
    fields.Add("giveSprite", giveSprite);
    fields.Add("lockBubble", lockBubble);
}

void PlayerInteraction::OnFirstFrame() {
    gaze = rayOrigin->Find<GazePitch>();
    const UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    attackBtn = hud.AttackBtn();
    pickupBtn = hud.PickupBtn();
    throwBtn = hud.ThrowBtn();
    giveBtn = hud.GiveBtn();
    useBtn = hud.UseBtn();
    interactUI = hud.UITapInteract();

    attackBtn->AddPointerDownAction(this, &PlayerInteraction::OnAttackButton);
    pickupBtn->AddPointerDownAction(this, &PlayerInteraction::OnPickUpButton);
    giveBtn->AddPointerDownAction(this, &PlayerInteraction::OnGiveButton);
    throwBtn->AddPointerDownAction(this, [this] { OnThrowButton(); });
    useBtn->AddPointerDownAction(this, &PlayerInteraction::OnUseButton);
    UIUpdatePickup(IsHoldingItem());
    HideInteractUI();
}

void PlayerInteraction::OnUpdate() {
    ScanTap();
    if (currentItem) {
        ScanReceivers();
        useBtn->SetInteractable(currentItem->IsAbilityUsable() &&
                                currentItem->Ability()->CanActivate());
        return;
    }
    if (showsHolding) {
        // The item was destroyed, or went back to the pool, from his very hand.
        SetGrabPose(false);
        EmptyHand();
    }
    ScanItems();
}

void PlayerInteraction::PickupItem(ItemBase* item) {
    if (!item || currentItem || !item->CanInteract()) return;
    if (!item->IsPickable()) return item->OnInteract(nullptr, true);

    SetGrabPose(true);
    currentItem = item;
    item->OnInteract(handTransform, true);
    UIUpdatePickup(true);
    AudioManager::Ins().PlaySFX("PickUp"_sound);
    if (armAimController) armAimController->SetHoldingItem(true);
    OnItemPickedUp(*item);
}

void PlayerInteraction::OnPickUpButton() {
    HideInteractUI();
    if (currentItem) return;

    if (highlightedEquipment && highlightedEquipment->HasEquippedItem()) {
        if (ItemBase* taken = highlightedEquipment->UnequipItem()) {
            PickupItem(taken);
            SetHighlight(nullptr, nullptr, nullptr);
        }
    } else if (IInteractable* target = highlightedItem) {
        SetHighlight(nullptr, nullptr, nullptr);
        auto* item = dynamic_cast<ItemBase*>(target);
        if (!item) return target->OnInteract(nullptr, false);
        if (item->IsPickable()) return PickupItem(item);
        item->OnInteract(nullptr, true);
        AudioManager::Ins().PlaySFX("ButtonTap"_sound);
    }
}

void PlayerInteraction::OnDropButton() {
    ItemBase* item = currentItem;
    if (!item) return;
    SetGrabPose(false);
    item->OnDrop();
    EmptyHand();
    AudioManager::Ins().PlaySFX("Drop"_sound);
    putDown = item;
    putDownAt = Time::Now();
    OnItemReleased(*item);
}

void PlayerInteraction::OnThrowButton(std::function<void()> callback) {
    if (!currentItem) return;
    AfterReal(throwDelay, [this, item = currentItem, callback = std::move(callback)] {
        if (!item || item.Get() != currentItem.Get()) return;
        ReleaseThrow();
        if (callback) callback();
    });
    if (animator) animator->CharacterThrow();
    OnItemReleased(*currentItem);
}

void PlayerInteraction::ReleaseThrow() {
    ItemBase& item = *currentItem;
    EmptyHand();
    PassThroughBars(item);
    const Vec3 target = WhereSheWillBe(item, ThrowTarget());
    item.OnThrow(ThrowDirection(item, target - handTransform->Position()) * throwForce);
}

const RigidBody* PlayerInteraction::ThrownBody(const ItemBase& item) {
    const ItemPickupHandler* handler = item.PickupHandler();
    const RigidBody* body = handler ? handler->Rb() : nullptr;
    return body && body->Mass() > 0 ? body : nullptr;
}

Vec3 PlayerInteraction::WhereSheWillBe(const ItemBase& item, Vec3 point) const {
    // A visitor who walks across the view walks on while the throw flies: a rock thrown at one
    // eight paces off came down behind her.
    constexpr float kOnHer = 0.5f;
    constexpr size_t kMostNear = 8;
    Collider* found[kMostNear];
    const NavMeshAgent* walker = nullptr;
    for (const Collider* collider :
         Physics::Overlap(found, Solid::Sphere(point, kOnHer), npcLayer, Triggers::Ignore)) {
        if ((walker = collider->FindInParents<NavMeshAgent>())) break;
    }
    const RigidBody* body = ThrownBody(item);
    if (!walker || !body) return point;
    const Vec3 pace = Flat(walker->Velocity());
    const Vec3 hand = handTransform->Position();
    const float speed = throwForce / body->Mass();
    Vec3 there = point;
    // Twice, as the time of flight depends on how far off she will be.
    for (int pass = 0; pass < 2; ++pass) {
        const float across = speed * Length(Flat(ThrowDirection(item, there - hand)));
        if (across <= 0) return point;
        there = point + pace * (Length(Flat(there - hand)) / across);
    }
    return there;
}

Vec3 PlayerInteraction::ThrowDirection(const ItemBase& item, Vec3 toTarget) const {
    // Thrown straight at the aim dot, it fell a metre under it ten metres off, and met the ground
    // at twelve: players saw every long throw land short. It rises by as much as it falls on the
    // way, on the lower of the two arcs that pass through the dot.
    const Vec3 straight = Normalized(toTarget);
    const RigidBody* body = ThrownBody(item);
    const float across = Length(Flat(toTarget));
    if (!body || !body->Settings().useGravity || across < 0.01f) return straight;
    const float speed = throwForce / body->Mass();
    const float fall = -Physics::kGravity.y;
    const float speed2 = speed * speed;
    const float discriminant =
        speed2 * speed2 - fall * (fall * across * across + 2 * toTarget.y * speed2);
    if (discriminant < 0) return straight;
    const float slope = (speed2 - std::sqrt(discriminant)) / (fall * across);
    return Normalized(Flat(toTarget) / across + kUp * slope);
}

void PlayerInteraction::PassThroughBars(const ItemBase& item) {
    const ReferenceHandler* references = ReferenceHandler::InsIfAny();
    if (!references) return;
    const std::vector own(item.Colliders().begin(), item.Colliders().end());
    SetIgnored(own, references->ThrowIgnoreColliders, true);
    After(throwIgnoreDuration,
          [own, bars = references->ThrowIgnoreColliders] { SetIgnored(own, bars, false); });
}

Vec3 PlayerInteraction::ThrowTarget() const {
    constexpr float kRange = 100;
    constexpr float kTooClose = 1;
    constexpr float kPastTooClose = 5;

    const Ray aim = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
    const auto hit = Physics::Raycast(aim, kRange, throwableLayer, Triggers::Ignore);
    const bool onSomebody = hit && npcLayer.Has(hit->collider->GetObject().GetLayer());
    if (!onSomebody) {
        if (const std::optional<Vec3> sent = WhomTheMissionPointsAt(aim)) return *sent;
        if (const std::optional<Vec3> near = SomebodyJustAhead(Flat(aim.direction))) return *near;
        if (const std::optional<Vec3> by = SomebodyByTheDot(aim, hit ? hit->distance : kRange)) {
            return *by;
        }
    }
    if (!hit) return aim.At(throwFallbackDistance);
    if (hit->distance < kTooClose) return aim.At(kPastTooClose);
    return onSomebody ? OnHer(aim, *hit) : hit->point;
}

Vec3 PlayerInteraction::OnHer(Ray aim, const RayHit& capsule) {
    // The capsule stands a hand's breadth out from her face and sides: thrown at where the aim met
    // it, poop from a pace off rose past a visitor's face and over his head, and did not count.
    constexpr float kThroughHer = 1;
    constexpr size_t kMostHits = 16;
    const NPCBody* body = capsule.collider->FindInParents<NPCBody>();
    if (!body) return capsule.point;
    RayHit hits[kMostHits];
    for (const RayHit& limb : Physics::RaycastAll(hits, {capsule.point, aim.direction}, kThroughHer,
                                                  LayerMask::All(), Triggers::Ignore)) {
        // Her own limb, which feels the throw, and not her glasses or her hat.
        const NPCBodyPart* part = JXWCaches::GetNPCBodyPart(*limb.collider);
        if (part && &part->GetNPCBody() == body) return limb.point;
    }
    // Between her limbs, through her middle, no higher than her shoulders.
    constexpr float kOverHerShoulders = 0.3f;
    const Bounds around = capsule.collider->WorldBounds();
    const Vec3 middle = around.Center();
    return {middle.x, std::min(capsule.point.y, around.max.y - kOverHerShoulders), middle.z};
}

std::optional<Vec3> PlayerInteraction::SomebodyByTheDot(Ray aim, float before) const {
    // A player puts the dot on somebody a few paces off, and it rests a hand's breadth beside her
    // arm: the throw went past her to what lay behind. Farther off, a thumb's slip is wider, as it
    // is an angle: players missed visitors a dozen paces off by an arm's length, and a farmer eight
    // paces off by a little more. Not so far off that a throw at a wall goes to somebody who walks
    // by it, nor at one behind him, between him and the camera.
    constexpr float kBeside = 0.35f;
    constexpr float kMostDegrees = 8;
    // Wider while the mission has him throw at people, whoever they are: a player sent to hit
    // people with the rock threw it with the dot 12 degrees beside a visitor, and it flew on past.
    constexpr float kMostDegreesSentToHit = 13;
    const float mostDegrees =
        IsSentToHitSomebodyWithAThrow() ? kMostDegreesSentToHit : kMostDegrees;
    // Metres from his paw. Nearer, the hand's breadth alone holds.
    constexpr float kSlipFrom = 5;
    constexpr float kFarthest = 20;
    constexpr size_t kMostHits = 32;
    // Enough for a crowd's limbs and slots.
    constexpr size_t kMostWide = 256;
    const float reach = std::min(before, kFarthest);
    const Vec3 hand = handTransform->Position();
    RayHit hits[kMostHits];
    for (const RayHit& hit : Physics::SphereCastAll(hits, aim, kBeside, reach, npcLayer)) {
        if (hit.distance <= 0 || Dot(hit.point - hand, aim.direction) <= 1) continue;
        // At her chest, not where the ball met her: that is on the capsule she walks in, or on a
        // wrist, and poop thrown there from four paces passed beside her.
        return ChestOf(*hit.collider).value_or(hit.point);
    }
    // Farther off, the one whom the dot passes nearest, within a few degrees of her anywhere from
    // her feet to her crown: players put the dot on the legs of somebody they threw at as often as
    // on her chest, and on the path at her feet, and the throw went to the path. So past what the
    // dot rests on, as that may be the ground she stands on, where nothing stands between his paw
    // and her. The cone is swept with a ball as wide as it is at its far end, and what the ball
    // meets is judged by where she stands, not by where it met her.
    const float slip = std::tan(Radians(mostDegrees));
    RayHit wide[kMostWide];
    std::optional<Vec3> nearest;
    float least = mostDegrees;
    // Somebody is met limb by limb, and judged by where she stands once.
    std::vector<const NPCBody*> judged;
    for (const RayHit& hit :
         Physics::SphereCastAll(wide, aim, kFarthest * slip, kFarthest, npcLayer)) {
        if (hit.distance <= 0) continue;
        NPCBody* body = hit.collider->FindInParents<NPCBody>();
        if (body) {
            if (std::ranges::count(judged, body) > 0) continue;
            judged.push_back(body);
        }
        // Not one who lies knocked down, whom nobody aims at.
        const std::optional<Vec3> middle =
            body ? ChestOf(*body) : std::optional(hit.collider->WorldBounds().Center());
        if (!middle || Distance(*middle, hand) < kSlipFrom ||
            Dot(*middle - hand, aim.direction) <= 1) {
            continue;
        }
        // Or where she walked a moment ago: the dot trails one who walks across the view, as the
        // hand that turns it follows her, and the throw went past behind her.
        constexpr float kTrailing = 0.35f;  // Seconds.
        const float off =
            body
                ? std::min(DegreesOffHer(aim, *middle),
                           DegreesOffHer(aim, *middle - Flat(body->Agent().Velocity()) * kTrailing))
                : Angle(*middle - aim.origin, aim.direction);
        if (off >= least || InTheWay(*middle)) continue;
        least = off;
        nearest = middle;
    }
    return nearest;
}

float PlayerInteraction::DegreesOffHer(Ray aim, Vec3 chest) {
    constexpr float kFeet = -1.2f;
    constexpr float kCrown = 0.5f;
    constexpr int kSpans = 6;
    float least = 180;
    for (int at = 0; at <= kSpans; ++at) {
        const Vec3 point = chest + kUp * std::lerp(kFeet, kCrown, static_cast<float>(at) / kSpans);
        least = std::min(least, Angle(point - aim.origin, aim.direction));
    }
    return least;
}

bool PlayerInteraction::InTheWay(Vec3 point) const {
    const Vec3 hand = handTransform->Position();
    const Vec3 toPoint = point - hand;
    const float length = Length(toPoint);
    return length > 0 && Physics::Raycast({hand, toPoint / length}, length,
                                          throwableLayer & ~npcLayer, Triggers::Ignore);
}

std::optional<Vec3> PlayerInteraction::WhomTheMissionPointsAt(Ray aim) const {
    // The one whom the mission outlines for him to throw at, with the dot an arm's length off her:
    // three players threw their first poop at the outlined visitor by the bars that way, and
    // missed. Judged across the view and up and down apart: with the view looking down on him by
    // the bars, players put the dot on the ground a few paces short of her, or as far below her
    // chest as beside it, and missed too; and one more with the dot a third of the way to the
    // edge of the view from a visitor by the bars. Only where nothing stands in the way.
    constexpr float kMostAcross = 22;  // Degrees.
    constexpr float kMostUpOrDown = 30;
    constexpr float kFarthest = 15;
    const IArrowTarget* marked = ProximityGuidanceSystem::Ins().LockedHighlightItem();
    Object* place = marked ? marked->ArrowTargetTransform() : nullptr;
    NPCBody* body = place ? place->Find<NPCBody>() : nullptr;
    const std::optional<Vec3> chest = body ? ChestOf(*body) : std::nullopt;
    if (!chest) return std::nullopt;
    const Vec3 fromHand = *chest - handTransform->Position();
    const Vec3 toHer = Normalized(*chest - aim.origin);
    const float upOrDown = std::abs(MathLib::Elevation(toHer) - MathLib::Elevation(aim.direction));
    if (Length(fromHand) > kFarthest || Dot(fromHand, aim.direction) <= 1 ||
        Angle(Flat(toHer), Flat(aim.direction)) > kMostAcross || upOrDown > kMostUpOrDown) {
        return std::nullopt;
    }
    return InTheWay(*chest) ? std::nullopt : chest;
}

std::optional<Vec3> PlayerInteraction::ChestOf(const Collider& limb) {
    NPCBody* body = limb.FindInParents<NPCBody>();
    return body ? ChestOf(*body) : std::nullopt;
}

std::optional<Vec3> PlayerInteraction::ChestOf(NPCBody& body) {
    // What the dot passes beside is a wrist or a slot on her, which a throw at it grazes past; her
    // hips are behind her hands.
    constexpr float kHipsToChest = 0.3f;
    if (!body.CanBeHit() || body.PuppetMaster().Muscles().empty()) return std::nullopt;
    const Muscle& hips = *body.PuppetMaster().Muscles().front();
    return hips.Body().GetObject().Position() + kUp * kHipsToChest;
}

std::optional<Vec3> PlayerInteraction::SomebodyJustAhead(Vec3 looking) const {
    // Below the middle of a view that looks level over him, or down from far back past him: one
    // who threw at a farmer a pace in front of him threw over his head. And a pace ahead to one
    // side, where the view from behind his shoulder passes beside her: the rock went past a
    // visitor there to what the dot rested on far behind her.
    constexpr float kReach = 3;
    constexpr float kMostOff = 25;  // Degrees either way of where the view looks.
    constexpr float kPaceReach = 1.8f;
    constexpr float kMostOffAPace = 40;
    // And abreast of him, while the mission has him throw at people: a player threw with a farmer
    // at his side, and the rock went to the lamp post that the dot rested on.
    constexpr float kMostOffAPaceSentToHit = 110;
    const float mostOffAPace =
        IsSentToHitSomebodyWithAThrow() ? kMostOffAPaceSentToHit : kMostOffAPace;
    const Object& own = GetObject();
    std::optional<Bounds> near =
        NearestAround(own, own.Position(), looking, kPaceReach, mostOffAPace, npcLayer);
    if (!near) near = NearestAround(own, own.Position(), looking, kReach, kMostOff, npcLayer);
    return near ? std::optional(near->Center()) : std::nullopt;
}

void PlayerInteraction::OnGiveButton() {
    ItemBase* item = currentItem;
    if (!item) return;
    if (GiveToSlot(*item) || GiveToReceiver(*item)) {
        SetGrabPose(false);
        EmptyHand();
        ClearOffer();
        AudioManager::Ins().PlaySFX("GiveItem"_sound);
        OnItemReleased(*item);
    } else if (UseOnSurface(*item)) {
        EmptyHand();
        HideInteractUI();
    } else {
        OnDropButton();
    }
}

bool PlayerInteraction::WouldGive() const {
    return currentItem && (CanGiveToSlot(*currentItem) || CanGiveToReceiver());
}

bool PlayerInteraction::CanGiveToSlot(const ItemBase& item) const {
    return highlightedEquipment && highlightedEquipment->CanEquipItem(item);
}

bool PlayerInteraction::CanGiveToReceiver() const {
    return highlightedNPC && highlightedNPC->CanReceiveItem();
}

bool PlayerInteraction::GiveToSlot(ItemBase& item) {
    return CanGiveToSlot(item) && highlightedEquipment->EquipItem(item);
}

bool PlayerInteraction::GiveToReceiver(ItemBase& item) {
    if (!CanGiveToReceiver()) return false;
    item.OnDrop();
    highlightedNPC->ReceiveItem(item);
    return true;
}

bool PlayerInteraction::UseOnSurface(ItemBase& item) {
    auto* usable = dynamic_cast<IUsable*>(&item);
    if (!usable) return false;
    const LayerMask others = ~LayerMask::Of(GetObject().GetLayer());
    const auto hit = Physics::Raycast(LookRay(), rayDistance, others, Triggers::Ignore);
    if (!hit || !usable->CanUse(*hit)) return false;
    usable->Use(*hit);
    return true;
}

void PlayerInteraction::OnUseButton() {
    if (currentItem) currentItem->ActivateAbility();
}

void PlayerInteraction::OnAttackButton() {
    if (meleeAttack) meleeAttack->Activate();
}

void PlayerInteraction::EmptyHand() {
    currentItem = nullptr;
    UIUpdatePickup(false);
    if (armAimController) armAimController->SetHoldingItem(false);
}

void PlayerInteraction::SetGrabPose(bool grabbing) const {
    if (animator) animator->CharacterGrab(grabbing);
}

void PlayerInteraction::UIUpdatePickup(bool holding) {
    showsHolding = holding;
    // Before the first frame there is no HUD to lay out.
    if (!interactUI) return;
    const bool canUse = holding && currentItem && currentItem->IsAbilityUsable();
    pickupBtn->GetObject().SetActive(!holding);
    throwBtn->SetInteractable(holding);
    giveBtn->GetObject().SetActive(holding);
    useBtn->GetObject().SetActive(canUse);
    attackBtn->GetObject().SetActive(!canUse);
    if (holding) HideInteractUI();
}

void PlayerInteraction::ShowLockBubble(Object& target, int requiredQuestIndex) {
    if (!lockBubble) return;
    lockBubble->Show(&target, fmt::format("Complete Quest {0}", requiredQuestIndex + 1));
}
