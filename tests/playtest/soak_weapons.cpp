#include "game/core/item_id.h"
#include "game/core/quest_events.h"
#include "game/items/abilities/stick_on_collision_ability.h"
#include "game/items/weapons/projectiles.h"
#include "game/npc/electric_effect.h"
#include "game/npc/npc_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "playtest/soak.h"
#include "support/hero.h"

namespace {

constexpr Vec3 kChest{0, 1.1f, 0};

/// Arms the hero with a kind that fits and puts him that far from somebody, whom it answers.
template <class Victim = NPCBrain>
Rental<Victim> Confront(Soak& soak, const std::function<bool(const ItemBase&)>& fits,
                        float distance) {
    const ItemBase* weapon = soak.Produce(fits);
    if (!weapon) return nullptr;
    soak.Tally("used: " + weapon->GetObject().Name());
    soak.Wait(0.3);
    Victim* person = soak.AnyInPark<Victim>();
    return person && soak.StandBy(person->Position(), distance) ? person : nullptr;
}

template <class Victim = NPCBrain>
Rental<Victim> Confront(Soak& soak, std::initializer_list<std::string_view> ids, float distance) {
    return Confront<Victim>(
        soak, [&](const ItemBase& item) { return std::ranges::count(ids, item.ItemID) > 0; },
        distance);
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

/// A nail stays in what it hits, the ground too, for a while: the first goes into the ground at
/// the victim's feet, as one fired too low does, and must not lie there for good.
const Soak::Prank kNail("nail somebody down", 4, [](Soak& soak) {
    constexpr Vec3 kShins{0, 0.3f, 0};
    const Rental<NPCBrain> victim = Confront(soak, {ItemID::NailGun}, Random::Range(1.5f, 4.0f));
    if (!victim) return false;
    Hero hero(soak.game);
    hero.AimAt(Lerp(hero.Position(), victim->Position(), 0.7f));
    soak.game.TapKey(Key::F);
    soak.Wait(0.3);
    for (int shots = Random::Range(2, 6); shots > 0 && victim; --shots) {
        hero.AimAt(victim->Position() + kShins);
        soak.game.TapKey(Key::F);
        soak.Wait(0.3);
    }
    return true;
});

/// Knives, darts, axes and harpoons stick in whom they hit, and fall out. Somebody who walks on
/// may be missed, and then, as a player would, he tries again.
const Soak::Prank kThrowABlade("throw a blade at somebody", 4, [](Soak& soak) {
    constexpr int kTries = 3;
    const auto stuckInSomebody = [] {
        for (const StickOnCollisionAbility* blade : Scene::FindAll<StickOnCollisionAbility>()) {
            if (blade->IsStuck() && blade->FindInParents<NPCRoot>()) return true;
        }
        return false;
    };
    bool thrown = false;
    for (int tries = 0; tries < kTries && !stuckInSomebody(); ++tries) {
        const Rental<NPCBrain> victim = Confront(
            soak,
            [](const ItemBase& item) { return item.Find<StickOnCollisionAbility>() != nullptr; },
            Random::Range(1.2f, 2.2f));
        if (!victim) continue;
        Hero(soak.game).ThrowAt(victim->Position() + kChest);
        soak.Wait(1);
        thrown = true;
    }
    return thrown;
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

/// Again, as a player would, while nobody has been shocked.
const Soak::Prank kTase("run at somebody with the taser", 4, [](Soak& soak) {
    constexpr int kTries = 3;
    const auto sparking = [] {
        for (const ElectricEffect* sparks : Scene::FindAll<ElectricEffect>()) {
            if (sparks->IsOn()) return true;
        }
        return false;
    };
    bool ran = false;
    for (int tries = 0; tries < kTries && !(ran && sparking()); ++tries) {
        // It shocks visitors alone.
        const Rental<VisitorBrain> victim = Confront<VisitorBrain>(soak, {ItemID::Taser}, 2);
        if (!victim) continue;
        UseOn(soak, *victim, 0);
        // Running at him, and turning after him as he walks on.
        soak.game.SetKey(Key::W, true);
        for (int turns = 0; turns < 4 && victim && !sparking(); ++turns)
            Hero(soak.game).AimAt(victim->Position() + kChest);
        soak.game.SetKey(Key::W, false);
        ran = true;
    }
    if (ran) soak.Wait(Random::Range(0.2f, 4.0f));
    soak.Hero().OnDropButton();
    return ran;
});

const Soak::Invariant kShotNowhere("weapons", "is nowhere");
// A nail waits ten real seconds, and a fade runs the game faster than that.
const Soak::Invariant kShotLies("weapons", "lies about", 20, Soak::Bound::State);
const Soak::Invariant kSparks("weapons", "is sparking", 30, Soak::Bound::State);

void CheckLeftovers(Soak& soak) {
    for (const PlayerProjectile* shot : Scene::FindAll<PlayerProjectile>()) {
        soak.Require(kShotNowhere, *shot, IsFinite(shot->Position()));
        soak.Limit(kShotLies, *shot, soak.IsLingering(*shot, 0.01f));
    }
    for (const ElectricEffect* sparks : Scene::FindAll<ElectricEffect>()) {
        soak.Limit(kSparks, *sparks, sparks->IsOn());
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
