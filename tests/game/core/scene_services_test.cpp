/*
 * Checks services that scenes share: singletons, static state, the event bus, moving set dressing,
 * the guidance arrow and number formatting. Small helper types make object lifetime visible
 * through a running total. The scene tests load, restart or step the game and then read the
 * result, whereas the formatting and angle tests need no scene at all.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/event_bus.h"
#include "game/core/game_utility.h"
#include "game/core/math_lib.h"
#include "game/core/player_zone.h"
#include "game/core/set_dressing.h"
#include "game/quests/arrow.h"
#include "support/game_test.h"

namespace {

struct Score {
    int points;
};

// OnCreate raises the total from 0 to 100, so the number tells whether an instance was really
// brought to life.
class Tally final : public Singleton<Tally> {
public:
    void Add(Score score) { total += score.points; }
    int total = 0;

private:
    void OnCreate() override { total = 100; }
};

class Latecomer final : public Component {
public:
    // Static, because it is read after the component has gone with its scene; -1 would mean that
    // OnDisable never ran.
    static inline int totalSeen = -1;

private:
    void OnDisable() override { totalSeen = Tally::Ins().total; }
};

using SceneServices = GameTest;

TEST_F(SceneServices, AMissingSingletonIsMadeOnceForEachScene) {
    WriteAsset("scenes/Empty.yaml", "objects:");
    const Ref<Tally> first = Tally::Ins();
    EXPECT_EQ(&Tally::Ins(), first);
    EXPECT_EQ(first->GetObject().Name(), "Tally (Singleton)");
    Scene::Load("Empty");
    // The Ref empties when the old scene takes the singleton with it. The next call to Ins makes a
    // fresh one, again with 100.
    EXPECT_FALSE(first);
    EXPECT_EQ(Tally::Ins().total, 100);
}

TEST_F(SceneServices, NoSingletonComesToLifeDuringTeardown) {
    WriteAsset("scenes/Empty.yaml", "objects:");
    Scene::Create("late").Add<Latecomer>();
    Scene::Load("Empty");
    // Zero means that Ins still returned something readable during teardown, but without running
    // OnCreate. The count below shows that no object leaked into the new scene.
    EXPECT_EQ(Latecomer::totalSeen, 0);
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneServices, StaticStateStartsEachRunAfresh) {
    PlayerZoneState::SetInsideCage(false);
    PlayerZoneEvents::OnPlayerEnterCage.Subscribe(Tally::Ins(), [] {});
    Restart();
    EXPECT_TRUE(PlayerZoneState::IsInsideCage());
    EXPECT_FALSE(PlayerZoneEvents::OnPlayerEnterCage.HasHandlers());
}

TEST_F(SceneServices, TheBusCallsAHandlerOnceForEachSubscription) {
    Tally* tally = &Tally::Ins();
    // Two subscriptions of the same handler are kept as two, and each Unsubscribe in the loop
    // below takes away one. The total is therefore 100 + 2 × 1 + 1 × 10 + 0 × 1000 = 112.
    for (int i = 0; i < 2; ++i) EventBusExtensions::Subscribe(tally, &Tally::Add);
    for (const int points : {1, 10, 1000}) {
        EventBusExtensions::Publish(tally, Score{points});
        EventBusExtensions::Unsubscribe(tally, &Tally::Add);
    }
    EXPECT_EQ(tally->total, 112);
    EXPECT_FALSE(EventBus::Ins().HasSubscribers<Score>());
}

TEST_F(SceneServices, AFollowerTravelsItsCurveOnlyWhenPlayed) {
    Object& kite = *Spawn(R"(
components: { BezierPath: { pointA: ., pointB: End } }
children:
  End: { position: [0, 0, 8] }
  Kite: { components: { BezierPathFollower: { path: .. } } })")
                        .FindObject("Kite");
    Run(1);
    EXPECT_EQ(kite.Position(), kZero);
    kite.Find<BezierPathFollower>()->Play();
    Run(1);
    // After one second the kite is halfway along the 8 m and at the top of the arch, where its
    // heading is level.
    EXPECT_THAT(kite.Position(), IsNear(Vec3(0, 1.5f, 4), 1e-3f));
    EXPECT_THAT(kite.Forward(), IsNear(kForward, 1e-3f));
}

TEST_F(SceneServices, APropSpinsAboutItsOwnAxisAndWaterScrollsUntilItsEffectGoes) {
    Object& pond = Spawn(R"(
model: park/pond
children:
  Flow: { components: { WaterFlowEffect: { targetRenderer: /Water } } }
  Sail: { rotation: [90, 0, 0], components: { AutoRotate: { rotateY: true } } })");
    const Renderer& water = *pond.FindObject("Water")->Find<Renderer>();
    const auto offset = [&] { return water.Materials()[0].uvOffset; };
    Object& sail = *pond.FindObject("Sail");
    Run(1);
    // The sail is tipped by 90 degrees, so its own Y axis lies along world forward. Up must stay
    // there while Forward swings round; a spin about the world's Y would carry Up away too.
    EXPECT_THAT(sail.Forward(), IsNear(kRight, 1e-3f));
    EXPECT_THAT(sail.Up(), IsNear(kForward, 1e-3f));
    EXPECT_NEAR(offset().x, 0.5f, 1e-3f);
    EXPECT_EQ(offset().y, 0);

    pond.FindObject("Flow")->Destroy();
    Step();
    EXPECT_EQ(offset(), Vec2(0));
}

TEST_F(SceneServices, TheGuidanceArrowLooksAsLargeFromAcrossTheParkAsFromAFewPacesOff) {
    const Camera& camera = *Spawn("{ components: { Camera: {} } }").Find<Camera>();
    Object& arrow = Spawn("{ extends: quests/guidance_arrow }");
    arrow.Find<Arrow>()->Open();
    Run(1);
    // In pixels, from its tip to the top of its mesh.
    const auto height = [&](float distance) {
        arrow.SetPosition({0, 0, distance});
        // The arrow needs frames to adapt to its new distance before it is measured.
        Step(2);
        // These start beyond any real pixel position, so the first part replaces both.
        float top = -1e9f, bottom = 1e9f;
        for (const Ref<Renderer>& part : arrow.FindAllInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            top = std::max(top, camera.WorldToScreenPoint(box.max).y);
            bottom = std::min(bottom, camera.WorldToScreenPoint(box.min).y);
        }
        return top - bottom;
    };
    const float atFullSize = height(15);
    EXPECT_GT(atFullSize, 50);
    for (const float distance : {6.0f, 40.0f, 90.0f}) {
        // Without rescaling, perspective would make the arrow at 90 m a sixth as tall as at 15 m.
        EXPECT_NEAR(height(distance), atFullSize, atFullSize * 0.15f) << distance << " m off";
    }
    // A few paces off, it grows, so that he sees that he has come up to it.
    EXPECT_GT(height(2.5f), atFullSize * 1.3f);
    // Nor does it fill the view as the camera passes right by it.
    for (const float distance : {1.0f, 0.5f}) {
        EXPECT_LT(height(distance), atFullSize * 2.5f) << distance << " m off";
    }
}

TEST(GameUtility, CurrencyLosesOnlyTheZerosOfItsDecimals) {
    // Trimming must stop at the decimal point: 100'000 with no decimals stays "$100K" and does not
    // become "$1K". Amounts past the largest unit keep counting in T.
    const std::tuple<int64_t, int, const char*> cases[] = {
        {999, 2, "$999"},
        {100'000, 0, "$100K"},
        {100'000, 2, "$100K"},
        {1'500, 2, "$1.5K"},
        {-2'340'000, 1, "-$2.3M"},
        {7'000'000'000, 1, "$7B"},
        {5'000'000'000'000'000, 0, "$5000T"},
    };
    for (const auto& [amount, decimals, text] : cases)
        EXPECT_EQ(GameUtility::FormatCurrency(amount, decimals), text);
    // 125.9 seconds is two minutes and 5.9 seconds, and the fraction is dropped, not rounded.
    EXPECT_EQ(GameUtility::MinuteSecondTimeFormat(125.9f), "02M:05S");
}

TEST(MathLib, AnglesTakeTheShortWayAcrossZero) {
    EXPECT_FLOAT_EQ(MathLib::FixedTurn(5, 300, 10), 355);
    EXPECT_FLOAT_EQ(MathLib::ClampAngle(300, -45, 45), -45);
    EXPECT_FLOAT_EQ(MathLib::NormalizeAngle(-180), 180);
}

}  // namespace
