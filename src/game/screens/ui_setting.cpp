/*
 * Shows the saved settings on its controls and writes each change back through `DataManager`.
 * `Open` is the one place where all the switches are loaded from the save, and it applies sound
 * and music at once, without a delay. After that a click runs its Change method, which reads the
 * new state off the toggle, saves it and then puts it into effect. Sound and music take effect
 * after `kApplyDelay`, each through a tween of its own.
 */
#include "game/screens/ui_setting.h"

#include "engine/ui/translations.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/haptic_feedback_manager.h"
#include "game/core/popup_animation.h"
#include "game/game.h"

namespace {

/// Lets the switch's own click be heard before the silence.
constexpr float kApplyDelay = 0.3f;

/// A switch flips on the press but is saved on the click, so one that gets no click flips back.
void RevertIfAbandoned(UIButtonToggle& toggle, bool (DataManager::*saved)() const) {
    // The saved state is looked up when the press is abandoned, not when this is subscribed, so
    // the switch falls back to the latest saved value.
    toggle.onPressAbandoned.Subscribe(
        toggle, [&toggle, saved] { toggle.SetState((DataManager::Ins().*saved)()); });
}

}  // namespace

void UISetting::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("content", content);
    fields.Require("closeBtn", closeBtn);
    fields.Require("soundToggle", soundToggle);
    fields.Require("musicToggle", musicToggle);
    fields.Require("vibrationToggle", vibrationToggle);
    fields.Require("previousBtn", previousBtn);
    fields.Require("nextBtn", nextBtn);
    fields.Require("countryName", countryName);
    fields.Add("versionText", versionText);
    music.Describe(fields);
}

void UISetting::OnCreate() {
    soundToggle->onClick.Subscribe(this, &UISetting::ChangeSound);
    musicToggle->onClick.Subscribe(this, &UISetting::ChangeMusic);
    vibrationToggle->onClick.Subscribe(this, &UISetting::ChangeVibration);
    RevertIfAbandoned(*soundToggle, &DataManager::GetSoundState);
    RevertIfAbandoned(*musicToggle, &DataManager::GetMusicState);
    RevertIfAbandoned(*vibrationToggle, &DataManager::GetVibrationState);
    closeBtn->onClick.Subscribe(this, &UISetting::CloseDirectly);
    previousBtn->onClick.Subscribe(this, [this] { ChangeLanguage(-1); });
    nextBtn->onClick.Subscribe(this, [this] { ChangeLanguage(1); });
}

void UISetting::Open() {
    UICanvas::Open();
    PopupAnimationUtility::PopIn(*content);

    const DataManager& saved = DataManager::Ins();
    soundToggle->SetState(saved.GetSoundState());
    musicToggle->SetState(saved.GetMusicState());
    vibrationToggle->SetState(saved.GetVibrationState());
    // The switches must be set before these two lines, which take their state from them.
    AudioManager::Ins().SetSFXVolume(soundToggle->IsOn() ? 1 : 0);
    music.Apply(musicToggle->IsOn());

    countryName->SetText(Translations::CurrentLanguage());
    if (versionText) versionText->SetText(fmt::format("v{}", kGameVersion));
    BringToFront();
}

void UISetting::ChangeSound() {
    const bool on = soundToggle->IsOn();
    DataManager::Ins().SetSoundState(on);
    // Ends a delay still running from an earlier click, so that quick flips leave one pending
    // change, the one with the latest state.
    soundToggleTween.Complete();
    soundToggleTween =
        AfterReal(kApplyDelay, [on] { AudioManager::Ins().SetSFXVolume(on ? 1 : 0); });
}

void UISetting::ChangeMusic() {
    const bool on = musicToggle->IsOn();
    DataManager::Ins().SetMusicState(on);
    musicToggleTween.Complete();
    // `on` is captured by value: the music follows the state that was saved, even if the switch is
    // pressed again within the delay.
    musicToggleTween = AfterReal(kApplyDelay, [this, on] { music.Apply(on); });
}

void UISetting::ChangeVibration() {
    DataManager::Ins().SetVibrationState(vibrationToggle->IsOn());
    // Only switching on gives a pulse, as a sample of what was chosen.
    if (vibrationToggle->IsOn()) HapticFeedbackManager::LightFeedback();
}

void UISetting::ChangeLanguage(int direction) {
    const std::vector<std::string>& languages = Translations::Languages();
    // With no languages the modulo below would divide by zero.
    if (languages.empty()) return;
    const auto current =
        std::ranges::find(languages, Translations::CurrentLanguage()) - languages.begin();
    // Adding the size keeps the sum from going negative, so the choice wraps both ways. With 5
    // languages, back from 0 gives (0 - 1 + 5) % 5 = 4, and on from 4 gives (4 + 1 + 5) % 5 = 0.
    // The signed size matters, since `direction` may be -1.
    Translations::SetLanguage(
        languages[(current + direction + std::ssize(languages)) % std::ssize(languages)]);
    countryName->SetText(Translations::CurrentLanguage());
}
