#include "playtest/campaign_bot.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/core/item_id.h"
#include "game/core/reference_handler.h"
#include "game/core/ui_manager.h"
#include "game/items/abilities/contact_reactions.h"
#include "game/items/abilities/push_buttons.h"
#include "game/items/item_base.h"
#include "game/items/weapons/gun_shoot_ability.h"
#include "game/monetization/ui_rating.h"
#include "game/monetization/ui_show_ads.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/people/police/law_enforcement_body_part.h"
#include "game/people/police/security_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/player/hand_and_aim.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/player_interaction.h"
#include "game/quests/givers/elephant_cage.h"
#include "game/quests/givers/elephant_controller.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/outside_elephant_quest_interact.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/minigames/balloons.h"
#include "game/quests/minigames/bowling.h"
#include "game/quests/minigames/darts.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_triggers.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_tap_interact.h"
#include "game/screens/ui_tutorial.h"
#include "services/offline/consent_form.h"
#include "services/offline/house_ad_screen.h"
#include "support/hero.h"

using enum QuestConditionType;
using Type2 = QuestConditionType2;

namespace {

/// The look finger starts again before it wanders off its pad.
constexpr float kLookReach = 150;
/// Near enough to hit a visitor with a throw.
constexpr float kThrowRange = 5;

UIGamePlay& Hud() {
    return UIManager::Ins().GetUI<UIGamePlay>();
}

bool Shown(const Component& component) {
    return component.GetObject().IsActive() && Harness::CanTouch(component);
}

}  // namespace

Bot::Bot(Harness& game, bool watchesAds)
    : game(game), watchesAds(watchesAds), walker(game, [this] { return step && StepChanged(); }) {}

void Bot::Forget() {
    walker.Forget();
    look = {look.id};
    step = nullptr;
    quest = nullptr;
}

// ---------------------------------------------------------------- the hands

void Bot::Look(Vec2 pixels) {
    if (look.down && Length(look.at + pixels - look.home) > kLookReach) LiftLook();
    if (!look.down) {
        look.home = look.at = Harness::CenterOf(Hud().LookPad());
        Input::Post({PointerEvent::Type::Down, look.id, look.at});
        look.down = true;
        walker.Frame();
    }
    look.at += pixels;
    Input::Post({PointerEvent::Type::Move, look.id, look.at});
    walker.Frame();
}

void Bot::LiftLook() {
    if (!look.down) return;
    Input::Post({PointerEvent::Type::Up, look.id, look.at});
    look.down = false;
    walker.Frame();
}

void Bot::Tap(Vec2 pixel) {
    Input::Post({PointerEvent::Type::Down, 0, pixel});
    walker.Frame();
    Input::Post({PointerEvent::Type::Up, 0, pixel});
    walker.Frame();
}

void Bot::Click(const Button& button) {
    Tap(Harness::CenterOf(button));
}

// ---------------------------------------------------------------- screens

Button* Bot::Pressable(const Object& screen, std::string_view name) const {
    Object* found = const_cast<Object&>(screen).FindObject(fmt::format("~{}", name));
    Button* button = found ? found->Find<Button>() : nullptr;
    if (!button || !found->IsActive() || !button->IsInteractable()) return nullptr;
    return Harness::CanTouch(*button) ? button : nullptr;
}

bool Bot::Claim(const Object& screen) {
    // Skip is the way out where no ad is wanted, or none comes.
    for (const std::string_view name : {"FreeClaim", watchesAds ? "AdClaim" : "Skip", "Skip"}) {
        if (Button* button = Pressable(screen, name)) {
            fmt::print("  {:7.1f} s: presses {} on {}\n", Time::Now(), name, screen.Name());
            Click(*button);
            return true;
        }
    }
    return false;
}

bool Bot::HandleAd() {
    HouseAdScreen* ad = HouseAdScreen::Showing();
    if (!ad) return false;
    walker.SetStick(Vec2(0));
    LiftLook();
    // Both clocks stand still under an ad, so its course is counted in frames.
    for (int frame = 0; frame < 60 * 60 && !ad->HasRunItsCourse(); ++frame) walker.Frame();
    Click(ad->CloseButton());
    walker.Frame();
    return true;
}

