#include "game/player/hand_and_aim.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/solid.h"
#include "game/core/math_lib.h"
#include "game/items/item_base.h"
#include "game/npc/equipment_slot_guide.h"
#include "game/npc/npc_body.h"
#include "game/people/police/police_brain.h"
#include "game/player/melee_attack.h"
#include "game/player/player_interaction.h"

void HandPlayer::Describe(Fields& fields) {
    fields.Require("rightHandPhysics", rightHandPhysics);
}

void ArmAimController::Describe(Fields& fields) {
    fields.Require("armRoot", armRoot);
    fields.Require("playerCamera", playerCamera);
    fields.Add("aimSpeed", aimSpeed);
    fields.Add("maxPitchUp", maxPitchUp);
    fields.Add("maxPitchDown", maxPitchDown);
    fields.Add("rotationOffset", rotationOffset);
    fields.Add("defaultAngle", defaultRotation);
}

void ArmAimController::OnAfterFrame() {
    Quat& rotation = isHoldingItem ? cachedRotation : cachedNormalRotation;
    const Quat target = isHoldingItem ? AimRotation() : defaultRotation;
    rotation = Slerp(rotation, target, Time::Delta() * aimSpeed);
    armRoot->SetLocalRotation(rotation);
}

Quat ArmAimController::AimRotation() {
    const Vec3 look = Inverse(armRoot->Parent()->Rotation()) * playerCamera->Forward();
    // Straight up or down there is no heading, and the last one stays.
    if (const Vec3 level = Normalized(Flat(look)); level != kZero) heading = level;
    const float pitch = Radians(std::clamp(MathLib::Elevation(look), -maxPitchDown, maxPitchUp));
    return LookRotation(heading * std::cos(pitch) + kUp * std::sin(pitch)) * rotationOffset;
}

void GazePitch::Describe(Fields& fields) {
    fields.Require("playerCamera", playerCamera);
    fields.Add("cameraRange", cameraRange);
    fields.Add("ownRange", ownRange);
    fields.Add("ownLevel", ownLevel);
    fields.Add("aimLayers", aimLayers);
    fields.Add("aimReach", aimReach);
    fields.Add("nearLayers", nearLayers);
    fields.Add("nearReach", nearReach);
    fields.Add("guidedReach", guidedReach);
    fields.Add("sentToReach", sentToReach);
    fields.Add("wornLayers", wornLayers);
    fields.Add("hands", hands);
    fields.Add("receiverLayers", receiverLayers);
    fields.Add("receiverSlack", receiverSlack);
    fields.Add("fists", fists);
    fields.Add("armsReach", armsReach);
}

void GazePitch::OnCreate() {
    if (hands) stroke = hands->Find<MeleeAttack>();
}

namespace {

/// Aside from straight ahead by no more than this, his gaze and his fists meet the view's middle,
/// which lies off his shoulder, but never what is beside him.
constexpr float kMostAimedYaw = 35;

/// The point as seen from the object, in its parent's frame.
Vec3 SeenFrom(const Object& object, Vec3 point) {
    return Inverse(object.Parent()->Rotation()) * (point - object.Position());
}

/// Whether empty paws could take or work something there: a loose item, a button, somebody down
/// to be dragged, or what somebody wears. Somebody who only stands there offers nothing.
bool OffersSomething(const Collider& collider) {
    if (const ItemBase* item = collider.FindInParents<ItemBase>(); item && item->IsEquipped()) {
        return true;
    }
    const RigidBody* body = collider.Body();
    const IInteractable* it =
        (body ? body->GetObject() : collider.GetObject()).Find<IInteractable>();
    return it && (it->CanInteract() || it->CanHightlightButton());
}

/// The middle of the box, at that height as far as the box goes: a ray from there toward it
/// meets it rather than slipping past its edge.
Vec3 MiddleAtHeight(const Bounds& bounds, float height) {
    const Vec3 middle = bounds.Center();
    return {middle.x, std::clamp(height, bounds.min.y, bounds.max.y), middle.z};
}

/// Degrees to the right, within `mostYaw` either way.
float YawOf(Vec3 look, float mostYaw) {
    return std::clamp(Degrees(std::atan2(look.x, look.z)), -mostYaw, mostYaw);
}

}  // namespace

