/*
 * Works the settings screen, a button's hold effect and the fade screen through touches and
 * passing time. The Settings fixture opens its screen from the HUD first, and its tests compare
 * the switches with the mixer, the saved state and the haptics. The fade tests follow the time
 * scale, which the screen raises while black and must give back.
 */
#include "engine/platform/haptics.h"
#include "engine/ui/group.h"
#include "game/core/data_manager.h"
#include "game/screens/screen_test.h"
#include "game/screens/ui_fade_screen.h"
#include "game/screens/ui_setting.h"

namespace {

class Settings : public ScreenTest {
protected:
    Settings() { OpenFromHud(); }

    void OpenFromHud() {
        Click(Get<Button>("~Content/Settings"));
        Run(0.4);
    }
    UIButtonToggle& Switch(std::string_view row) {
        return Get<UIButtonToggle>(fmt::format("~Rows/{}/Switch", row));
    }
    static bool IsSilent(std::string_view gain) {
        return AudioMixer::Main().Decibels(gain) <= AudioMixer::kSilence;
    }
};

TEST_F(Settings, ApplyAfterTheirOwnClickAndSurviveARestart) {
    Click(Switch("Sound"));
    Click(Switch("Music"));
    EXPECT_TRUE(IsSounding("Toggle"));
    // A switch takes effect a moment after its click, so the click itself is still heard. Each
    // switch waits by itself: the click on Music has not hurried Sound along.
    EXPECT_FALSE(IsSilent("SFXVolume"));
    Run(0.35);
    EXPECT_TRUE(IsSilent("SFXVolume") && IsSilent("MusicVolume"));
    Click(Switch("Vibration"));
    Click(Get<Button>("~Previous"));
    EXPECT_EQ(Get<Text>("~Ribbon/Title").GetText(), "Cài đặt");
    Click(Get<Button>("~Close"));
    EXPECT_FALSE(Screens().IsOpened<UISetting>());

    // The saved volumes must be back in the mixer before the settings screen is opened again.
    Restart();
    SetStage();
    EXPECT_TRUE(IsSilent("SFXVolume") && IsSilent("MusicVolume"));
    OpenFromHud();
    for (const char* row : {"Sound", "Music", "Vibration"}) {
        EXPECT_TRUE(Switch(row).GetObject().FindObject("Off")->IsActive()) << row;
    }
    EXPECT_EQ(Get<Text>("~Language/Name").GetText(), "Tiếng Việt");
    Click(Get<Button>("~Next"));
    EXPECT_EQ(Translations::CurrentLanguage(), "English");
}

// The second click applies the waiting "off" at once, and its own "on" follows after the delay.
TEST_F(Settings, ASecondClickAppliesThePendingFirst) {
    Click(Switch("Music"));
    Click(Switch("Music"));
    EXPECT_TRUE(IsSilent("MusicVolume"));
    Run(0.35);
    EXPECT_FALSE(IsSilent("MusicVolume"));
}

// The press flips only what the switch shows; nothing is saved until it ends as a click.
TEST_F(Settings, APressThatSlidesOffASwitchShowsTheSavedStateAgain) {
    Touch(CenterOf(Switch("Sound")));
    EXPECT_FALSE(Switch("Sound").IsOn());
    MoveFinger({10, 500});
    Lift();
    EXPECT_TRUE(Switch("Sound").IsOn());
    EXPECT_TRUE(DataManager::Ins().GetSoundState());
}

// The first click switches vibration off and stays still; the second switches it on and pulses
// once to confirm.
TEST_F(Settings, VibrationPulsesOnlyWhenItIsSwitchedOn) {
    int pulses = 0;
    Haptics::Get().played.Subscribe(Scene::WhileLoaded(), [&](HapticPulse) { ++pulses; });
    Click(Switch("Vibration"));
    EXPECT_EQ(pulses, 0);
    Click(Switch("Vibration"));
    EXPECT_EQ(pulses, 1);
}

using ButtonWidgets = ScreenTest;

TEST_F(ButtonWidgets, HoldEffectShrinksTintsAndRespectsItsGroup) {
    Object& button = *Spawn(R"(
components: { ScreenCanvas: { sortOrder: 1 } }
children:
  Held:
    scale: 2
    components: { Widget: { size: [99, 99] }, Group: , UIButtonHoldEffect: { changeInnerColor: true, innerImages: [Inner] } }
    children: { Inner: { components: { Image: { color: "#ff0000" } } } }
)")
                          .FindObject("Held");
    auto& effect = *button.Find<UIButtonHoldEffect>();
    const Image& inner = *button.FindInChildren<Image>();
    int clicks = 0;
    effect.onClick.Subscribe(effect, [&] { ++clicks; });

    // Holding shrinks the scale from 2 to 1.6 and halves the red to 0.5 in both passes. Only the
    // first release counts as a click, so the total stays at 1, and a disabled group leaves the
    // image black.
    for (const bool interactable : {true, false}) {
        button.Find<Group>()->SetInteractable(interactable);
        Touch(CenterOf(effect));
        Run(0.2);
        EXPECT_FLOAT_EQ(button.LocalScale().x, 1.6f);
        EXPECT_EQ(inner.GetColor().r, 0.5f);
        Lift();
        Run(0.2);
        EXPECT_EQ(button.LocalScale().x, 2);
        EXPECT_EQ(inner.GetColor(), (interactable ? Color{1, 0, 0} : kBlack));
        EXPECT_EQ(clicks, 1);
    }
}

using FadeScreen = ScreenTest;

TEST_F(FadeScreen, RunsTimeFastWhileBlackAndThenClosesItself) {
    Screens().OpenUI<UIFadeScreen>();
    Run(0.6);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.06f);
    Run(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
    EXPECT_TRUE(Screens().IsOpened<UIFadeScreen>());
    Run(0.5);
    EXPECT_FALSE(Screens().IsOpened<UIFadeScreen>());
}

// The first opening alone would be back at normal pace by 3.6 seconds. Opened again at 2, the
// screen is still fast at 4 and normal at 5.6, which is 3.6 after the second opening.
TEST_F(FadeScreen, OpeningAgainWhileBlackStartsTheFastStretchOver) {
    Screens().OpenUI<UIFadeScreen>();
    Run(2);
    Screens().OpenUI<UIFadeScreen>();
    Run(2);
    EXPECT_EQ(Time::Scale(), 3);
    Run(1.6);
    EXPECT_EQ(Time::Scale(), 1);
}

// Closes during the fast stretch, so anything left running from that opening would speed up time
// or close the screen within the next five seconds.
TEST_F(FadeScreen, StaysBlackAtNormalPaceForACallerWhoTakesOverEvenAfterAnEarlierOpening) {
    Screens().OpenUI<UIFadeScreen>();
    Run(1);
    Screens().CloseUI<UIFadeScreen>();
    int arrivals = 0;
    Screens().OpenUI<UIFadeScreen>().FadeIn([&] { ++arrivals; });
    Run(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Get<UIFadeScreen>().Find<Image>()->GetColor(), kBlack);
}

}  // namespace
