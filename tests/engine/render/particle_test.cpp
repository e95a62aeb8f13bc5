/*
 * Runs particle systems for set lengths of time and checks how many particles live, when the
 * effect counts as playing, what they strike and how they are drawn. Systems are described in
 * YAML, and their bursts, rates and lifetimes are chosen so that the expected count can be worked
 * out by hand. StrikeLog sits beside a system on the same object and gathers its collision reports
 * for the test to read afterwards.
 */
#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "support/game_test.h"

namespace {

using ParticleTest = GameTest;

class StrikeLog final : public Component {
public:
    struct Entry {
        int64_t frame;
        std::string object;
        std::vector<Vec3> points;
    };

    // The points are copied into the entry, so the log does not lean on the report after the call
    // returns.
    void OnParticleCollision(const ParticleCollision& strike) override {
        entries.push_back(
            {Time::Frame(), strike.other.Name(), {strike.points.begin(), strike.points.end()}});
    }

    std::vector<Entry> entries;
};

TEST_F(ParticleTest, RateAndBurstsEmitTheSameAtAnyFrameRate) {
    for (const double rate : {20, 60, 144}) {
        // The rate is a double, so 1 / rate is a true fraction (0.05 at 20 frames a second) and
        // not a whole-number division.
        frameSeconds = 1 / rate;
        const auto& system = *Spawn(R"(
components:
  ParticleSystem: { duration: 1, rate: 30.5, lifetime: 9, bursts: [{ count: 5 }, { time: 0.5, count: 7 }] })")
                                  .Find<ParticleSystem>();
        Run(2);
        // One second at 30.5 gives 30 whole particles, and the bursts add 5 and 7, which makes 42.
        // A lifetime of 9 outlasts the run, so none has died.
        EXPECT_EQ(system.ParticleCount(), 42) << rate;
        EXPECT_FALSE(system.IsEmitting());
    }
}

TEST_F(ParticleTest, StoppingEndsOnlyTheEmissionOfTheWholeEffect) {
    Object& effect = Spawn(R"(
components: { ParticleSystem: { playOnEnable: false } }
children:
  Smoke: { components: { ParticleSystem: { playOnEnable: false, loop: true, rate: 20, lifetime: 1 } } })");
    auto& root = *effect.Find<ParticleSystem>();
    const auto& smoke = *effect.FindObject("Smoke")->Find<ParticleSystem>();
    Run(0.5);
    EXPECT_FALSE(root.IsPlaying());

    root.Play();
    Run(3);
    root.Stop();
    Run(0.5);
    // Smoke holds about 20 particles when steady (20 a second, each living 1 second). Half a
    // second after the stop, the older half is gone.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    // The root still counts as playing while a child has particles left; 1.1 seconds after the
    // stop the last have died.
    EXPECT_TRUE(root.IsPlaying());
    Run(0.6);
    EXPECT_FALSE(root.IsPlaying());

    root.Play();
    Run(0.5);
    // Deactivation, unlike Stop, clears the particles at once.
    effect.SetActive(false);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(ParticleTest, StrikesOnItsLayersAreReportedOnceAFrameForEachObject) {
    // The pane stands in front of the wall but is not on Ground, so the spray must pass through
    // it.
    Spawn(R"(
children:
  Pane: { position: [0, 0, 1], components: { BoxCollider: { size: [9, 9, 0.1] } } }
  Wall: { position: [0, 0, 3], layer: Ground, components: { BoxCollider: { size: [9, 9, 0.1] } } })");
    Object& spray = Spawn(
        "components: { ParticleSystem: { rate: 300, speed: 20, angle: 5, collidesWith: Ground } }");
    const StrikeLog& log = spray.Add<StrikeLog>();
    Run(1.5);

    std::set<int64_t> frames;
    int points = 0;
    for (const StrikeLog::Entry& entry : log.entries) {
        // insert reports false for a frame already seen, so a second entry in one frame fails
        // here.
        EXPECT_TRUE(frames.insert(entry.frame).second);
        EXPECT_EQ(entry.object, "Wall");
        // The wall is centred at 3 and 0.1 thick, so its near face is at 2.95.
        for (const Vec3 point : entry.points) EXPECT_NEAR(point.z, 2.95f, 0.01f);
        points += static_cast<int>(entry.points.size());
    }
    EXPECT_NEAR(points, 300, 1);
}

TEST_F(ParticleTest, EffectsLeaveTheGamesChanceAlone) {
    Random::Seed(7);
    const float first = Random::Value();
    // Seeding again replays the same sequence. Had the effect drawn even one number from it, the
    // next value would differ from `first`.
    Random::Seed(7);
    Spawn("extends: effects/hit");
    Step(5);
    EXPECT_EQ(Random::Value(), first);
}

// Something that drifts up to the lens, as a sleeper's letters do, would fill the view.
TEST_F(ParticleTest, AParticleFadesOutAsItComesUpToTheCamera) {
    const auto& system = *Spawn(R"(
components: { ParticleSystem: { rate: 0, speed: 0, lifetime: 9, bursts: [{ count: 1 }] } })")
                              .Find<ParticleSystem>();
    Step(2);
    ASSERT_EQ(system.ParticleCount(), 1);
    // Draws into a new list each time, so the first vertex belongs to this view, with the eye
    // placed `away` units behind the origin.
    const auto alphaFrom = [&](float away) {
        DrawList list;
        system.Draw(list, kForward * -away, kNoRotation);
        return list.Vertices().front().color.a;
    };
    EXPECT_EQ(alphaFrom(0.2f), 0);
    EXPECT_GT(alphaFrom(1), 0);
    EXPECT_LT(alphaFrom(1), 255);
    // Two paces off it is still faint: there a sleeper's letters took a quarter of the view.
    EXPECT_LT(alphaFrom(2), 200);
    EXPECT_EQ(alphaFrom(3), 255);
}

}  // namespace