bool Bot::HandleRewardPopup() {
    if (!UIManager::Ins().IsOpened<UIMissionRewardPopup>()) return false;
    walker.SetStick(Vec2(0));
    return Claim(UIManager::Ins().GetUI<UIMissionRewardPopup>().GetObject());
}

bool Bot::HandleQuestScreen() {
    if (!UIManager::Ins().IsOpened<UIQuest>()) return false;
    walker.SetStick(Vec2(0));
    const Object& screen = UIManager::Ins().GetUI<UIQuest>().GetObject();
    const QuestManager& quests = QuestManager::Ins();
    const QuestInstance* running = quests.CurrentQuest();
    if (running && running->IsCompleted() && !quests.IsInCooldown() &&
        !quests.IsQuestClaimed(running->questData)) {
        // The claim buttons grow in a moment after the screen opens.
        for (int frame = 0; frame < 60; ++frame) {
            if (Claim(screen)) return true;
            walker.Frame();
        }
    }
    if (running && running->IsCompleted() && !quests.IsQuestClaimed(running->questData)) {
        return false;  // The popup may be the way to claim it.
    }
    for (const std::string_view name : {"Resume", "Close"}) {
        if (Button* button = Pressable(screen, name)) {
            Click(*button);
            return true;
        }
    }
    return false;
}

bool Bot::AnyScreenUp() const {
    const UIManager& screens = UIManager::Ins();
    return screens.IsOpened<UIMissionRewardPopup>() || screens.IsOpened<UIQuest>() ||
           screens.IsOpened<UIRating>() || screens.IsOpened<UIShowAds>() ||
           Scene::FindFirst<ConsentForm>() || HouseAdScreen::Showing();
}

bool Bot::HandleSmallScreens() {
    // Several may be up at once: press whichever button a finger can get to.
    bool anyUp = false;
    std::vector<std::pair<Button*, std::string_view>> buttons;
    if (const ConsentForm* form = Scene::FindFirst<ConsentForm>()) {
        anyUp = true;
        if (Harness::CanTouch(*form->acceptButton)) {
            buttons.emplace_back(form->acceptButton, "the consent form");
        }
    }
    if (UIManager::Ins().IsOpened<UIRating>()) {
        anyUp = true;
        // Ok shows once some stars are chosen.
        const Object& rating = UIManager::Ins().GetUI<UIRating>().GetObject();
        buttons.emplace_back(Pressable(rating, "Ok"), "the rating prompt");
        buttons.emplace_back(Pressable(rating, "3"), "the rating prompt");
    }
    if (UIManager::Ins().IsOpened<UIShowAds>()) {
        anyUp = true;
        buttons.emplace_back(Pressable(UIManager::Ins().GetUI<UIShowAds>().GetObject(), "Close"),
                             "the offer");
    }
    if (!anyUp) return false;
    // The screen took the fingers that were on the HUD; they start afresh after it.
    walker.SetStick(Vec2(0));
    LiftLook();
    for (const auto& [button, screen] : buttons) {
        if (!button) continue;
        fmt::print("  {:7.1f} s: presses {} on {}\n", Time::Now(), button->GetObject().Name(),
                   screen);
        Click(*button);
        return true;
    }
    return false;
}

void Bot::DoTutorial() {
    const Object& tutorial = UIManager::Ins().GetUI<UITutorial>().GetObject();
    const Object* lookLesson = const_cast<Object&>(tutorial).FindObject("LookLesson");
    if (lookLesson && lookLesson->IsActive()) {
        for (int frame = 0; frame < 10; ++frame) Look(Vec2(12, 0));
        LiftLook();
        return;
    }
    walker.SetStick(Vec2(0, 1));
    walker.Wait(0.5);
    walker.SetStick(Vec2(0));
    walker.Frame();
}

// ---------------------------------------------------------------- moving and looking

Vec3 Bot::Hero() const {
    return game.Get<JXWCharacterController>().Position();
}

ItemBase* Bot::Held() const {
    return game.Get<PlayerInteraction>().CurrentItem();
}

bool Bot::StepChanged() const {
    const QuestInstance* now = QuestManager::Ins().CurrentQuest();
    return now != quest || !now || now->currentStep.Get() != step ||
           now->IsCompleted() != completed || UIManager::Ins().IsOpened<UIMissionRewardPopup>() ||
           AnyScreenUp();
}

