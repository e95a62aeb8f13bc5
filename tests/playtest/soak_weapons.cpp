#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/items/weapons/projectiles.h"
#include "game/npc/electric_effect.h"
#include "game/npc/npc_brain.h"
#include "playtest/soak.h"
#include "support/hero.h"

namespace {

constexpr Vec3 kChest{0, 1.1f, 0};

/// Arms the hero with one of those kinds and puts him that far from somebody, whom it answers.
Rental<NPCBrain> Confront(Soak& soak, std::initializer_list<std::string_view> ids, float distance) {
    const ItemBase* weapon = soak.Produce(
        [&](const ItemBase& item) { return std::ranges::count(ids, item.ItemID) > 0; });
    if (!weapon) return nullptr;
    soak.Tally("used: " + weapon->GetObject().Name());
    soak.Wait(0.3);
    NPCBrain* person = soak.AnyInPark<NPCBrain>();
    return person && soak.StandBy(person->Position(), distance) ? person : nullptr;
}

void UseOn(Soak& soak, const NPCBrain& victim, double thenWait) {
    Hero(soak.game).AimAt(victim.Position() + kChest);
    soak.game.TapKey(Key::F);
    soak.Wait(thenWait);
}

const Soak::Prank kShoot("shoot at somebody", 5, [](Soak& soak) {
    const Rental<NPCBrain> victim =
        Confront(soak, {ItemID::Gun, ItemID::NailGun, ItemID::BalloonGun, ItemID::BubbleGun},
                 Random::Range(1.0f, 5.0f));
    if (!victim) return false;
    for (int shots = Random::Range(1, 8); shots > 0 && victim; --shots) UseOn(soak, *victim, 0.1);
    return true;
});

const Soak::Prank kGrenade("throw a grenade", 1, [](Soak& soak) {
    const NPCBrain* victim = Confront(soak, {ItemID::Grenade}, 4);
    if (victim) UseOn(soak, *victim, 0.5);
    return victim != nullptr;
});

const Soak::Prank kSpray("spray or burn somebody", 3, [](Soak& soak) {
    const NPCBrain* victim =
        Confront(soak, {ItemID::Cream, ItemID::FireExtinguisher, ItemID::FireGun, ItemID::Lighter},
                 Random::Range(0.9f, 2.5f));
    if (!victim) return false;
    UseOn(soak, *victim, 1);
    soak.RunAbout(Random::Range(0.2f, 3.0f));
    soak.Hero().OnDropButton();
    return true;
});

const Soak::Prank kTase("run at somebody with the taser", 2, [](Soak& soak) {
    const NPCBrain* victim = Confront(soak, {ItemID::Taser}, 2);
    if (!victim) return false;
    UseOn(soak, *victim, 0);
    soak.game.SetKey(Key::W, true);
    soak.Wait(0.3);
    soak.game.SetKey(Key::W, false);
    soak.Wait(Random::Range(0.2f, 4.0f));
    soak.Hero().OnDropButton();
    return true;
});

void CheckLeftovers(Soak& soak) {
    for (const PlayerProjectile* shot : Scene::FindAll<PlayerProjectile>()) {
        soak.Require(*shot, "is nowhere", IsFinite(shot->Position()));
        // A nail waits ten real seconds, and a fade runs the game faster than that.
        soak.Limit(*shot, "lies about", soak.IsLingering(*shot, 0.01f), 20);
    }
    for (const ElectricEffect* sparks : Scene::FindAll<ElectricEffect>()) {
        soak.Limit(*sparks, "is sparking", sparks->IsOn(), 30);
    }
}

void CountHits(Soak& soak) {
    using enum QuestConditionType;
    QuestEvents::OnStepByTypeCompleted.Subscribe(
        soak.Hero(), [&soak](QuestConditionType type, std::string_view id) {
            const bool isHit = type == ShootVisitor || type == ShootSecurity || type == SprayCreams;
            if (isHit && !id.empty()) soak.Tally(fmt::format("hit with: {}", id));
            if (type == BurnVisitor) soak.Tally("visitors set alight");
        });
    QuestEvents::OnStepByType2Completed.Subscribe(
        soak.Hero(), [&soak](QuestConditionType2 type, std::string_view) {
            if (type == QuestConditionType2::ElectricShockVisitor) soak.Tally("hit with: Taser");
        });
}

const Soak::Check kWeapons("weapons", CheckLeftovers, CountHits);

}  // namespace