// What he holds out to somebody goes there, wherever on them the view rests: the view on a
// walker's middle is easier than on her face.
std::optional<Vec3> SlotThatTakes(const Collider& collider, const ItemBase& item) {
    if (collider.FindInParents<VisitorHeadEquipmentSlotManager>()) return std::nullopt;
    const NPCBody* body = collider.FindInParents<NPCBody>();
    const auto* head =
        body ? body->GetObject().FindInChildren<VisitorHeadEquipmentSlotManager>() : nullptr;
    IEquipmentGuide* guide = head ? head->GetSlotGuideForItem(item) : nullptr;
    const auto* slot = dynamic_cast<const Component*>(guide);
    if (!slot || !guide->CanEquipItem(item)) return std::nullopt;
    return slot->GetObject().Position();
}

std::optional<Bounds> NearestAround(const Object& own, Vec3 from, Vec3 facing, float reach,
                                    float mostDegrees, LayerMask layers, float deeper,
                                    const std::function<bool(const Collider&)>& first,
                                    bool* pickedFirst) {
    constexpr size_t kMostNear = 16;
    if (reach <= 0 || LengthSquared(Flat(facing)) <= 0) return std::nullopt;
    Collider* found[kMostNear];
    std::optional<Bounds> nearest;
    bool nearestFirst = false;
    float least = reach;
    const Solid round = deeper > 0 ? Solid::Capsule(from - kUp * (deeper / 2), kNoRotation, reach,
                                                    2 * reach + deeper)
                                   : Solid::Sphere(from, reach);
    for (const Collider* collider : Physics::Overlap(found, round, layers, Triggers::Ignore)) {
        if (collider->GetObject().IsUnder(own)) continue;
        const Bounds bounds = collider->WorldBounds();
        const float distance = Distance(Flat(bounds.ClosestPoint(from)), Flat(from));
        const Vec3 way = Flat(bounds.Center() - from);
        const bool isFirst = first && first(*collider);
        if ((nearestFirst && !isFirst) || (distance >= least && isFirst == nearestFirst) ||
            distance >= reach ||
            (LengthSquared(way) > 0 && Angle(way, Flat(facing)) > mostDegrees)) {
            continue;
        }
        least = distance;
        nearest = bounds;
        nearestFirst = isFirst;
    }
    if (pickedFirst) *pickedFirst = nearestFirst;
    return nearest;
}

void GazePitch::OnAfterFrame() {
    // What lies beside him is in reach of his paws, and he may turn his head further for it: all
    // the way round for one whom he has walked past with what she asked for.
    constexpr float kMostNearYaw = 180;

    looksAtWorn = false;
    looksAtGuided = false;
    const AimedPoints aimed = FindAimedPoints();
    AimFists(aimed);
    if (aimed.offered && aimed.offeredIsSolid) return LookAt(*aimed.offered, kMostAimedYaw);
    // Each side of the level on its own, so that the gaze can turn up faster than it turns down.
    const float camera = -MathLib::Elevation(playerCamera->Forward());
    const float pitch = camera < 0 ? MathLib::Remap(0, cameraRange.x, ownLevel, ownRange.x, camera)
                                   : MathLib::Remap(0, cameraRange.y, ownLevel, ownRange.y, camera);
    const Quat tilted = AngleAxis(pitch, kRight);
    // What the mission points at, a couple of paces ahead, comes before the reach of something
    // else that the view only passes through, such as a rock by his feet.
    const NearItem near = NearPoint(tilted);
    if (near.point && near.isGuidedTo) {
        looksAtWorn = near.isWorn;
        looksAtGuided = true;
        return LookAt(*near.point, kMostNearYaw);
    }
    if (aimed.offered) return LookAt(*aimed.offered, kMostAimedYaw);
    if (near.point) return LookAt(*near.point, kMostNearYaw);
    lookedAt.reset();
    GetObject().SetLocalRotation(tilted);
}

