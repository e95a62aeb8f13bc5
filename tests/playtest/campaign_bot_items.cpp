/*
 * Plays the item side of a quest step as a player would: finds a target in the scene, walks to it,
 * looks at it, presses a key and returns a sentence saying what came of it. Several actions take
 * more than one call: with the wrong thing in hand they only fetch the right one and return, and a
 * later call does the throw, shot or filling. Movement, key presses and waiting go through the
 * walker, so the scene can change between two statements. Success is read from the hand, the
 * quest's progress or StepChanged, not from the key press itself.
 */
#include "playtest/campaign_bot.h"

#include "engine/physics/collider.h"
#include "game/core/item_id.h"
#include "game/core/quest_instance.h"
#include "game/items/abilities/contact_reactions.h"
#include "game/items/abilities/push_buttons.h"
#include "game/items/item_base.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/player_interaction.h"
#include "game/quests/minigames/balloons.h"
#include "game/quests/minigames/bowling.h"
#include "game/quests/minigames/darts.h"
#include "game/quests/quest_triggers.h"
#include "game/screens/ui_game_play.h"

// Returns at once, with no wait, when the hand is empty or already holds a match for keep.
void Bot::EmptyHandUnless(std::string_view keep) {
    const ItemBase* held = Held();
    if (!held || Matches(*held, keep)) return;
    // Give drops it when nobody is there to take it.
    if (Shown(Hud().GiveBtn())) walker.Press(Key::E);
    walker.Wait(0.3);
}

// Tries the item in hand first, then the nearest one NearestItem finds, and last one that is
// equipped. The final loop only asks whether such an item exists; Steal picks the nearest itself.
std::string Bot::Fetch(std::string_view id) {
    if (const ItemBase* held = Held(); held && Matches(*held, id)) {
        walker.Press(Key::E);  // Already in the hand: put it down and take it up again.
        walker.Wait(0.3);
    }
    EmptyHandUnless(id);
    ItemBase* item = NearestItem(id);
    if (item) return Take(*item, id);
    // Somebody has carried it off: take it back.
    for (const ItemBase* worn : Scene::FindAll<ItemBase>()) {
        if (worn->IsEquipped() && Matches(*worn, id)) return Steal(id);
    }
    return fmt::format("sees no {}", id);
}

// ApproachUntil calls lit again and again while he moves, so E is pressed only once this very item
// is the highlighted one. An item he cannot reach is passed over.
std::string Bot::Take(ItemBase& item, std::string_view name) {
    const Ref<ItemBase> wanted = item;
    const auto lit = [&] {
        return wanted && game.Get<PlayerInteraction>().HighlightedItem() == wanted.Get();
    };
    if (!ApproachUntil(item.Position(), 0.2f, lit)) {
        PassOver(item);
        return fmt::format("cannot reach the {} at ({:.1f}, {:.1f}, {:.1f}) from ({:.1f}, {:.1f})",
                           name, item.Position().x, item.Position().y, item.Position().z, Hero().x,
                           Hero().z);
    }
    walker.Press(Key::E);
    walker.Wait(0.3);
    // The first Held() matters: if the item is gone and the hand is empty, both sides of the
    // comparison would be null and count as holding it.
    if (Held() && Held() == wanted.Get()) return fmt::format("holds the {}", name);
    // A pickup that ends the step counts as taken even when the item is no longer in the hand.
    return StepChanged() ? fmt::format("took the {}", name)
                         : fmt::format("cannot take the {}", name);
}

std::string Bot::Use(ItemBase& item, std::string_view name) {
    const IInteractable* wanted = &item;
    EmptyHandUnless("");
    const auto lit = [&] { return game.Get<PlayerInteraction>().HighlightedItem() == wanted; };
    if (!ApproachUntil(item.Position(), 0.3f, lit)) return fmt::format("cannot reach the {}", name);
    walker.Press(Key::E);
    walker.Wait(0.5);
    return fmt::format("used the {}", name);
}

// Works without a visible item as long as the quest guides to a place; he then walks to that point
// instead.
std::string Bot::UseInPlace(std::string_view id) {
    ItemBase* item = NearestItem(id);
    const std::optional<Vec3> guided = Guided();
    if (!item && !guided) return fmt::format("sees no {}", id);
    const Vec3 at = item ? item->Position() : *guided;
    const IInteractable* wanted = item;
    EmptyHandUnless(id);
    // Lit up, it is what the button would press.
    const auto lit = [&] {
        const IInteractable* lit = game.Get<PlayerInteraction>().HighlightedItem();
        // With no known item, whatever is highlighted at the guided place will do; otherwise it
        // must be the item itself.
        return lit && (!wanted || lit == wanted);
    };
    if (!ApproachUntil(at, 0.3f, lit)) {
        return fmt::format("cannot reach the {} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", id,
                           at.x, at.z, Hero().x, Hero().z);
    }
    walker.Press(Key::E);
    walker.Wait(0.5);
    return fmt::format("used the {}", id);
}

