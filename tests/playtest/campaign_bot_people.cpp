#include "playtest/campaign_bot.h"

#include "engine/physics/ragdoll.h"
#include "engine/render/camera.h"
#include "game/core/item_id.h"
#include "game/core/quest_instance.h"
#include "game/items/item_base.h"
#include "game/items/weapons/gun_shoot_ability.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/npc_body.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/elephant_cage.h"
#include "game/quests/givers/elephant_controller.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/outside_elephant_quest_interact.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_tap_interact.h"

namespace {

/// Near enough to hit a visitor with a throw.
constexpr float kThrowRange = 5;

}  // namespace

std::string Bot::Accept(std::string_view giver) {
    Object* bubble = GiverBubble(giver);
    if (!bubble) return fmt::format("finds no bubble for {}", giver);
    const Vec3 at = bubble->Position();
    if (Distance(Flat(at), Flat(Hero())) > 3 && !WalkTo(at, 2.5f)) {
        return fmt::format("cannot get to {}", giver);
    }
    // The bubble takes no claim while it is still talking.
    const QuestBubbleInteract& talk = *bubble->Find<QuestBubbleInteract>();
    for (int frame = 0; frame < 60 * 25 && talk.IsDisplayingTexts(); ++frame) walker.Frame();
    if (StepChanged()) return "accepted";
    Aim(game.Get<JXWCharacterCamera>().GetObject(), at, 40, 3);
    const Vec3 pixel = Camera::Main()->WorldToScreenPoint(at);
    if (pixel.z > 0) Tap(Vec2(pixel));
    walker.Wait(0.2);
    if (!StepChanged()) {
        Face(at);
        walker.Press(Key::E);
        walker.Wait(0.2);
    }
    return StepChanged() ? "accepted" : fmt::format("cannot accept at {}", giver);
}

std::string Bot::Report() {
    OutsideElephantQuestInteract* elephant =
        Scene::FindFirst<OutsideElephantQuestInteract>(Inactive::Include);
    if (!elephant) return "finds no elephant to report to";
    // The outside elephant shows only once Quilo is out of the cage.
    if (!elephant->GetObject().IsActive()) {
        WalkTo(elephant->Position(), 2.8f, 30);
        return "walks out to the elephant";
    }
    // It takes no report while it is still talking.
    const QuestBubbleInteract* bubble =
        elephant->GetObject().FindObject("Bubble")->Find<QuestBubbleInteract>();
    if (Distance(Flat(elephant->Position()), Flat(Hero())) > 3) WalkTo(elephant->Position(), 3, 20);
    for (int frame = 0; frame < 60 * 25 && bubble && bubble->IsDisplayingTexts(); ++frame)
        walker.Frame();
    const IInteractable* talk = elephant;
    // The button that talks is the one that picks up, which a full paw does not show.
    EmptyHandUnless("");
    if (!ApproachUntil(elephant->Position(), 1.2f, [&] {
            return game.Get<PlayerInteraction>().HighlightedItem() == talk &&
                   Shown(Hud().PickupBtn());
        })) {
        return fmt::format("cannot talk to the elephant, {:.1f} m, button {}",
                           Distance(Flat(elephant->Position()), Flat(Hero())),
                           Shown(Hud().PickupBtn()));
    }
    walker.Press(Key::E);
    walker.Wait(0.3);
    return StepChanged() ? "reported" : "cannot talk to the elephant";
}

std::string Bot::Deliver(const QuestInstance& instance, std::string_view id) {
    const ItemBase* held = Held();
    if (!held || !Matches(*held, id)) return Fetch(id);
    // The one who gave the quest takes it.
    const std::string& giver = instance.questData->initialStep->targetId;
    Component* receiver = nullptr;
    if (giver == "Elephant") {
        receiver = Scene::FindFirst<ElephantController>();
        if (!receiver) {
            const ElephantGuide* cage = Scene::FindFirst<ElephantGuide>(Inactive::Include);
            if (!cage) return "finds no cage";
            WalkTo(cage->Position(), 1.5f);
            return "goes into the cage";
        }
    } else {
        receiver = Scene::FindFirst<OldChickenController>();
    }
    if (!receiver) return "finds nobody to take it";
    if (ApproachUntil(receiver->Position(), 0.8f, [&] { return OffersToGive(); })) {
        walker.Press(Key::E);
        walker.Wait(3);
    }
    walker.Wait(1);
    return StepChanged() ? fmt::format("delivered the {}", id)
                         : fmt::format("cannot hand over the {}", id);
}

