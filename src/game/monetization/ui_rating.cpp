/*
 * Runs the star popup: a chosen star lights the row up to itself and decides which of two buttons
 * shows. One button just closes the popup; the other opens the store page and stores a flag that
 * HasRated reads back later.
 */
#include "game/monetization/ui_rating.h"

#include "engine/platform/saved_values.h"
#include "game/core/audio_manager.h"
#include "game/core/popup_animation.h"
#include "game/game.h"
#include "services/services.h"

namespace {

constexpr char kRatedKey[] = "RateGame";
constexpr int kNoStar = -1;
constexpr int kTopStar = 4;

}  // namespace

bool UIRating::HasRated() {
    return Storage::Preferences().Get(kRatedKey, 0) != 0;
}

void UIRating::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("content", content);
    fields.Require("stars", stars);
    fields.Require("btnOk", btnOk);
    fields.Require("btnRate", btnRate);
}

void UIRating::ListActions(Actions& actions) {
    actions.Add("RateGame", this, &UIRating::RateGame);
    actions.Add("OnBtnOk", this, &UIRating::OnBtnOk);
    actions.Add("OnBtnRate", this, &UIRating::OnBtnRate);
}

void UIRating::OnEnable() {
    // Clears the choice left from the last showing, so both buttons start hidden.
    RateGame(kNoStar);
}

void UIRating::Open() {
    UICanvas::Open();
    PopupAnimationUtility::PopIn(*content);
    BringToFront();
    AudioManager::Ins().PlaySFX("PopupShow"_sound);
}

// Index 2 lights stars 0 to 2 and shows btnOk; index 4 shows btnRate instead; -1 lights none and
// hides both.
void UIRating::RateGame(int index) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i <= index);
    btnOk->GetObject().SetActive(index != kNoStar && index < kTopStar);
    btnRate->GetObject().SetActive(index >= kTopStar);
}

void UIRating::OnBtnRate() {
    Services::Get().device->OpenUrl(fmt::format("market://details?id={}", kApplicationId));
    Storage::Preferences().Set(kRatedKey, 1);
    CloseDirectly();
}