// Needs something throwable in hand to reach the throw. Without it, the call ends after picking
// one up from the counter or pressing the reset button.
std::string Bot::ThrowAtBoard(std::string_view board) {
    const ProjectileHitTarget* target = nullptr;
    for (const ProjectileHitTarget* face : Scene::FindAll<ProjectileHitTarget>()) {
        if (face->TargetId() == board) target = face;
    }
    if (!target) return fmt::format("finds no {}", board);
    const Vec3 centre = target->TargetCenter().Position();
    // What is thrown at a board waits on the counter nearest to it.
    const DartGroup* counter = nullptr;
    for (const DartGroup* group : Scene::FindAll<DartGroup>()) {
        if (!counter ||
            Distance(group->Position(), centre) < Distance(counter->Position(), centre)) {
            counter = group;
        }
    }
    if (!counter) return "finds nothing to throw at it";
    // Being near the counter is not enough: something already thrown may still lie within 1.5 of
    // it.
    const auto onCounter = [&](const ItemBase& item) {
        return Distance(item.Position(), counter->Position()) < 1.5f && !item.IsThrown();
    };
    if (const ItemBase* held = Held(); !held || !held->Find<ProjectileHitTargetAbility>()) {
        EmptyHandUnless("");
        ItemBase* nearest = nullptr;
        for (ItemBase* item : Scene::FindAll<ItemBase>()) {
            if (item->Find<ProjectileHitTargetAbility>() && item->CanInteract() &&
                onCounter(*item) &&
                (!nearest ||
                 Distance(item->Position(), Hero()) < Distance(nearest->Position(), Hero()))) {
                nearest = item;
            }
        }
        if (nearest) return Take(*nearest, "thing to throw");
        // All are thrown: the button beside the counter sets them out again.
        ItemBase* reset = nullptr;
        // Measured from the counter and not from him, so that another stall's button is not
        // pressed because he happens to stand beside it.
        for (ResetTargetAbility* button : Scene::FindAll<ResetTargetAbility>()) {
            ItemBase* item = button->Find<ItemBase>();
            if (item && (!reset || Distance(item->Position(), counter->Position()) <
                                       Distance(reset->Position(), counter->Position()))) {
                reset = item;
            }
        }
        if (!reset) return "finds nothing to throw";
        return Use(*reset, "reset button");
    }
    // From the line in front of the face, where the counter is.
    constexpr float kThrowLine = 3.2f;
    const Vec3 out = Normalized(Flat(target->TargetCenter().Forward()));
    // With the face at z = 0 looking along +z, he throws from z = 3.2, give or take 0.4.
    WalkTo(Flat(centre) + out * kThrowLine, 0.4f, 20);
    // Read before the throw, so that the difference afterwards is what this throw added.
    const int progress = quest->currentProgress;
    Aim(game.Get<JXWCharacterCamera>().GetObject(), centre, 40, 0.6f);
    walker.Press(Key::Q);
    walker.Wait(1.5);
    return fmt::format("throws at the {}, {} more", board, quest->currentProgress - progress);
}

std::string Bot::Bowl() {
    const BowlingMinigameGroup* lane = Scene::FindFirst<BowlingMinigameGroup>();
    const auto pins = Scene::FindAll<BowlingPin>();
    if (!lane || pins.empty()) return "finds no bowling lane";
    if (const ItemBase* held = Held(); !held || !Matches(*held, ItemID::Bowling)) {
        return Fetch(ItemID::Bowling);
    }
    Vec3 middle(0);
    for (const BowlingPin* pin : pins) middle += pin->Position();
    middle /= static_cast<float>(pins.size());
    // From the end of the lane where the balls are, some way before the pins.
    constexpr float kRunUp = 4.5f;
    // Steps back from the pins towards the lane's own position: with that at z = 0 and the pins'
    // middle at z = 10, he stands at z = 5.5.
    const Vec3 stand = middle - Normalized(Flat(middle - lane->Position())) * kRunUp;
    WalkTo(stand, 0.5f, 30);
    const int progress = quest->currentProgress;
    Aim(game.Get<JXWCharacterCamera>().GetObject(), middle + kUp * 0.3f, 40, 1);
    walker.Press(Key::Q);
    walker.Wait(3);
    return fmt::format("bowls, {} more", quest->currentProgress - progress);
}