bool Bot::WalkTo(Vec3 goal, float within, double patience) {
    LiftLook();
    return walker.WalkTo(goal, within, patience);
}

bool Bot::Aim(const Object& viewer, Vec3 point, int frames, float tolerance) {
    walker.SetStick(Vec2(0));
    float lastYaw = 0;
    float pushed = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Vec3 now = viewer.Forward();
        const Vec3 wanted = point - viewer.Position();
        const float planar =
            SignedAngle(Flat(kForward), Flat(game.Get<JXWCharacterCamera>().PlanarDirection), kUp);
        // Learn how far a pixel turns the camera from what the last push did.
        if (std::abs(pushed) > 4) {
            float turned = planar - lastYaw;
            turned -= 360 * std::round(turned / 360);
            const float measured = turned / pushed;
            if (measured > 0.02f && measured < 2) degreesPerPixel = measured;
        }
        const Vec2 error(SignedAngle(Flat(now), Flat(wanted), kUp),
                         Angle(now, kUp) - Angle(wanted, kUp));
        if (std::abs(error.x) < tolerance && std::abs(error.y) < tolerance) {
            LiftLook();
            return true;
        }
        const Vec2 pixels = ClampLength(error * 0.7f / degreesPerPixel, 60);
        lastYaw = planar;
        pushed = pixels.x;
        Look(pixels);
    }
    LiftLook();
    return false;
}

void Bot::Face(Vec3 point) {
    // He comes to a stop before his gaze is tilted.
    if (walker.TurnTo(point)) walker.Wait(0.3);
    Aim(game.Get<GazePitch>().GetObject(), point, 30, 2);
}

bool Bot::ApproachUntil(Vec3 at, float height, const std::function<bool()>& ready) {
    for (const float within : {3.f, 2.4f, 1.8f, 1.3f, 0.9f}) {
        if (StepChanged()) return false;
        if (Distance(Flat(at), Flat(Hero())) > within) WalkTo(at, within, 15);
        if (ready()) return true;
        Face(at + kUp * height);
        if (ready()) return true;
    }
    // Something nearer may stand in the way of his look: come at it from either side.
    const Vec3 from = Flat(Hero() - at);
    for (const float side : {80.f, -80.f, 160.f}) {
        if (StepChanged()) return false;
        const Vec3 beside = at + AngleAxis(side, kUp) * Normalized(from) * 1.f;
        WalkTo(Vec3(beside.x, at.y, beside.z), 0.3f, 6);
        Face(at + kUp * height);
        if (ready()) return true;
    }
    return false;
}

bool Bot::Chase(const Ref<Component>& target, float within, double patience) {
    LiftLook();
    if (walker.Chase(target, within, patience)) return true;
    if (target) PassOver(*target);
    return false;
}

void Bot::PassOver(Component& unreached) {
    // Whatever stands in the way may stay, so it is passed over for a while.
    std::erase_if(passedOver, [](const auto& entry) { return Time::Now() >= entry.second; });
    passedOver.push_back({unreached, Time::Now() + kPassOverSeconds});
}

bool Bot::IsPassedOver(const Component& someone) const {
    return std::ranges::any_of(passedOver, [&](const auto& entry) {
        return entry.first == &someone && Time::Now() < entry.second;
    });
}

// ---------------------------------------------------------------- what it sees

bool Bot::Matches(const ItemBase& item, std::string_view id) {
    return item.ItemID == id || ItemBase::TagsMatch(item.ItemID, id);
}

