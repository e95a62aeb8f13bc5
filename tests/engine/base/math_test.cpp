/*
 * Tests the rotation helpers, the easing curves and the random draws against known results, with
 * inputs where a plain formula would break down.
 */
#include "engine/base/math.h"

#include "engine/base/ease.h"
#include "engine/base/enums.h"
#include "engine/base/random.h"
#include "support/game_test.h"

TEST(Math, EulerAnglesAreLeftHandedAndReadBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-5f));
    // Roll comes before yaw: it takes up to the left, and the yaw takes left to forward.
    EXPECT_THAT(FromEuler({0, 90, 90}) * kUp, IsNear(kForward, 1e-5f));
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, 35})), IsNear(Vec3(340, 200, 35), 1e-2f));
    // Looking straight down, yaw and roll turn about the same axis; the whole turn is read back as
    // yaw.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0), 0.1f));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(Normalized({1e-6f, 0, 0}), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, IsNear(kDown, 1e-5f));
    // Opposite directions have no single arc between them, so one has to be chosen.
    EXPECT_THAT(Slerp(kForward, -kForward, 0.5f), IsNear(kRight, 1e-5f));
}

TEST(Math, EveryEaseMeetsItsEnds) {
    // Catches a listing that is empty or cut short, which the loop would pass.
    ASSERT_EQ(Enumerators<Ease>().size(), 14u);
    for (const auto [name, value] : Enumerators<Ease>()) {
        EXPECT_NEAR(Eased(static_cast<Ease>(value), 0.0001f), 0, 0.01) << name;
        EXPECT_NEAR(Eased(static_cast<Ease>(value), 0.9999f), 1, 0.01) << name;
    }
}

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndFollowTheSeed) {
    const auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> draws(100);
        for (int& value : draws) value = Random::Range(-1, 2);
        return draws;
    };
    const std::vector<int> draws = draw(7);
    EXPECT_EQ(std::set(draws.begin(), draws.end()), std::set({-1, 0, 1}));
    EXPECT_EQ(draws, draw(7));
    EXPECT_NE(draws, draw(8));
}