std::string Bot::ShootBalloons() {
    const ItemBase* held = Held();
    if (!held || !held->IsAbilityUsable()) {
        EmptyHandUnless("");
        return NearestItem(ItemID::BalloonGun) ? Fetch(ItemID::BalloonGun)
                                               : Fetch(ItemID::BubbleGun);
    }
    // The stand's own balloons first: only they win its stage.
    Balloon* aimed = nullptr;
    bool onStand = false;
    for (Balloon* balloon : Scene::FindAll<Balloon>()) {
        const bool standing = balloon->FindInParents<BalloonHolder>() != nullptr;
        // A balloon on a stand beats a loose one at any distance, and distance decides only
        // between two of a kind: one on a stand 9 away replaces a loose one 2 away, and a loose
        // one 1 away is then skipped.
        if (aimed && (onStand && !standing)) continue;
        if (!aimed || (standing && !onStand) ||
            Distance(balloon->Position(), Hero()) < Distance(aimed->Position(), Hero())) {
            aimed = balloon;
            onStand = standing;
        }
    }
    if (!aimed) return "sees no balloon";
    // Between 5 and 8 away he shoots from where he is; only beyond 8 does he walk in to 5.
    if (Distance(Flat(aimed->Position()), Flat(Hero())) > 8) WalkTo(aimed->Position(), 5, 20);
    // Aiming runs frames in which the balloon may vanish. The Ref can be tested afterwards, the
    // raw pointer cannot.
    const Ref<Component> target = *aimed;
    Aim(game.Get<JXWCharacterCamera>().GetObject(), aimed->Position(), 40, 0.7f);
    if (!target) return "lost the balloon";
    walker.Press(Key::F);
    walker.Wait(0.6);
    return "shoots at balloons";
}

std::string Bot::FillBottle(std::string_view id) {
    if (const ItemBase* held = Held(); !held || !Matches(*held, id)) return Fetch(id);
    // Any water fills it, and its volume reaches over the rim.
    const Layer water = Layer::Named("Water");
    const Collider* nearest = nullptr;
    for (const Collider* volume : Scene::FindAll<Collider>()) {
        if (volume->GetObject().GetLayer() != water) continue;
        if (!nearest ||
            Distance(volume->Position(), Hero()) < Distance(nearest->Position(), Hero())) {
            nearest = volume;
        }
    }
    if (!nearest) return "finds no water";
    const Vec3 at = nearest->WorldBounds().Center();
    WalkTo(at, 0.4f);
    // Stays in the water for three seconds before the step is asked whether the bottle was filled.
    walker.Wait(3);
    return StepChanged() ? "filled the bottle" : "cannot fill the bottle";
}

// Goes into water found within 12 of him, and otherwise presses the tap's button, which leaves
// stepping in to a later call.
std::string Bot::Wash(std::string_view tapButton) {
    if (tapButton == QuestStepSO::kAnything) tapButton = ItemID::ButtonWater;
    // The water runs for a while after its button is pressed.
    for (const OnTriggerWater* water : Scene::FindAll<OnTriggerWater>()) {
        const Collider* volume = water->GetObject().Find<Collider>();
        if (!volume || Distance(volume->WorldBounds().Center(), Hero()) > 12) continue;
        // Only stepping in counts: one who stands in it already steps out first.
        const Bounds wet = volume->WorldBounds();
        // Tested at the height of the water's middle, so only his place on the ground decides
        // whether he is inside.
        if (wet.Contains(Vec3(Hero().x, wet.Center().y, Hero().z))) {
            WalkTo(
                wet.Center() + Normalized(Flat(Hero() - wet.Center()) + Vec3(0.01f, 0, 0)) * 2.5f,
                0.3f, 4);
        }
        // Its middle may be taken up by the tap: the edge nearest him is enough.
        const Vec3 edge = wet.ClosestPoint(Vec3(Hero().x, wet.Center().y, Hero().z));
        // Goes 30 percent of the way from the edge to the middle: with the edge 2 from the middle
        // he aims for 1.4, which is inside even if he stops 0.2 short.
        return Enter(edge + (wet.Center() - edge) * 0.3f, "the water", 0.2f);
    }
    return UseInPlace(tapButton);
}

// Whether the walk arrived is not looked at: only a changed step counts as having got in.
std::string Bot::Enter(Vec3 place, std::string_view what, float within) {
    WalkTo(place, within);
    walker.Wait(0.3);
    return StepChanged()
               ? fmt::format("went into {}", what)
               : fmt::format("cannot get into {} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", what,
                             place.x, place.z, Hero().x, Hero().z);
}
