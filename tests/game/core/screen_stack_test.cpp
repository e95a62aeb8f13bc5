/*
 * Exercises what opens, closes and animates over the game: the screen manager, popup animations
 * and the loading scenes. Screens are built from templates written by the fixture and looked up by
 * type. Popup tests compare the pose at the start, during and after an animation. The loading
 * tests follow the bar's label and the name of the current scene.
 */
#include "engine/platform/files.h"
#include "engine/ui/group.h"
#include "game/core/loading_screen.h"
#include "game/core/popup_animation.h"
#include "game/core/ui_manager.h"
#include "support/game_test.h"

namespace {

struct LowerScreen : UICanvas {
    void BackKey() override { ++backs; }
    int backs = 0;
};
struct UpperScreen final : LowerScreen {};
// It has neither a registration nor a template, so opening it must throw.
struct MissingScreen final : UICanvas {};

class ScreenStack : public GameTest {
protected:
    // The screens member is initialised before this body runs, so the manager exists before the
    // templates do. They have to be in place by the first preload or open.
    ScreenStack() {
        ComponentTypes::Register<LowerScreen, UpperScreen>();
        WriteAsset("templates/UI/a_lower.yaml", "components: { LowerScreen: }");
        WriteAsset("templates/UI/b_upper.yaml",
                   "components: { UpperScreen: { IsDestroyOnClose: true } }");
    }

