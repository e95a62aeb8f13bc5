#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/core/data_manager.h"
#include "game/screens/ui_game_play.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

class ToiletTest : public GameTest {
protected:
    ToiletTest() { Hero::OnALawn(*this); }

    static int Droppings() { return Pool::CopyCount(*Assets::Load<Template>("items/dropping")); }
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
        Click(button);
        Run(1.1);
    }
    EXPECT_EQ(Droppings(), 3);
    EXPECT_TRUE(button.GetObject().FindObject("Ad")->IsActive());

    Click(button);
    SkipAd();
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePoop(), 0);
    Run(2);
    Click(button);
    WatchAd();
    EXPECT_EQ(DataManager::Ins().GetCurrentFreePoop(), 3);
    EXPECT_FALSE(button.GetObject().FindObject("Ad")->IsActive());
    EXPECT_EQ(Droppings(), 3);
}

}  // namespace