std::string Bot::ThrowAtSomebody(std::string_view id, Victims victims) {
    const ItemBase* held = Held();
    if (!held || !Matches(*held, id)) return Fetch(id);
    NPCBody* victim = NearestVictim(victims);
    if (!victim) return "sees nobody to throw at";
    const Ref<Component> target = *victim;
    if (!Chase(target, kThrowRange, 10) || !target) return "cannot get near anybody to throw at";
    const int progress = quest->currentProgress;
    const Object& camera = game.Get<JXWCharacterCamera>().GetObject();
    // The throw goes where the middle of the screen points: wait until that is the victim.
    bool onTarget = false;
    for (int tries = 0; tries < 4 && target && !onTarget; ++tries) {
        Aim(camera, target->Position() + kUp * 1.f, 30, 1);
        onTarget = target && ScreenMiddleIsOn(*victim);
    }
    if (!onTarget) return "cannot aim at anybody";
    walker.Press(Key::Q);
    walker.Wait(1.2);
    return StepChanged() || quest->currentProgress != progress ? "hit somebody" : "missed";
}

std::string Bot::Strike(std::string_view tool, Victims victims, bool jumping) {
    if (tool.empty()) {
        EmptyHandUnless("");
    } else if (const ItemBase* held = Held(); !held || !Matches(*held, tool)) {
        return Fetch(tool);
    }
    NPCBody* victim = NearestVictim(victims);
    if (!victim) return "sees nobody to strike";
    const Ref<Component> target = *victim;
    // Near enough for a paw, a bat or a taser; guns reach further, and flames between.
    const ItemBase* held = Held();
    const bool shoots = held && held->Find<GunShootAbility>();
    // Where the last aim was blocked, he goes up close, round whatever stood in the way.
    const float reach = shoots && !aimBlocked                     ? 6.f
                        : held && held->ItemID == ItemID::FireGun ? 2.5f
                                                                  : 1.1f;
    if (!Chase(target, reach, 15) || !target) return "cannot catch anybody to strike";
    const int progress = quest->currentProgress;
    if (shoots) {
        Aim(game.Get<JXWCharacterCamera>().GetObject(), target->Position() + kUp * 1.f, 40, 1);
        aimBlocked = !target || !ScreenMiddleIsOn(*victim);
        if (aimBlocked) return "cannot aim at anybody";
    } else {
        Face(target->Position() + kUp * 1.f);
        // The arm swings the taser's field to where the camera looks, whichever way he faces.
        if (held && held->ItemID == ItemID::Taser) {
            Aim(game.Get<JXWCharacterCamera>().GetObject(), target->Position() + kUp * 1.f, 40, 2);
        }
    }
    if (jumping) {
        walker.Press(Key::Space);
        walker.Wait(0.15);
    }
    walker.Press(Key::F);
    walker.Wait(held && held->ItemID == ItemID::FireGun ? 2.f : 0.8f);
    // One whom a strike does not count against is let be for a while, and another tried.
    if (target && quest->currentProgress == progress && !StepChanged()) PassOver(*target);
    return fmt::format("strikes, {} more", quest->currentProgress - progress);
}

std::string Bot::Punch(std::string_view id) {
    EmptyHandUnless("");
    Component* victim = id == "Chicken" ? NearestChicken() : NearestVictim(Victims::Anyone);
    if (!victim) return "sees nobody to punch";
    const Ref<Component> target = *victim;
    if (!Chase(target, 1.1f, 15) || !target) {
        return fmt::format("cannot catch anybody, {:.1f} m",
                           target ? Distance(Flat(target->Position()), Flat(Hero())) : -1.f);
    }
    walker.Punch(target->Position());
    walker.Wait(0.8);
    return fmt::format("punches, {}", quest->currentProgress);
}

