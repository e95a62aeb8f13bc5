#include "engine/scene/pool.h"
#include "game/items/abilities/stick_on_collision_ability.h"
#include "game/items/item_base.h"
#include "game/npc/npc_brain.h"
#include "game/player/player_interaction.h"
#include "playtest/soak.h"
#include "support/carryables.h"
#include "support/hero.h"

namespace {

constexpr Vec3 kChest{0, 1.2f, 0};

/// The templates that have yet to have their turn in this round.
PerRun<std::vector<std::string>> waiting;

/// Each kind as it has its turn, so that a short soak that gets through part of a round has still
/// examined what it got through.
const Soak::Invariant kRound("item rounds", "left kinds out of his hand");

/// Puts the next kind of the round in his hand, and uses it on the victim and throws it.
void UseNextItemOn(Soak& soak, const Ref<NPCBrain>& victim) {
    if (waiting->empty()) *waiting = CarryableTemplates();
    const std::string path = waiting->back();
    waiting->pop_back();
    PlayerInteraction& hub = soak.Hero();
    hub.OnDropButton();
    Object& copy = Pool::Rent(*Assets::Load<Template>(path), hub.Position() + kUp, kNoRotation);
    hub.PickupItem(copy.Find<ItemBase>());
    soak.Require(kRound, hub.CurrentItem() == copy.Find<ItemBase>(), path);

    for (const Key key : {Key::F, Key::F, Key::Q}) {
        if (victim) Hero(soak.game).AimAt(victim->Position() + kChest);
        soak.game.TapKey(key);
        soak.Wait(0.3);
    }
    if (waiting->empty()) soak.Tally("rounds of every item");
}

/// In turn and not by chance, so that a soak of five minutes leaves none out.
const Soak::Prank kUseNext("aim the next items at somebody", 14, [](Soak& soak) {
    constexpr int kFewestItems = 16, kMostItems = 22;
    const Ref<NPCBrain> victim = soak.AnyInPark<NPCBrain>();
    if (!victim || !soak.StandBy(victim->Position(), Random::Range(1.5f, 3.5f))) return false;
    for (int items = Random::Range(kFewestItems, kMostItems + 1); items > 0; --items) {
        UseNextItemOn(soak, victim);
    }
    return true;
});

const Soak::Prank kUseInPlace("press something", 2, [](Soak& soak) {
    const Ref<ItemBase> fixture = soak.AnyInPark<ItemBase>([](const ItemBase& item) {
        return !item.IsPickable() && item.CanInteract() && !item.FindInParents<NPCRoot>();
    });
    if (!fixture || !soak.StandBy(fixture->Position(), 1.6f)) return false;
    soak.Hero().OnDropButton();
    soak.Hero().PickupItem(fixture);
    soak.game.Step(3);
    if (Time::IsSuspended()) soak.game.WatchAd();
    return true;
});

/// It falls out after two seconds.
const Soak::Invariant kStuckBlade("blades", "sticks in somebody", 4, Soak::Bound::State);

const Soak::Check kBlades("blades", [](Soak& soak) {
    for (const StickOnCollisionAbility* blade : Scene::FindAll<StickOnCollisionAbility>()) {
        soak.Limit(kStuckBlade, *blade, blade->IsStuck() && blade->FindInParents<NPCRoot>());
    }
});

}  // namespace
