/*
 * Plays a stand-alone full-screen ad and reports its course as ad events. `Present` refuses or
 * creates the screen, `Begin` fills it in, and `Advance` drives the countdown and the movement
 * each frame until `Close`. The `current` reference allows one screen at a time. Every event goes
 * to the listener through `OfflineNetwork::Post`, never by a direct call.
 */
#include "services/offline/house_ad_screen.h"

#include "engine/runtime/runtime.h"
#include "services/offline/offline_network.h"

namespace {

PerRun<Ref<HouseAdScreen>> current;

}  // namespace

void HouseAdScreen::Present(const Style& style, std::string_view unit, Listener listener) {
    // A refusal still answers the listener, with `DisplayFailed`, and leaves a screen that is
    // already up alone.
    if (!OfflineNetwork::Allows(Request::ShowFullScreen, unit) || Showing()) {
        OfflineNetwork::Post(std::bind_front(std::move(listener), AdEvent::DisplayFailed));
        return;
    }
    *current = MakeOverlay("services/full_screen_ad").Find<HouseAdScreen>();
    (*current)->Begin(style, std::move(listener));
}

HouseAdScreen* HouseAdScreen::Showing() {
    return *current;
}

void HouseAdScreen::Describe(Fields& fields) {
    fields.AddOrFind("poster", poster);
    fields.Require("rays", rays);
    fields.Require("picture", picture);
    fields.Require("slogan", slogan);
    fields.Require("smallPrint", smallPrint);
    fields.Require("actionButton", actionButton);
    fields.Require("actionLabel", actionLabel);
    fields.Require("pitch", pitch);
    fields.Require("closeButton", closeButton);
    fields.Require("earnedMark", earnedMark);
    fields.Require("progress", progress);
    fields.Require("countdown", countdown);
}

void HouseAdScreen::OnEnable() {
    Time::Suspend(WhileEnabled());
    // The ad counts its own time from the seconds of this event, while it holds `Time` suspended.
    Listen(Runtime::Get().frameBegan, &HouseAdScreen::Advance);
    Listen(actionButton->onClick, &HouseAdScreen::TakeAction);
    Listen(closeButton->onClick, &HouseAdScreen::Close);
}

void HouseAdScreen::Begin(const Style& newStyle, Listener newListener) {
    style = newStyle;
    listener = std::move(newListener);
    ad = &HouseAds::Next();

    poster->Show(*ad);
    actionLabel->SetTerm(ad->action);
    slogan->SetActive(style.sloganShown);
    smallPrint->SetActive(style.smallPrintShown);
    if (style.actionOnTop) actionButton->GetObject().SetSiblingIndex(0);
    closeButton->GetObject().SetLocalScale(kOne * style.closeScale);
    ShowCountdown();

    GetObject().SetActive(true);
    Report(AdEvent::Displayed);
}

void HouseAdScreen::Advance(float seconds) {
    elapsed += seconds;
    progress->SetFillAmount(HasRunItsCourse() ? 1 : elapsed / style.seconds);
    // Rewrites the text only when the whole second changes. For a 5-second ad it shows 5 until 4
    // seconds or fewer remain, then 4, and so on; at 0 the first condition ends the updates.
    if (secondsShown > 0 && style.seconds - elapsed <= secondsShown - 1) ShowCountdown();
    if (style.animated) Animate();
    if (HasRunItsCourse() && Input::WentDown(Key::Escape)) Close();
}

void HouseAdScreen::ShowCountdown() {
    // Rounded up, so 0 appears only when the time is over; a slow frame that leaves 2.5 seconds
    // shows 3.
    secondsShown = static_cast<int>(std::ceil(std::max(style.seconds - elapsed, 0.0f)));
    const bool over = HasRunItsCourse();
    if (over) {
        countdown->SetTerm(style.rewarded ? "ad_rewardEarned"_term : "ad_over"_term);
    } else {
        const char* term = style.rewarded ? "ad_rewardIn"_term : "ad_closeIn"_term;
        countdown->SetText(fmt::format("{} {}", Translations::Of(term), secondsShown));
    }
    // A rewarded ad can be closed from the start, at the cost of the reward; any other shows its
    // button only at the end.
    closeButton->GetObject().SetActive(over || style.rewarded);
    earnedMark->SetActive(over && style.rewarded);
}

void HouseAdScreen::Animate() {
    constexpr float kEntranceSeconds = 0.45f;
    const float entrance = Eased(Ease::OutBack, Clamp01(elapsed / kEntranceSeconds));
    rays->SetLocalRotation(AngleAxis(elapsed * 12, kForward));
    picture->SetLocalRotation(AngleAxis(3 * std::sin(elapsed * 3), kForward));
    // `OutBack` runs past 1 before it settles, and the unclamped blend lets the picture swell
    // slightly beyond full size. After 0.45 seconds the entrance stays at 1.
    picture->SetLocalScale(kOne * LerpUnclamped(0.6f, 1.0f, entrance));
    pitch->SetLocalScale(kOne * LerpUnclamped(0.85f, 1.0f, entrance));
    actionButton->GetObject().SetLocalScale(kOne * (1 + 0.03f * std::sin(elapsed * 6)));
}

void HouseAdScreen::TakeAction() {
    // The ad goes on running: a press changes the label and reports the click, but closes nothing.
    actionLabel->SetTerm(ad->excuse);
    Report(AdEvent::Clicked);
}

void HouseAdScreen::Close() {
    // The reward is reported before `Hidden`, and only for an ad that ran to its end; closing
    // early reports `Hidden` alone. `current` is then cleared, so that the next `Present` is not
    // refused.
    if (style.rewarded && HasRunItsCourse()) Report(AdEvent::RewardEarned);
    Report(AdEvent::Hidden);
    *current = nullptr;
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void HouseAdScreen::Report(AdEvent event) const {
    // Binds a copy of the listener, so the posted call does not depend on this screen, which
    // `Close` destroys right after reporting.
    OfflineNetwork::Post(std::bind_front(listener, event));
}