std::string Bot::GiveToVisitor(std::string_view id, bool intoOpenHand) {
    const ItemBase* held = Held();
    if (!held || !Matches(*held, id)) return Fetch(id);
    // Something to wear goes to one whose place for it is free.
    std::optional<EquipmentSlotType> wornOn;
    switch (held->InteractionType) {
        case NPCInteractionType::Head:
            wornOn = EquipmentSlotType::Head;
            break;
        case NPCInteractionType::Face:
            wornOn = EquipmentSlotType::Face;
            break;
        case NPCInteractionType::Mouth:
            wornOn = EquipmentSlotType::Mouth;
            break;
        default:
            break;
    }
    NPCBody* victim = nullptr;
    for (NPCBody* body : Scene::FindAll<NPCBody>()) {
        if (!body->CanBeHit() || !body->PuppetMaster().IsNormal() ||
            !dynamic_cast<VisitorBrain*>(body->Brain()) ||
            (wornOn && body->HasItemInSlot(*wornOn)) || IsPassedOver(*body) ||
            !Reachable(body->Position(), 1)) {
            continue;
        }
        if (!victim || Distance(body->Position(), Hero()) < Distance(victim->Position(), Hero())) {
            victim = body;
        }
    }
    if (!victim) return "sees nobody to give to";
    if (intoOpenHand) {
        // Only a visitor who holds out a hand for it takes it as a gift.
        NPCBody* taker = nullptr;
        for (NPCBody* body : Scene::FindAll<NPCBody>()) {
            if (body->Brain() && body->Brain()->IsTakingItem() && !IsPassedOver(*body) &&
                Reachable(body->Position(), 1) &&
                (!taker ||
                 Distance(body->Position(), Hero()) < Distance(taker->Position(), Hero()))) {
                taker = body;
            }
        }
        if (!taker) return AwaitOpenHand();
        victim = taker;
    }
    const Ref<Component> target = *victim;
    if (!Chase(target, 1.3f, 15) || !target) return "cannot catch anybody to give to";
    if (intoOpenHand) {
        // Into the hand that is held out, and not onto the hooks at the hip below it.
        const HandSlot* hand = victim->GetObject().FindInChildren<HandSlot>();
        if (!hand) return "sees no hand held out";
        Face(hand->Position());
        if (!OffersToGive()) return fmt::format("cannot give the {}", id);
        const std::string done = PressGive(id);
        // She reaches out for a second before she closes her hand on it; taken back before then,
        // it was never given.
        for (int frame = 0; frame < 60 * 2 && !StepChanged(); ++frame) walker.Frame();
        return done;
    }
    // A mouth, a face, a head or a hand: whichever the hand's icon offers.
    for (const float height : {1.55f, 1.75f, 1.2f, 0.9f}) {
        if (!target) break;
        Face(target->Position() + kUp * height);
        if (OffersToGive()) return PressGive(id);
    }
    return fmt::format("cannot give the {}", id);
}

std::string Bot::PressGive(std::string_view id) {
    walker.Press(Key::E);
    walker.Wait(1);
    // Someone who turned away in that second lets it fall instead: the step tells which.
    return fmt::format("presses give with the {} offered", id);
}

std::string Bot::AwaitOpenHand() {
    // A visitor who comes up to a place by the cage, and finds Quilo there with something in his
    // paw, may hold out a hand for it. So meet the nearest one on the way to such a place.
    const Object* meeting = nullptr;
    for (NPCBody* body : Scene::FindAll<NPCBody>()) {
        const auto* visitor = dynamic_cast<const VisitorBrain*>(body->Brain());
        const Object* point = visitor ? visitor->ReservedPoint() : nullptr;
        if (!point || Distance(Flat(point->Position()), Flat(body->Position())) < 1.5f ||
            std::ranges::find(visitor->Points().interactPoints, point,
                              [](const Ref<Object>& known) { return known.Get(); }) ==
                visitor->Points().interactPoints.end()) {
            continue;
        }
        if (!meeting ||
            Distance(point->Position(), Hero()) < Distance(meeting->Position(), Hero())) {
            meeting = point;
        }
    }
    if (!meeting) {
        walker.Wait(1);
        return "waits for a visitor to come up";
    }
    WalkTo(meeting->Position(), 1.5f, 20);
    for (int frame = 0; frame < 60 * 8 && !StepChanged(); ++frame) {
        walker.Frame();
        for (NPCBody* body : Scene::FindAll<NPCBody>()) {
            if (body->Brain() && body->Brain()->IsTakingItem()) return "meets a visitor";
        }
    }
    return "met nobody who wants it";
}