    UIManager& screens = UIManager::Ins();
};

TEST_F(ScreenStack, MakesAScreenOnceUnlessClosingDestroysIt) {
    // Closing a screen that was never made must not make it.
    screens.CloseUI<LowerScreen>();
    EXPECT_FALSE(screens.IsLoaded<LowerScreen>());
    const LowerScreen* lower = &screens.PreloadUI<LowerScreen>();
    EXPECT_FALSE(screens.IsOpened<LowerScreen>());
    EXPECT_EQ(&screens.OpenUI<LowerScreen>(), lower);

    const Ref<UpperScreen> first = screens.OpenUI<UpperScreen>();
    screens.CloseAll();
    Step();
    // Its template asks for destruction on close, so the Ref empties after a step, while the lower
    // screen stays loaded but shut.
    EXPECT_FALSE(first);
    EXPECT_TRUE(screens.IsLoaded<LowerScreen>() && !screens.IsOpened<LowerScreen>());
    screens.OpenUI<UpperScreen>();
    EXPECT_TRUE(screens.IsOpened<UpperScreen>());
    EXPECT_THROW(screens.OpenUI<MissingScreen>(), LoadError);
}

TEST_F(ScreenStack, BackKeyRepeatsOnTheTopScreenAndADelayedCloseWaitsForGameTime) {
    LowerScreen& lower = screens.OpenUI<LowerScreen>();
    UpperScreen& upper = screens.OpenUI<UpperScreen>();
    // Opening a screen that is already open does not raise it above the upper one, which goes on
    // receiving the back key.
    screens.OpenUI<LowerScreen>();
    SetKey(Key::Escape, true);
    Step(2);
    EXPECT_EQ(upper.backs, 3);

    Time::SetScale(0);
    // The delay runs on game time, so a whole second at scale 0 does not use it up. Escape is
    // still held, which is why the lower screen starts counting once this one has gone. After
    // that, upper must not be read, as closing destroys it.
    screens.CloseUI<UpperScreen>(0.5f);
    Run(1);
    EXPECT_EQ(lower.backs, 0);
    Time::SetScale(1);
    Run(0.6);
    EXPECT_FALSE(screens.IsOpened<UpperScreen>());
    EXPECT_GT(lower.backs, 0);
}

using Popups = GameTest;

TEST_F(Popups, EachKindStartsFromItsOwnPoseAndAHideDeactivates) {
    using enum PopupAnimationType;
    // Each row gives the type, then the scale, x offset and alpha expected as soon as Show
    // returns, before any frame has run. ScaleFrom08 does begin at 0.7.
    for (const auto [type, scale, x, alpha] : {std::tuple{Shake, 0.0f, 0.0f, 1.0f},
                                               {ScaleFrom08, 0.7f, 0.0f, 1.0f},
                                               {SlideFromRight, 1.0f, 1000.0f, 1.0f},
                                               {Fade, 1.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(EnumName(type));
        Object& popup = Spawn("{ active: false, components: { Widget: , Group: } }");
        const auto pose = [&] {
            return Vec3(popup.LocalScale().x, popup.LocalPosition().x,
                        popup.Find<Group>()->Alpha());
        };
        PopupAnimationUtility::Show(popup, type);
        EXPECT_TRUE(popup.IsActive());
        EXPECT_EQ(pose(), Vec3(scale, x, alpha));
        Run(0.35);
        EXPECT_EQ(pose(), Vec3(1, 0, 1));

        bool wasOffAtTheEnd = false;
        // The callback looks at the popup itself, so the test passes only if deactivation comes
        // before completion is reported.
        PopupAnimConfig config{.OnComplete = [&] { wasOffAtTheEnd = !popup.IsActive(); }};
        PopupAnimationUtility::Hide(popup, type, &config);
        Run(0.35);
        EXPECT_TRUE(wasOffAtTheEnd);
    }
}

TEST_F(Popups, EffectsRunTogetherAndCanBePausedAndReset) {
    Object& popup = Scene::Create("Popup");
    PopupAnimationUtility::PopIn(popup);
    Step(3);
    const float alpha = popup.Find<Group>()->Alpha();
    // Scale and alpha advance in step: at alpha 0.5 the scale is 0.85. The popup was created bare,
    // so its Group comes from PopIn.
    EXPECT_NEAR(popup.LocalScale().x, Lerp(0.7f, 1.0f, alpha), 1e-4f);
    EXPECT_GT(alpha, 0);

    PopupAnimationUtility::PausePopupAnimations(popup);
    Run(1);
    EXPECT_EQ(popup.Find<Group>()->Alpha(), alpha);
    PopupAnimationUtility::ResumePopupAnimations(popup);
    // Reset has to end the resumed animations as well, or the next step would move the scale off
    // one again.
    PopupAnimationUtility::ResetPopup(popup);
    Step();
    EXPECT_EQ(popup.LocalScale(), kOne);
}

using StartUp = GameTest;

TEST_F(StartUp, HoldsAReadySceneBackUntilTheBarIsFull) {
    WriteAsset("scenes/GameScene.yaml", "objects: { Park: }");
    Scene::Load("LoadingScene");
    Step();
    const Image& bar = Get<Image>("~Fill");
    const Widget& marker = Get<Widget>("~Banana");
    const Text& label = Get<Text>("~Progress");
    EXPECT_EQ(label.GetText(), "Loading... 0%");
    // This puts the marker's left edge on the bar's left end: with widths of 20 and 100, x is -40.
    EXPECT_NEAR(marker.AnchoredPosition().x, (marker.Size().x - bar.Size().x) / 2, 0.01f);

    Run(3.45);
    EXPECT_EQ(label.GetText(), "Loading... 87%");
    EXPECT_TRUE(Logged("Shader variants warmed."));
    Run(3.5);
    EXPECT_EQ(label.GetText(), "Loading... 100%");
    // The target scene holds one bare object, so it is the bar, not the loading, that keeps the
    // game here.
    EXPECT_EQ(Scene::Name(), "LoadingScene");
    Run(0.2);
    EXPECT_EQ(Scene::Name(), "GameScene");
}

TEST_F(StartUp, ThePlainLoaderGoesOnAtOnce) {
    WriteAsset("scenes/Gameplay.yaml", "objects: { Park: }");
    Spawn("components: { ShaderPrewarmLoader: }");
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "Gameplay"; }, 0.5));
}

}  // namespace
