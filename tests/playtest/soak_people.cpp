// Pranks on people, and what must hold for everybody and for the crowd of visitors.

#include "engine/physics/ragdoll.h"
#include "engine/scene/pool.h"
#include "game/npc/equipment_slot_guide.h"
#include "game/npc/reaction_states.h"
#include "game/people/visitors/character_interaction_ik.h"
#include "game/people/visitors/visitor_reaction_states.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/player/player_interaction.h"
#include "playtest/soak.h"

namespace {

/// Null if there is nobody, or no room beside them.
NPCBrain* ApproachAnyone(Soak& soak, float distance = 1.3f) {
    NPCBrain* person = soak.AnyInPark<NPCBrain>();
    return person && soak.StandBy(person->Position(), distance) ? person : nullptr;
}

void LetGo(Soak& soak) {
    // Dropping ends here at once. Only a throw goes on to wait half a second, so that it plays out
    // before the prank ends.
    if (Random::Chance(0.5f)) return soak.Hero().OnDropButton();
    soak.Hero().OnThrowButton();
    soak.Wait(0.5);
}

/// As the give button does, but without having to aim.
bool HandOver(Soak& soak, const NPCBrain& person) {
    // Read before the drop below, since the hand is emptied before the slot takes the item. With
    // an empty hand no guide passes the test, so the answer is false and nothing is dropped.
    ItemBase* item = soak.Hero().CurrentItem();
    auto guides = person.GetObject().FindAllInChildren<EquipmentSlotGuide>();
    // Makes the first guide that fits a random one, so that repeated gifts do not all end up in
    // the same slot.
    Random::Shuffle(guides);
    const auto guide = std::ranges::find_if(
        guides, [&](const EquipmentSlotGuide* one) { return item && one->CanEquipItem(*item); });
    if (guide == guides.end()) return false;
    soak.Hero().OnDropButton();
    return (*guide)->EquipItem(*item);
}

const Soak::Prank kPunch("punch somebody", 8, [](Soak& soak) {
    if (!ApproachAnyone(soak)) return false;
    soak.Hero().OnAttackButton();
    return true;
});

const Soak::Prank kDrag("drag somebody", 6, [](Soak& soak) {
    // Hands out a `Ref` and not a bare pointer, because the handle is kept while the hero is
    // moved.
    const auto grabbable = [&soak] {
        return Ref(soak.AnyInPark<CharacterInteractionIK>(
            [](const CharacterInteractionIK& one) { return one.CanInteract(); }));
    };
    Ref<CharacterInteractionIK> handle = grabbable();
    // Only somebody who is down can be dragged: without the luck of finding one, one is put down.
    if (!handle) {
        // The visitor gets a second to fall, and then the search starts afresh: it may find
        // somebody else who can be grabbed, which serves as well. The bare pointer is not used
        // after the wait.
        if (VisitorBrain* visitor = soak.AnyInPark<VisitorBrain>()) visitor->OnHitByAnimal();
        soak.Wait(1);
        handle = grabbable();
    }
    if (!handle || !soak.StandBy(handle->Position())) return false;
    soak.Hero().OnDropButton();
    soak.Hero().PickupItem(handle);
    // Sometimes he lets go before the joint has been made.
    if (Random::Chance(0.85f)) soak.RunAbout(Random::Range(1.0f, 4.0f));
    LetGo(soak);
    return true;
});

const Soak::Prank kGive("give something", 4, [](Soak& soak) {
    const NPCBrain* person = ApproachAnyone(soak);
    // Each step runs only if the one before it worked, so no item is produced when there is nobody
    // to give it to. True means that a slot took the gift.
    return person && soak.Produce() && HandOver(soak, *person);
});

const Soak::Prank kFeed("feed a visitor", 3, [](Soak& soak) {
    const VisitorBrain* visitor = soak.AnyInPark<VisitorBrain>();
    if (!visitor || !soak.StandBy(visitor->Position())) return false;
    ItemBase* food = soak.Produce([](const ItemBase& item) { return item.IsEatable; });
    // The hand lets go first, so that food is not held by hand and mouth at once. The prank counts
    // only if the mouth took it.
    soak.Hero().OnDropButton();
    return food && visitor->Body().MouthSlot()->TryEquip(*food);
});

const Soak::Prank kOffer("wait with a present", 2, [](Soak& soak) {
    // Looks for a visitor with more than 3 still to walk to his reserved point, so that the hero
    // can be waiting there, 2 away from it, before he arrives.
    const Ref<VisitorBrain> visitor = soak.AnyInPark<VisitorBrain>([](const VisitorBrain& one) {
        const Object* goal = one.ReservedPoint();
        return goal && Distance(goal->Position(), one.Position()) > 3;
    });
    if (!visitor || !soak.StandBy(visitor->ReservedPoint()->Position(), 2)) return false;
    soak.Produce();
    // Waits a second at a time, 15 at most, and stops early once he reaches for the present or is
    // gone: if he starts in the fourth second, four waits are made. Since he may vanish during a
    // wait, the `Ref` is tested before each use.
    for (int second = 0; second < 15 && visitor && !visitor->IsTakingItem(); ++second) soak.Wait(1);
    // Looked up only after the waiting, as the hero may have lost the present by then. A wait that
    // ran out ends in the false below.
    ItemBase* present = soak.Hero().CurrentItem();
    if (!present || !visitor || !visitor->IsTakingItem()) return false;
    soak.Hero().OnDropButton();
    return visitor->Body().GetEquipmentSlot(EquipmentSlotType::Hand)->TryEquip(*present);
});

const Soak::Prank kSteal("steal and pass on", 3, [](Soak& soak) {
    const Ref<EquipmentSlotGuide> worn = soak.AnyInPark<EquipmentSlotGuide>(
        [](const EquipmentSlotGuide& guide) { return guide.HasEquippedItem(); });
    if (!worn || !soak.StandBy(worn->Position())) return false;
    soak.Hero().OnDropButton();
    soak.Hero().PickupItem(worn->UnequipItem());
    soak.Wait(0.5);
    const NPCBrain* other = ApproachAnyone(soak);
    // If nobody is near or the gift is not taken, he drops or throws the loot. Either way the
    // prank counts, since the theft itself has been played.
    if (!other || !HandOver(soak, *other)) LetGo(soak);
    return true;
});

const Soak::Prank kUse("use or throw something", 5, [](Soak& soak) {
    if (!soak.Produce() || !ApproachAnyone(soak, Random::Range(1.5f, 4.0f))) return false;
    // With no presses drawn, the item is thrown unused.
    for (int presses = Random::Range(0, 4); presses > 0; --presses) {
        soak.game.TapKey(Key::F);
        soak.Wait(0.6);
    }
    soak.Hero().OnThrowButton();
    soak.Wait(0.5);
    return true;
});

/// What weapons and thrown things do, without the luck that it takes to hit.
const Soak::Prank kAfflict("afflict a visitor", 3, [](Soak& soak) {
    // Takes only visitors who are not interrupted and whose reactive layer is free, since most of
    // the afflictions below enter a state on that very layer.
    VisitorBrain* visitor = soak.AnyInPark<VisitorBrain>([](const VisitorBrain& one) {
        return !one.IsInterrupted() && !one.Fsm().IsLayerActive(StateLayer::Reactive);
    });
    if (!visitor) return false;
    switch (Random::Range(0, 5)) {
        case 0:
            visitor->OnBurn();
            break;
        case 1:
            visitor->OnHitByAnimal();
            break;
        case 2:
            visitor->Transition<PoopDirtyState>(StateLayer::Reactive);
            break;
        case 3:
            visitor->Transition<NPCUpperBodyPainState>(StateLayer::Reactive);
            break;
        default:
            visitor->Transition<NPCLowerBodyPainState>(StateLayer::Reactive, Random::Chance(0.5f));
    }
    return true;
});

std::string StateName(const NPCBrain& person) {
    const INPCState* state = person.Fsm().ActiveState();
    if (!state) return "no state";
    // `typeid` of the dereferenced pointer names the actual state, not the interface. GCC and
    // Clang put the length before a plain class name, so "18VisitorTravelState" is cut to
    // "VisitorTravelState".
    const std::string_view mangled = typeid(*state).name();
    return std::string(mangled.substr(mangled.find_first_not_of("0123456789")));
}

const Soak::Invariant kDown("people", "is down", 60, Soak::Bound::State);
const Soak::Invariant kHeld("people", "is held", 60, Soak::Bound::State);
const Soak::Invariant kLimbNowhere("people", "is nowhere");
const Soak::Invariant kLimbUnder("people", "is under the ground", 1);
const Soak::Invariant kTornOff("people", "is torn off", 1);
/// Whoever finds the other points taken idles, or watches from the same one again, for up to
/// 38 s a turn; one who never walks off to play keeps at it.
const Soak::Invariant kStill("people", "stands still", 240, Soak::Bound::State);
/// What stops a walk lets it set off again soon.
const Soak::Invariant kStuck("people", "stands still on the way", 20, Soak::Bound::State);

void CheckRagdoll(Soak& soak, const NPCBody& body) {
    constexpr float kLongestReach = 2;
    const Ragdoll& ragdoll = body.PuppetMaster();
    // Being held does not count as being down, so the two limits never run together for one
    // person. Somebody dragged off while down starts a new spell of 60 seconds once he is let go.
    soak.Limit(kDown, body, !ragdoll.IsNormal() && !body.IsInteractingByPlayer());
    soak.Limit(kHeld, body, body.IsInteractingByPlayer());
    for (const Muscle* limb : ragdoll.Muscles()) {
        const Vec3 position = limb->Position();
        soak.Require(kLimbNowhere, *limb, IsFinite(position));
        soak.Limit(kLimbUnder, *limb, Soak::IsUnderTheGround(position, 0.2f));
        // Measured from the first muscle, which is therefore at distance 0 from itself. Every limb
        // is a subject of its own, with its own second of grace.
        soak.Limit(kTornOff, *limb,
                   Distance(position, ragdoll.Muscles().front()->Position()) > kLongestReach);
    }
}

const Soak::Check kPeople("people", [](Soak& soak) {
    for (const NPCBrain* person : Scene::FindAll<NPCBrain>()) {
        const NPCBody& body = person->Body();
        CheckRagdoll(soak, body);

        // Whatever the states may be called, and however often they change, he must move.
        const std::string state = StateName(*person);
        // Counts looks, not people: three visitors in one state for ten looks add 30.
        soak.Tally("seen: " + state);
        // `IsLingering` is asked first so that it runs on every look and its anchor follows him
        // even while he is down or dragged. Behind the ragdoll test it would be skipped then, and
        // the anchor would go stale.
        const bool standsStill = soak.IsLingering(*person, 1) && body.PuppetMaster().IsNormal();
        // A cast of null gives null, so somebody without a state is simply not on the way.
        const bool isOnTheWay = dynamic_cast<VisitorTravelState*>(person->Fsm().ActiveState());
        soak.Limit(kStill, *person, standsStill, " in " + state);
        soak.Limit(kStuck, *person, standsStill && isOnTheWay, " in " + state);
    }
});

const Soak::Invariant kTwice("equipment", "is in two slots");
const Soak::Invariant kStrayed("equipment", "has strayed from its slot");
const Soak::Invariant kPooled("equipment", "has gone into the pool with its wearer");
const Soak::Invariant kForgotten("equipment", "hangs on a slot that has forgotten it");

const Soak::Check kEquipment("equipment", [](Soak& soak) {
    std::set<Ref<ItemBase>> inSlots;
    // Includes inactive slots, or the rule on wearers gone into the pool could never find one.
    for (const EquipmentSlot* slot : Scene::FindAll<EquipmentSlot>(Inactive::Include)) {
        ItemBase* item = slot->EquippedItem();
        if (!item) continue;
        soak.Require(kTwice, *item, inSlots.insert(item).second);
        soak.Require(kStrayed, *item, item->GetObject().IsUnder(slot->GetObject()));
        soak.Require(kPooled, *item, slot->GetObject().IsActive());
    }
    // Goes the other way, from item to slot, and needs the set that the first loop has filled.
    // Items not under a slot, or not rented from the pool, are passed over and do not count as
    // examined.
    for (ItemBase* item : Scene::FindAll<ItemBase>(Inactive::Include)) {
        const bool isOnASlot = item->FindInParents<EquipmentSlot>() != nullptr;
        if (!isOnASlot || !Pool::IsRented(item->GetObject())) continue;
        soak.Require(kForgotten, *item, inSlots.contains(item));
    }
});

const Soak::Invariant kMiscounted("crowd", "has lost count of its visitors");
const Soak::Invariant kHalfEmpty("crowd", "leaves the park half empty", 60);
const Soak::Invariant kVanished("crowd", "has vanished inside the park");

void CheckCrowd(Soak& soak) {
    const VisitorSpawner& spawner = VisitorSpawner::Ins();
    const Template& visitor = *Assets::Load<Template>("people/visitor");
    const int out = spawner.GetActiveVisitorCount();
    // Copies that are not idle must be out in the park: with 40 copies and 10 idle, the spawner
    // must count 30.
    soak.Require(kMiscounted, spawner, Pool::CopyCount(visitor) - Pool::IdleCount(visitor) == out);
    // With a maximum of 30, 14 visitors start the clock and 15 stop it. The minute of grace also
    // covers the time in which the park first fills.
    soak.Limit(kHalfEmpty, spawner, out < spawner.MaxActiveVisitors() / 2);
}

// Runs once, before any event is of interest, because a visitor who leaves between two looks would
// be missed by them. The handlers keep a reference to the soak, so it must outlive every event
// that they receive.
void WatchComingsAndGoings(Soak& soak) {
    VisitorSpawner& spawner = VisitorSpawner::Ins();
    VisitorSpawner::OnVisitorKnockedOut.Subscribe(
        spawner, [&soak](VisitorBrain&) { soak.Tally("visitors knocked out"); });
    spawner.OnVisitorDespawned.Subscribe(spawner, [&soak](VisitorBrain& visitor) {
        soak.Tally("visitors gone home");
        soak.Require(kVanished, visitor, !Soak::IsInPark(visitor.Position()),
                     " in " + StateName(visitor));
    });
}

const Soak::Check kCrowd("crowd", CheckCrowd, WatchComingsAndGoings);

}  // namespace