std::string Bot::Photograph(std::string_view id) {
    if (const ItemBase* held = Held(); !held || !Matches(*held, id)) return Fetch(id);
    NPCBody* victim = NearestVictim(Victims::Visitors);
    if (!victim) return "sees nobody to photograph";
    const Ref<Component> target = *victim;
    if (Distance(Flat(target->Position()), Flat(Hero())) > 3.5f) Chase(target, 3, 10);
    if (!target) return "lost the visitor";
    // What the visitor holds, if the camera wants it in the picture.
    Vec3 aim = target->Position() + kUp * 1.2f;
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (item->IsEquipped() && Distance(item->Position(), target->Position()) < 1.5f) {
            aim = item->Position();
        }
    }
    Aim(game.Get<JXWCharacterCamera>().GetObject(), aim, 40, 2);
    walker.Press(Key::F);
    walker.Wait(1);
    return StepChanged() ? "took a picture" : "took a picture that does not count";
}

std::string Bot::Steal(std::string_view id) {
    EmptyHandUnless("");
    ItemBase* worn = nullptr;
    float best = kInfinity;
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (!item->IsEquipped() || !Matches(*item, id)) continue;
        const float distance = Distance(item->Position(), Hero());
        if (distance < best) {
            best = distance;
            worn = item;
        }
    }
    if (!worn) return fmt::format("sees nobody with a {}", id);
    const Ref<Component> target = *worn;
    if (!Chase(target, 0.9f, 15) || !target) return fmt::format("cannot catch the {}", id);
    Face(target->Position());
    // Empty-handed, the icon only ever offers to take.
    const UITapInteract* icon = Scene::FindFirst<UITapInteract>(Inactive::Include);
    if (icon && icon->IsActive()) {
        walker.Press(Key::E);
        walker.Wait(0.5);
    }
    return Held() && Matches(*Held(), id) ? fmt::format("stole the {}", id)
                                          : fmt::format("cannot steal the {}", id);
}

std::string Bot::Spray(std::string_view id) {
    if (const ItemBase* held = Held();
        !held || (!id.empty() && !Matches(*held, id)) || !held->IsAbilityUsable()) {
        return Fetch(id.empty() ? std::string_view(ItemID::Cream) : id);
    }
    NPCBody* victim = NearestVictim(Victims::Visitors);
    if (!victim) return "sees nobody to spray";
    const Ref<Component> target = *victim;
    if (!Chase(target, 1.6f, 10) || !target) return "cannot get near anybody to spray";
    // The spray rises from the paw: from under someone's chin it only reaches the chest, and
    // whoever asks for what he holds comes that close.
    constexpr float kSprayFrom = 1.7f;
    const Vec3 away = Flat(Hero() - target->Position());
    if (Length(away) < kSprayFrom - 0.4f) {
        const Vec3 back = Length(away) > 0.01f
                              ? Normalized(away)
                              : -Flat(game.Get<JXWCharacterController>().Forward());
        WalkTo(target->Position() + back * kSprayFrom, 0.25f, 3);
        // He faces the way he backed off: most of the way round before the gaze is tilted.
        walker.TurnTo(target->Position());
    }
    Face(target->Position() + kUp * 1.5f);
    walker.Press(Key::F);
    walker.Wait(1.2);
    return "sprays somebody";
}

std::string Bot::PlayEpilogue() {
    const OldChickenController* chicken = Scene::FindFirst<OldChickenController>();
    if (!chicken) return "finds no chicken for the epilogue";
    if (Distance(Flat(chicken->Position()), Flat(Hero())) > 1.8f) {
        WalkTo(chicken->Position(), 1.5f);
        return fmt::format("walks to the chicken, {:.1f} m away",
                           Distance(Flat(chicken->Position()), Flat(Hero())));
    }
    walker.SetStick(Vec2(0));
    walker.Wait(0.5);
    return "listens to the chicken";
}