void GazePitch::LookAt(Vec3 point, float mostYaw) {
    lookedAt = point;
    const Vec3 look = SeenFrom(GetObject(), point);
    const float pitch = std::clamp(-MathLib::Elevation(Normalized(look)), ownRange.x, ownRange.y);
    const float yaw = YawOf(look, mostYaw);
    GetObject().SetLocalRotation(AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight));
}

void GazePitch::AimFists(const AimedPoints& aimed) {
    // One who stands close beside him, a chicken at his side, is struck rather than the air or a
    // thing that the view rests on: players punched three times beside a hen that was not
    // straight ahead, and past a visitor at their side. Seen from his middle, so that one who
    // stands abreast of him, or a pace behind that, is beside him; players punched the air by a
    // visitor there again and again, and by one at their shoulder, on the camera's side of them.
    constexpr float kMostBesideYaw = 145;
    if (!fists) return;
    const Object& body = *GetObject().Parent();
    const Vec3 from = fists->Position();
    const Vec3 middle = body.Position() + kUp * (from.y - body.Position().y);
    // And one well below him, as a hen is while he stands on a crate or a rail.
    constexpr float kDeeper = 1.2f;
    // What the mission has him strike comes first, as a hen does while he is to slap the farm's
    // hens: players slapped at hens beside them and struck a sheep that stood nearer.
    const auto wanted = [&](const Collider& collider) {
        return hands && hands->IsWhatTheMissionStrikes(collider);
    };
    const auto around = [&](float reach, float mostYaw, bool* isWanted) {
        return NearestAround(GetObject().Root(), middle, body.Forward(), reach, mostYaw,
                             receiverLayers, kDeeper, wanted, isWanted);
    };
    bool nearIsWanted = false;
    std::optional<Bounds> near = around(armsReach, kMostBesideYaw, &nearIsWanted);
    // And one that it has him strike a stroke ahead of him, before anybody else close at his side:
    // with the hen hidden under him, the slap went at a farm worker beside him. Failing that, one
    // behind him too, between him and the camera, where the view shows her at his heels: a player
    // slapped four times ahead of him at a hen there, and at the air.
    constexpr float kWantedAhead = 2.2f;
    constexpr float kMostWantedYaw = 45;
    constexpr float kAllRound = 180;
    for (const auto [reach, mostYaw] :
         {std::pair{kWantedAhead, kMostWantedYaw}, std::pair{armsReach, kAllRound}}) {
        if (nearIsWanted) break;
        const std::optional<Bounds> stroke = around(reach, mostYaw, &nearIsWanted);
        if (nearIsWanted) near = stroke;
    }
    // And before anyone else, a guard who is fighting him, or whoever the mission has him punch,
    // from wherever round him within a stroke: players swung again and again at the air ahead
    // while a guard at their shoulder, or between them and the camera, beat them down, and
    // punched past a man at their side while they were to punch people.
    const float strikeReach = stroke ? stroke->AttackRange() : 0;
    const auto toBeStruck = [&](const Collider& collider) {
        return IsFightingHim(collider) || PlayerInteraction::IsWhomTheMissionHasHimPunch(collider);
    };
    bool isToBeStruck = false;
    const std::optional<Bounds> struck =
        NearestAround(GetObject().Root(), middle, body.Forward(), strikeReach, kAllRound,
                      receiverLayers, kDeeper, toBeStruck, &isToBeStruck);
    if (isToBeStruck) {
        near = struck;
        nearIsWanted = true;
    }
    const std::optional<Vec3> beside =
        near ? std::optional(MiddleAtHeight(*near, from.y)) : std::nullopt;
    // The view may meet the one beside him, on the side that faces the camera: that is no one
    // else further off. Somebody else whom the view rests on within a stroke gives way only to one
    // who is nearer and in front of his fists, and not to a hen that has come up behind his
    // shoulder; one whom the view rests on paces off, out of reach, gives way: the punch went at
    // a visitor across the plaza, past one at his side.
    constexpr float kOnTheSameOne = 0.05f;
    constexpr float kMostBesideTheAimedYaw = 100;
    constexpr float kOutOfAStroke = 2.5f;
    const auto aimedGivesWay = [&] {
        const float toAimed = Distance(Flat(*aimed.any), Flat(from));
        return near->Grown(kOnTheSameOne).Contains(*aimed.any) || toAimed > kOutOfAStroke ||
               (Distance(Flat(*beside), Flat(from)) < toAimed &&
                std::abs(YawOf(SeenFrom(*fists, *beside), 180)) <= kMostBesideTheAimedYaw);
    };
    const bool besideFirst =
        beside && (nearIsWanted || !aimed.any || !aimed.anyIsSomebody || aimedGivesWay());
    // Failing that, and while the view rests on no one, one a pace or two ahead near where the
    // view looks, as what is thrown goes to him: the aim dot passes over the heads of those close
    // by, and players struck again and again at a well that the dot rested on beside a hen. Out to
    // where his stroke reaches: a man who stood a little over two metres ahead was taken for a
    // pace off, and the punch went at the fountain beside him.
    constexpr float kMostOffTheView = 40;
    const std::optional<Bounds> ahead =
        !besideFirst && !(aimed.any && aimed.anyIsSomebody)
            ? NearestAround(GetObject().Root(), middle, playerCamera->Forward(), strikeReach,
                            kMostOffTheView, receiverLayers)
            : std::nullopt;
    const std::optional<Vec3> close = besideFirst ? beside
                                      : ahead     ? std::optional(MiddleAtHeight(*ahead, from.y))
                                                  : std::nullopt;
    float yaw = 0;
    float down = 0;
    if (close) {
        const Vec3 look = SeenFrom(*fists, *close);
        yaw = YawOf(look, 180);
        // Down at one who stands well below his fists, as a hen does while he stands on a crate
        // or a rail: the stroke went over her.
        constexpr float kWellBelow = 0.25f;
        if (look.y < -kWellBelow) down = Degrees(std::atan2(-look.y, Length(Flat(look))));
    } else if (aimed.any) {
        yaw = YawOf(SeenFrom(*fists, *aimed.any), kMostAimedYaw);
    }
    fists->SetLocalRotation(AngleAxis(yaw, kUp) * AngleAxis(down, kRight));
}

