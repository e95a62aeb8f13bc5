/*
 * Decides what the campaign's bot does next. Play first deals with whatever covers the park, and
 * only then looks at the running quest, remembers its step and hands it to Act, which turns the
 * step's flags and target into one verb. The walker holds a check on that remembered step, through
 * StepChanged, so Play sets it before a verb can walk.
 */
#include "playtest/campaign_bot.h"

#include "game/core/ui_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_triggers.h"
#include "game/screens/ui_tutorial.h"

using enum QuestConditionType;
using Type2 = QuestConditionType2;

// The walker's check stays false while no step is remembered, as before the first quest and after
// Forget.
Bot::Bot(Harness& game, bool watchesAds)
    : game(game), watchesAds(watchesAds), walker(game, [this] { return step && StepChanged(); }) {}

// The remembered quest and step belong to the old run, and a relaunch loads the quests anew. The
// counts of consent forms and app-open ads stay, because the campaign checks them over all its
// launches.
void Bot::Forget() {
    walker.Forget();
    step = nullptr;
    quest = nullptr;
}

std::string Bot::Play() {
    // Ads are asked about before the loading bar, because an app-open ad can lie over it.
    if (HandleAd()) return "under an ad";
    if (!Harness::ParkHasOpened()) return WaitOnTheLoadingBar();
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
    // Asked before the completion check, so an epilogue quest that is already completed is still
    // played and does not wait for a reward.
    if (running->isEpilogueTransition) return PlayEpilogue();
    if (running->IsCompleted()) {
        walker.SetStick(Vec2(0));
        walker.Frame();
        return "waiting for the reward";
    }
    // A verb may return without playing a frame. Without one more frame, game time would stand
    // still, and the campaign's limit of 600 seconds for a quest could never end its loop.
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
    // The first match wins, so for a step with several flags the order of these checks decides:
    // accepting a quest comes before talking, and delivering before fetching.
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
    // Takes the tool and not the bare id, so a step that leaves it open throws what the step
    // before named. With no history, the open id goes through as it is.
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
    // A step that no verb serves still plays a frame, with the stick released, so the campaign
    // reaches its time limit and prints this step's path.
    walker.SetStick(Vec2(0));
    walker.Frame();
    return fmt::format("knows no way to do {}", now.Path());
}
