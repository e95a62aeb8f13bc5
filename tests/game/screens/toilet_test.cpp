#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/data_manager.h"
#include "game/items/weapons/poop.h"
#include "game/screens/ui_game_play.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

class ToiletTest : public GameTest {
protected:
    ToiletTest() { Hero::OnALawn(*this); }

    /// Those lying in the park now; each goes back to its pool a few seconds after it is dropped.
    static int Droppings() { return static_cast<int>(Scene::FindAll<Poop>().size()); }
};

TEST_F(ToiletTest, PeeingLastsAsLongAsTheDrainAndCostsOneTryAtItsEnd) {
    const ToiletAction& button = Get<UIGamePlay>().PeeToiletAction();
    const ParticleSystem& stream = Get<ParticleSystem>("~Quilo/Pee");
    Click(button);
    Run(2);
    Click(button);
    EXPECT_TRUE(stream.IsEmitting());
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePee(), 3);

    Run(1.1);
    EXPECT_FALSE(stream.IsEmitting());
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePee(), 2);
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePoop(), 3);
}

TEST_F(ToiletTest, AfterThreePoopsOnlyAWholeAdBringsMore) {
    SpawnServices();
    const ToiletAction& button = Get<UIGamePlay>().PoopToiletAction();
    for (int i = 0; i < 3; ++i) {
        const int before = Droppings();
        Click(button);
        EXPECT_EQ(Droppings(), before + 1);
        Run(2.1);
    }
    EXPECT_TRUE(button.GetObject().FindObject("Ad")->IsActive());

    Click(button);
    SkipAd();
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePoop(), 0);
    Run(2);
    Click(button);
    WatchAd();
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePoop(), 3);
    EXPECT_FALSE(button.GetObject().FindObject("Ad")->IsActive());
    EXPECT_EQ(Droppings(), 0);
}

// A press during a drain does nothing, so the drain must be plain to see: a ring of some width on a
// small window, and long enough for the eye to follow it.
TEST_F(ToiletTest, EachButtonsDrainIsWideAndSlowEnoughToWatch) {
    Display::SetSize({1280, 720});
    for (const ToiletAction* button :
         {&Get<UIGamePlay>().PeeToiletAction(), &Get<UIGamePlay>().PoopToiletAction()}) {
        Object& root = button->GetObject();
        const auto radius = [&](const char* name) {
            const Widget& widget = *root.FindObject(name)->Find<Widget>();
            return Length(widget.LocalToScreen({widget.Size().x / 2, 0}) - widget.ScreenPosition());
        };
        EXPECT_GE(radius("Tries") - radius("Face"), 10) << root.Name();

        const Image& ring = *root.FindObject("Tries")->Find<Image>();
        Click(*button);
        Run(1.5);
        EXPECT_GT(ring.FillAmount(), 2.0f / 3 + 0.01f) << root.Name();
        Run(2);
        EXPECT_NEAR(ring.FillAmount(), 2.0f / 3, 1e-3f) << root.Name();
    }
}

}  // namespace