ItemBase* Bot::NearestItem(std::string_view id) const {
    ItemBase* nearest = nullptr;
    float best = kInfinity;
    const Vec3 here = Hero();
    for (ItemBase* item : Scene::FindAll<ItemBase>()) {
        if (!Matches(*item, id) || item == Held() || item->IsEquipped() || item->IsThrown() ||
            IsPassedOver(*item)) {
            continue;
        }
        if (!item->CanInteract()) continue;
        const float distance = LengthSquared(item->Position() - here);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

NPCBody* Bot::NearestVictim(Victims victims) const {
    NPCBody* nearest = nullptr;
    float best = kInfinity;
    const Vec3 here = Hero();
    for (NPCBody* body : Scene::FindAll<NPCBody>()) {
        if (!body->CanBeHit() || !body->PuppetMaster().IsNormal() || IsPassedOver(*body)) continue;
        if (victims == Victims::Visitors && !dynamic_cast<VisitorBrain*>(body->Brain())) continue;
        if (victims == Victims::Guards && !dynamic_cast<SecurityBrain*>(body->Brain())) continue;
        const float distance = LengthSquared(body->Position() - here);
        if (distance < best) {
            best = distance;
            nearest = body;
        }
    }
    return nearest;
}

bool Bot::Reachable(Vec3 place, float within) const {
    const NavPath path = Navigation::FindPath(Hero(), place, ::Hero::WalkableAreas());
    return path.status != PathStatus::Invalid && !path.corners.empty() &&
           Distance(Flat(path.corners.back()), Flat(place)) <= within;
}

Component* Bot::NearestChicken() const {
    Component* nearest = nullptr;
    float best = kInfinity;
    for (ChickenBrain* chicken : Scene::FindAll<ChickenBrain>()) {
        if (chicken->IsRagdolled()) continue;
        const float distance = LengthSquared(chicken->Position() - Hero());
        if (distance < best) {
            best = distance;
            nearest = chicken;
        }
    }
    return nearest;
}

Object* Bot::GiverBubble(std::string_view giver) const {
    for (QuestBubbleInteract* bubble : Scene::FindAll<QuestBubbleInteract>()) {
        if (giver.empty() || bubble->TargetId() == giver) return &bubble->GetObject();
    }
    return nullptr;
}

bool Bot::OffersToGive() const {
    // With a full hand the icon only ever offers to give.
    const UITapInteract* icon = Scene::FindFirst<UITapInteract>(Inactive::Include);
    return Held() && icon && icon->IsActive();
}

std::optional<Vec3> Bot::Guided() const {
    const IArrowTarget* target = ProximityGuidanceSystem::Ins().LockedHighlightItem();
    if (!target || !target->ArrowTargetTransform()) return std::nullopt;
    return target->ArrowTargetTransform()->Position();
}

// ---------------------------------------------------------------- verbs

std::string Bot::Play() {
    if (HandleAd()) return "under an ad";
    if (HandleRewardPopup()) return "on the reward popup";
    if (HandleQuestScreen()) return "on the quest screen";
    if (HandleSmallScreens()) return "on a small screen";
    if (AnyScreenUp()) {
        // A claim, an animation or a scroll is still playing, or a screen covers another.
        walker.SetStick(Vec2(0));
        walker.Frame();
        return "waits on a screen";
    }
    QuestManager& quests = QuestManager::Ins();
    QuestInstance* running = quests.CurrentQuest();
    if (!running) {
        if (UIManager::Ins().IsOpened<UITutorial>()) {
            DoTutorial();
            return "in the tutorial";
        }
        walker.Frame();
        return "waiting for a quest";
    }
    quest = running;
    step = running->currentStep.Get();
    completed = running->IsCompleted();
    if (running->isEpilogueTransition) return PlayEpilogue();
    if (running->IsCompleted()) {
        walker.SetStick(Vec2(0));
        walker.Frame();
        return "waiting for the reward";
    }
    const double before = Time::Now();
    std::string doing = Act(*running, *step);
    // Whatever it made of the step, the game goes on.
    if (Time::Now() == before) walker.Frame();
    return doing;
}

std::string Bot::Act(const QuestInstance& instance, const QuestStepSO& now) {
    const Flags<QuestConditionType> flags = now.conditionType;
    const Flags<Type2> flags2 = now.conditionType2;
    const std::string& id = now.targetId;
    if (flags2.Has(Type2::StartQuest)) return Accept(id);
    if (flags.Has(TalkToNPC)) return Report();
    if (flags.Has(BringToElephant)) return Deliver(instance, id);
    if (flags2.Has(Type2::InteractItem)) return Fetch(id);
    // A tool that the step leaves open is the one that the step before had him take.
    const std::string_view tool = id != QuestStepSO::kAnything || instance.stepHistory.empty()
                                      ? std::string_view(id)
                                      : std::string_view(instance.stepHistory.back()->targetId);
    if (flags.HasAny(Flags(ThrowHitVisitor) | ThrowHitSomeone)) {
        return ThrowAtSomebody(id,
                               flags.Has(ThrowHitVisitor) ? Victims::Visitors : Victims::Anyone);
    }
    if (flags.Has(ThrowHitSecurity)) return ThrowAtSomebody(id, Victims::Guards);
    if (flags.Has(PoopHitNPC)) return ThrowAtSomebody(tool, Victims::Anyone);
    if (flags.Has(AttackVisitorWhileJumping)) return Strike(id, Victims::Visitors, true);
    if (flags.Has(AttackSecurityWhileJumping)) return Strike("", Victims::Guards, true);
    if (flags.Has(HitSecurity)) return Strike("", Victims::Guards, false);
    if (flags2.Has(Type2::ElectricShockVisitor) ||
        flags.HasAny(Flags(BurnVisitor) | ShootVisitor)) {
        return Strike(tool, Victims::Visitors, false);
    }
    if (flags.Has(ShootSecurity)) return Strike(tool, Victims::Guards, false);
    // An all-of step loses each flag as it is met, so what is left is what is still to do.
    if (flags.Has(SprayCreams)) return Spray(flags.Has(RequiredAll) ? "" : id);
    if (flags.Has(WashHands)) return Wash(id);
    if (flags2.Has(Type2::PlayerReach)) {
        for (DestinationTrigger* place : Scene::FindAll<DestinationTrigger>()) {
            if (place->DestinationName() == id) return Enter(place->Position(), id, 1);
        }
        return "finds no place called " + id;
    }
    if (flags.HasAny(Flags(OpenLock) | InteractWorldObject) || flags2.Has(Type2::OpenLock)) {
        return UseInPlace(id);
    }
    if (flags.Has(HitSomeone) || flags2.Has(Type2::TeaseChicken)) return Punch(id);
    if (flags.HasAny(Flags(StealArrowTarget) | StealItem)) return Steal(id);
    if (flags.HasAny(Flags(FeedVisitor) | EquipVisitor | GiveVisitor | GiveVisitorAnything) ||
        flags2.Has(Type2::EquipMask)) {
        // A hand held out takes anything; the hooks at the hip are often full.
        return GiveToVisitor(id, flags.HasAny(Flags(GiveVisitor) | GiveVisitorAnything));
    }
    if (flags.HasAny(Flags(TakePicture) | TakePictureWithVisitorItem) ||
        flags2.Has(Type2::TakePictureOfVisitor)) {
        return Photograph(id);
    }
    if (flags2.Has(Type2::FillBottleWithWater)) return FillBottle(id);
    if (flags2.Has(Type2::PlayMinigameBowling)) return Bowl();
    if (flags2.HasAny(Flags(Type2::PlayMinigameDart) | Type2::PlayMinigameAxe)) {
        return ThrowAtBoard(id);
    }
    if (flags2.HasAny(Flags(Type2::ShootBalloon) | Type2::BalloonMinigame)) return ShootBalloons();
    walker.SetStick(Vec2(0));
    walker.Frame();
    return fmt::format("knows no way to do {}", now.Path());
}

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

void Bot::EmptyHandUnless(std::string_view keep) {
    const ItemBase* held = Held();
    if (!held || Matches(*held, keep)) return;
    // Give drops it when nobody is there to take it.
    if (Shown(Hud().GiveBtn())) walker.Press(Key::E);
    walker.Wait(0.3);
}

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
    if (Held() && Held() == wanted.Get()) return fmt::format("holds the {}", name);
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
    WalkTo(Flat(centre) + out * kThrowLine, 0.4f, 20);
    const int progress = quest->currentProgress;
    Aim(game.Get<JXWCharacterCamera>().GetObject(), centre, 40, 0.6f);
    walker.Press(Key::Q);
    walker.Wait(1.5);
    return fmt::format("throws at the {}, {} more", board, quest->currentProgress - progress);
}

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

bool Bot::ScreenMiddleIsOn(const NPCBody& body) const {
    constexpr size_t kMaxHits = 8;
    static const LayerMask seen = LayerMask::Named({"Default", "Climbable", "Barrier", "Ragdoll"});
    const Ray aim = Camera::Main()->ViewportPointToRay(Vec2(0.5f));
    RayHit buffer[kMaxHits];
    const ReferenceHandler* passed = ReferenceHandler::InsIfAny();
    for (const RayHit& hit : Physics::RaycastAll(buffer, aim, 30, seen, Triggers::Ignore)) {
        // Thrown things pass the bars of the cage and the barriers over them.
        if (hit.collider->GetObject().GetLayer() == Layer::Named("Barrier") ||
            (passed && std::ranges::find(passed->ThrowIgnoreColliders, hit.collider,
                                         [](const Ref<Collider>& bar) { return bar.Get(); }) !=
                           passed->ThrowIgnoreColliders.end())) {
            continue;
        }
        // A guard's limbs lead to his body by a part of their own.
        if (const NPCBodyPart* part = hit.collider->Find<NPCBodyPart>()) {
            return &part->GetNPCBody() == &body;
        }
        const LawEnforcementBodyPart* guard = hit.collider->Find<LawEnforcementBodyPart>();
        return guard && &guard->GetNPCBody() == &body;
    }
    return false;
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
    }
    if (jumping) {
        walker.Press(Key::Space);
        walker.Wait(0.15);
    }
    walker.Press(Key::F);
    walker.Wait(held && held->ItemID == ItemID::FireGun ? 2.f : 0.8f);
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
        if (OffersToGive()) {
            walker.Press(Key::E);
            walker.Wait(1);
            return fmt::format("gave the {}", id);
        }
        return fmt::format("cannot give the {}", id);
    }
    // A mouth, a face, a head or a hand: whichever the hand's icon offers.
    for (const float height : {1.55f, 1.75f, 1.2f, 0.9f}) {
        if (!target) break;
        Face(target->Position() + kUp * height);
        if (OffersToGive()) {
            walker.Press(Key::E);
            walker.Wait(1);
            return fmt::format("gave the {}", id);
        }
    }
    return fmt::format("cannot give the {}", id);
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
        if (aimed && (onStand && !standing)) continue;
        if (!aimed || (standing && !onStand) ||
            Distance(balloon->Position(), Hero()) < Distance(aimed->Position(), Hero())) {
            aimed = balloon;
            onStand = standing;
        }
    }
    if (!aimed) return "sees no balloon";
    if (Distance(Flat(aimed->Position()), Flat(Hero())) > 8) WalkTo(aimed->Position(), 5, 20);
    const Ref<Component> target = *aimed;
    Aim(game.Get<JXWCharacterCamera>().GetObject(), aimed->Position(), 40, 0.7f);
    if (!target) return "lost the balloon";
    walker.Press(Key::F);
    walker.Wait(0.6);
    return "shoots at balloons";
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
    walker.Wait(3);
    return StepChanged() ? "filled the bottle" : "cannot fill the bottle";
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
    Face(target->Position() + kUp * 1.5f);
    walker.Press(Key::F);
    walker.Wait(1.2);
    return "sprays somebody";
}