bool GazePitch::IsFightingHim(const Collider& collider) const {
    const PoliceBrain* brain = collider.FindInParents<PoliceBrain>();
    return brain && hands && brain->PlayerTarget() == &hands->GetObject() && brain->CanBeHit();
}

GazePitch::NearItem GazePitch::NearPoint(Quat rotation) const {
    if (nearReach <= 0) return {};
    const Object& hero = GetObject().Root();
    const Object& parent = *GetObject().Parent();
    const Vec3 origin = GetObject().Position();
    const Vec3 feet = parent.Position();
    const auto own = [&](const Collider& collider) { return collider.GetObject().IsUnder(hero); };

    // Further behind abreast of him, it is too far round for a glance; what he has just walked
    // past, by his side, is not. What the mission points at he turns to from wherever round him it
    // lies, close by: players walked on past the bananas that they were sent for, and pressed E
    // with them a pace or two behind, and past the fries again and again, with them three paces
    // behind him under the buttons on the screen.
    constexpr float kMostBehind = 0.45f;
    constexpr float kGuidedRoundReach = 3.2f;
    constexpr size_t kMostNear = 16;
    Collider* found[kMostNear];
    NearItem nearest;
    // What the mission points at comes before anything nearer that lies beside it, and what the
    // mission is about, such as the fries that he is to feed somebody, before anything else.
    struct Rank {
        bool notGuided = true, notNamed = true;
        float distance = 0;
        auto operator<=>(const Rank&) const = default;
    };
    Rank best{.distance = nearReach};
    // What the mission points at is for empty paws to take: with full ones, a spare of the
    // bananas that lay a few paces off took the gaze from the elephant that they were for.
    const bool emptyPaws = !hands || !hands->IsHoldingItem();
    const float reach = emptyPaws ? std::max(nearReach, guidedReach) : nearReach;
    for (Collider* collider :
         Physics::Overlap(found, Solid::Sphere(feet, reach), nearLayers, Triggers::Hit)) {
        if (own(*collider)) continue;
        // Only what lies loose: a button, a lock or a dispenser is worked on purpose, by aiming,
        // unless the mission points at it (below).
        const ItemBase* item = collider->FindInParents<ItemBase>();
        if (!item || !item->IsPickable() || item->IsEquipped()) continue;
        const Vec3 middle = collider->GetObject().Position();
        const bool guided = item->IsGuidedTo();
        if (Dot(middle - feet, parent.Forward()) < -kMostBehind &&
            !(guided && Length(Flat(middle - feet)) <= kGuidedRoundReach)) {
            continue;
        }
        const bool named = hands && hands->IsWhatTheMissionIsAbout(*item);
        if (!guided && hands && hands->IsNoGuess(*item)) continue;
        const Rank rank{!guided, !named, Length(Flat(middle - feet))};
        if (rank >= best || rank.distance > reach) continue;
        best = rank;
        nearest = {middle, guided || named};
    }
    // What somebody holds or wears, for empty paws to take.
    for (Collider* collider :
         emptyPaws&& guidedReach > 0
             ? Physics::Overlap(found, Solid::Sphere(feet, guidedReach), wornLayers, Triggers::Hit)
             : std::span<Collider*>()) {
        if (own(*collider)) continue;
        const ItemBase* item = collider->FindInParents<ItemBase>();
        if (!item || !item->IsEquipped() || !item->IsGuidedTo()) continue;
        const Vec3 middle = collider->GetObject().Position();
        if (Dot(middle - feet, parent.Forward()) < -kMostBehind) continue;
        const Rank rank{false, false, Length(Flat(middle - feet))};
        if (rank >= best || rank.distance > guidedReach) continue;
        best = rank;
        nearest = {middle, true, true};
    }
    // Whom the mission sends what he holds to, for full paws to hand it over, or what it points at
    // for empty paws to work, such as the elephant to talk to or the tap's button: one who has
    // walked up to her need not first find her with the aim dot, which is above his head, and she
    // ambles about.
    for (Collider* collider :
         hands&& sentToReach > 0
             ? Physics::Overlap(found, Solid::Sphere(feet, sentToReach),
                                emptyPaws ? nearLayers : receiverLayers, Triggers::Hit)
             : std::span<Collider*>()) {
        if (own(*collider) || !hands->IsSentTo(*collider)) continue;
        // Her middle, at the height of his gaze, which meets her there; or the mouth or the head
        // of a visitor whom he is to feed or dress.
        const Bounds bounds = collider->WorldBounds();
        const std::optional<Vec3> slot =
            emptyPaws ? std::nullopt : SlotThatTakes(*collider, *hands->CurrentItem());
        const Vec3 inside = slot ? *slot : MiddleAtHeight(bounds, origin.y);
        // Wherever round him she stands: one who ran up to the old chicken ran on past her, and E
        // put the hat down at her feet. The nearest edge, as she may be large.
        const Vec3 edge = bounds.ClosestPoint(feet);
        const Rank rank{false, false, Length(Flat(edge - feet))};
        if (rank >= best || rank.distance > sentToReach) continue;
        best = rank;
        nearest = {inside, true};
    }
    if (!nearest.point || nearest.isGuidedTo) return nearest;

    // The tilted gaze already meets something close by, which is what he is looking at. What it
    // meets paces off, such as somebody at the bars, the aim dot is not on, and does not keep
    // him from what lies at his feet.
    constexpr size_t kMostHits = 8;
    RayHit hits[kMostHits];
    const Ray gaze{origin, parent.Rotation() * rotation * kForward};
    for (const RayHit& hit : Physics::RaycastAll(hits, gaze, aimReach, aimLayers)) {
        if (!own(*hit.collider) && Length(Flat(hit.point - feet)) <= nearReach) return {};
    }
    return nearest;
}

