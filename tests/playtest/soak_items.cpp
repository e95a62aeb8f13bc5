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

/// In turn and not by chance, so that a soak of half an hour leaves none out.
const Soak::Prank kUseNext("aim the next item at somebody", 14, [](Soak& soak) {
    const Ref<NPCBrain> victim = soak.AnyInPark<NPCBrain>();
    if (!victim || !soak.StandBy(victim->Position(), Random::Range(1.5f, 3.5f))) return false;

    if (waiting->empty()) *waiting = CarryableTemplates();
    const std::string path = waiting->back();
    waiting->pop_back();
    if (waiting->empty()) soak.Tally("rounds of every item");
    PlayerInteraction& hub = soak.Hero();
    hub.OnDropButton();
    Object& copy = Pool::Rent(*Assets::Load<Template>(path), hub.Position() + kUp, kNoRotation);
    hub.PickupItem(copy.Find<ItemBase>());

    for (const Key key : {Key::F, Key::F, Key::Q}) {
        if (victim) Hero(soak.game).AimAt(victim->Position() + kChest);
        soak.game.TapKey(key);
        soak.Wait(0.6);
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

const Soak::Check kBlades("blades", [](Soak& soak) {
    for (const StickOnCollisionAbility* blade : Scene::FindAll<StickOnCollisionAbility>()) {
        soak.Limit(*blade, "sticks in somebody",
                   blade->IsStuck() && blade->FindInParents<NPCRoot>(), 4);
    }
});

}  // namespace
