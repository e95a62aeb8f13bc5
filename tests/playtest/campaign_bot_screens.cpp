/*
 * Gets the bot past whatever covers the park: ads, the consent form, the reward popup, the quest
 * screen, the rating prompt, the offer and the tutorial. The handlers let go of the stick before
 * they press, and answer true once they have pressed something. False means that nothing was
 * pressed, either because the screen is not there or because no button on it can be reached yet.
 * AnyScreenUp tells those two apart, since it asks only what is open.
 */
#include "playtest/campaign_bot.h"

#include "engine/ui/button.h"
#include "game/core/ui_manager.h"
#include "game/monetization/ui_rating.h"
#include "game/monetization/ui_show_ads.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_tutorial.h"
#include "services/offline/consent_form.h"
#include "services/offline/house_ad_screen.h"

// Gives the button only if it can be pressed right now, and null if it is missing, inactive, not
// interactable or out of a finger's reach. CanTouch needs a real button, so it is asked last.
Button* Bot::Pressable(const Object& screen, std::string_view name) const {
    Object* found = const_cast<Object&>(screen).FindObject(fmt::format("~{}", name));
    Button* button = found ? found->Find<Button>() : nullptr;
    if (!button || !found->IsActive() || !button->IsInteractable()) return nullptr;
    return Harness::CanTouch(*button) ? button : nullptr;
}

// The names stand in order of worth, and the first that can be pressed wins. Without ads the list
// reads FreeClaim, Skip, Skip, where the repeat changes nothing.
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
    // Noted before any frame runs, because the park may open while the ad is up.
    const bool overTheLoadingBar = !Harness::ParkHasOpened();
    walker.SetStick(Vec2(0));
    LiftLook();
    // Both clocks stand still under an ad, so its course is counted in frames.
    for (int frame = 0; frame < 60 * 60 && !ad->HasRunItsCourse(); ++frame) walker.Frame();
    fmt::print("  {:7.1f} s: closes {}\n", Time::Now(),
               overTheLoadingBar ? "the app-open ad" : "an ad");
    // After 3600 frames the ad is clicked whether it has run its course or not, so a stuck one
    // cannot hold up the run.
    Click(ad->CloseButton());
    walker.Frame();
    // Counted only if no ad shows one frame after the click.
    if (overTheLoadingBar && !HouseAdScreen::Showing()) ++appOpenAds;
    return true;
}

bool Bot::AnswerConsent() {
    const ConsentForm* form = Scene::FindFirst<ConsentForm>();
    if (!form || !Harness::CanTouch(*form->acceptButton)) return false;
    fmt::print("  {:7.1f} s: presses {} on the consent form\n", Time::Now(),
               form->acceptButton->GetObject().Name());
    walker.SetStick(Vec2(0));
    LiftLook();
    Click(*form->acceptButton);
    // Counted only if the click has already taken the form away.
    if (!Scene::FindFirst<ConsentForm>()) ++consentForms;
    return true;
}

std::string Bot::WaitOnTheLoadingBar() {
    if (AnswerConsent()) return "answers the consent form";
    // With no form to answer it has to run a frame itself, or a loop around it would never see the
    // bar move.
    walker.Frame();
    return "watches the loading bar";
}

bool Bot::HandleRewardPopup() {
    if (!UIManager::Ins().IsOpened<UIMissionRewardPopup>()) return false;
    walker.SetStick(Vec2(0));
    return Claim(UIManager::Ins().GetUI<UIMissionRewardPopup>().GetObject());
}

// Claims a completed quest if it can, and otherwise leaves by Resume or, failing that, Close. A
// completed quest that is still unclaimed, also during the cooldown, keeps the screen open and
// gives false.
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
    // Reached with no quest, an unfinished one or one that is already claimed.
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
    if (AnswerConsent()) return true;
    // A form that AnswerConsent could not press still counts as up.
    bool anyUp = Scene::FindFirst<ConsentForm>() != nullptr;
    // In order of preference; a null button belongs to an open screen whose button cannot be
    // reached, and is skipped below.
    std::vector<std::pair<Button*, std::string_view>> buttons;
    if (UIManager::Ins().IsOpened<UIRating>()) {
        anyUp = true;
        // Ok shows once some stars are chosen.
        const Object& rating = UIManager::Ins().GetUI<UIRating>().GetObject();
        // Stands before the 3, so that it wins as soon as it can be pressed, instead of the stars
        // being chosen again.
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
        // Ten drags of 12 add up to 120 along x, made with one finger that is lifted afterwards.
        for (int frame = 0; frame < 10; ++frame) Look(Vec2(12, 0));
        LiftLook();
        return;
    }
    walker.SetStick(Vec2(0, 1));
    walker.Wait(0.5);
    walker.SetStick(Vec2(0));
    // One more frame, so that the game sees the stick at rest.
    walker.Frame();
}