std::string Bot::Wash(std::string_view tapButton) {
    if (tapButton == QuestStepSO::kAnything) tapButton = ItemID::ButtonWater;
    // The water runs for a while after its button is pressed.
    for (const OnTriggerWater* water : Scene::FindAll<OnTriggerWater>()) {
        const Collider* volume = water->GetObject().Find<Collider>();
        if (!volume || Distance(volume->WorldBounds().Center(), Hero()) > 12) continue;
        // Only stepping in counts: one who stands in it already steps out first.
        const Bounds wet = volume->WorldBounds();
        if (wet.Contains(Vec3(Hero().x, wet.Center().y, Hero().z))) {
            WalkTo(
                wet.Center() + Normalized(Flat(Hero() - wet.Center()) + Vec3(0.01f, 0, 0)) * 2.5f,
                0.3f, 4);
        }
        // Its middle may be taken up by the tap: the edge nearest him is enough.
        const Vec3 edge = wet.ClosestPoint(Vec3(Hero().x, wet.Center().y, Hero().z));
        return Enter(edge + (wet.Center() - edge) * 0.3f, "the water", 0.2f);
    }
    return UseInPlace(tapButton);
}

std::string Bot::Enter(Vec3 place, std::string_view what, float within) {
    WalkTo(place, within);
    walker.Wait(0.3);
    return StepChanged()
               ? fmt::format("went into {}", what)
               : fmt::format("cannot get into {} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", what,
                             place.x, place.z, Hero().x, Hero().z);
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