GazePitch::AimedPoints GazePitch::FindAimedPoints() const {
    if (aimReach <= 0) return {};
    const Vec3 origin = GetObject().Position();
    const Vec3 from = playerCamera->Position();
    const Vec3 along = playerCamera->Forward();
    // From abreast of the gaze: the hero, and whatever is between him and the camera, are not
    // what he looks at.
    const float abreast = std::max(0.0f, Dot(origin - from, along));
    constexpr size_t kMostHits = 8;
    RayHit buffer[kMostHits];
    const Object& hero = GetObject().Root();
    const Ray view{from + along * abreast, along};
    // With full hands what he could take is of no matter, and the wide reach of a loose item or of
    // someone's handle would only take his gaze off whom he holds it out to.
    const bool full = receiverSlack > 0 && hands && hands->IsHoldingItem();
    const LayerMask layers = full ? receiverLayers : aimLayers;
    // A thing that the dot rests on comes before the reach round something else that the view
    // passes through on its way there.
    struct Pick {
        std::optional<Vec3> solid, entered;
        const Collider* of = nullptr;
        void Take(const RayHit& hit) {
            if (!hit.collider->IsTrigger()) {
                solid = hit.point;
                of = hit.collider;
            } else if (!entered) {
                entered = hit.point;
                of = hit.collider;
            }
        }
        std::optional<Vec3> Point() const { return solid ? solid : entered; }
    };
    Pick any, offered;
    for (const RayHit& hit : Physics::RaycastAll(buffer, view, 2 * aimReach, layers)) {
        // What he holds is his own too.
        if (hit.collider->GetObject().IsUnder(hero)) continue;
        if (Distance(hit.point, origin) > aimReach) break;
        if (!any.solid) any.Take(hit);
        if (!offered.solid && (full || OffersSomething(*hit.collider))) offered.Take(hit);
        if (any.solid && offered.solid) break;
    }
    // Whom the view passes close by, a walker whom the dot trails: what he holds goes to him, and
    // a punch, with full paws or empty, goes at him rather than at the reach round somebody that
    // the view passes through behind him.
    const Collider* nearlyOn = nullptr;
    const std::optional<Vec3> nearly = !any.solid ? NearlyAimedPoint(view, nearlyOn) : std::nullopt;
    std::optional<Vec3> given = full && !any.Point() ? nearly : std::nullopt;
    std::optional<Vec3> offeredAt = offered.Point();
    if (full) {
        const ItemBase& held = *hands->CurrentItem();
        const auto toSlot = [&](std::optional<Vec3>& point, const Collider* on) {
            if (!point || !on) return;
            if (const std::optional<Vec3> slot = SlotThatTakes(*on, held)) point = slot;
        };
        toSlot(offeredAt, offered.of);
        toSlot(given, nearlyOn);
    }
    const Collider* anyOf = any.solid ? any.of : nearly ? nearlyOn : any.of;
    return {.any = any.solid ? any.solid
                   : nearly  ? nearly
                             : any.entered,
            .anyIsSomebody = anyOf && receiverLayers.Has(anyOf->GetLayer()),
            .offered = offeredAt ? offeredAt : given,
            .offeredIsSolid = offered.solid || (!offeredAt && given)};
}

std::optional<Vec3> GazePitch::NearlyAimedPoint(Ray view, const Collider*& on) const {
    if (receiverSlack <= 0) return std::nullopt;
    constexpr size_t kMostHits = 8;
    RayHit buffer[kMostHits];
    const Object& hero = GetObject().Root();
    const Vec3 origin = GetObject().Position();
    for (const RayHit& hit :
         Physics::SphereCastAll(buffer, view, receiverSlack, 2 * aimReach, receiverLayers)) {
        if (hit.collider->GetObject().IsUnder(hero)) continue;
        // Its middle, at the height where the view passes it: his own rays, tilted only so far,
        // meet it there, where they would slip past its edge.
        const Vec3 inside = MiddleAtHeight(hit.collider->WorldBounds(), hit.point.y);
        if (Distance(inside, origin) > aimReach) return std::nullopt;
        on = hit.collider;
        return inside;
    }
    return std::nullopt;
}
