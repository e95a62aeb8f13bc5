/*
 * Counts down play time, opens the offer screen when it runs out, and starts over. The countdown
 * begins on the first frame if autoStart is set and the first quest is done, or else when
 * ScheduleAdDisplay is called. An empty `remaining` means that nothing is scheduled, and the
 * update then does nothing.
 */
#include "game/monetization/ad_display_scheduler.h"

#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "game/monetization/manager_ads.h"
#include "game/monetization/ui_show_ads.h"

class UIMissionRewardPopup;
class UIQuest;
class UISetting;

namespace {

PerRun<Ref<AdDisplayScheduler>> instance;

bool IsInMenu() {
    return UIManager::Ins().IsOpened<UIQuest>() || UIManager::Ins().IsOpened<UISetting>();
}

}  // namespace

AdDisplayScheduler* AdDisplayScheduler::ins() {
    return *instance;
}

void AdDisplayScheduler::OnCreate() {
    if (!ins()) *instance = this;
}

void AdDisplayScheduler::OnFirstFrame() {
    if (autoStart && TutorialFlags::IsQuest1Done()) ScheduleAdDisplay();
}

void AdDisplayScheduler::ScheduleAdDisplay(float delaySeconds) {
    // Cleared first, so that without a delay or an ads manager nothing stays scheduled and no
    // event goes out.
    remaining.reset();
    if (delaySeconds > 0) {
        remaining = delaySeconds;
    } else if (const ManagerAds* ads = ManagerAds::ins()) {
        // A period of 0 would fall due on every frame, so the fallback replaces it.
        remaining = ads->timeShowAds > 0 ? ads->timeShowAds : ManagerAds::kFallbackTimeShowAds;
    }
    if (remaining) OnAdScheduled();
}

void AdDisplayScheduler::CancelScheduledAd() {
    // The countdown is emptied before the event, so a second cancel is silent and a handler may
    // schedule anew.
    if (std::exchange(remaining, std::nullopt)) OnAdCancelled();
}

void AdDisplayScheduler::OnUpdate() {
    if (!remaining || IsInMenu()) return;
    *remaining -= Time::Delta();
    if (*remaining > 0) return;
    ShowAd();
    // The next round uses the manager's period, even if this one was started with a delay of its
    // own.
    ScheduleAdDisplay();
}

void AdDisplayScheduler::ShowAd() {
    UIManager& screens = UIManager::Ins();
    const bool blocked = IsInMenu() || screens.IsOpened<UIShowAds>() ||
                         screens.IsOpened<UIMissionRewardPopup>() || !ManagerAds::ins();
    if (!blocked && screens.GetUI<UIShowAds>().HasOffer()) screens.OpenUI<UIShowAds>();
    OnAdDisplayed();
}
