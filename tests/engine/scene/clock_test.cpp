/*
 * A two-second frame may move game and real time on by only 0.1 second, so a tween crossing one
 * unit a second cannot leap.
 */
#include "support/game_test.h"

namespace {

using Clocks = GameTest;

TEST_F(Clocks, AStallMovesTheWorldOnByNoMoreThanAShortFrame) {
    Object& thing = Scene::Create("thing");
    Tween::Move(thing, thing, {10, 0, 0}, 10).WithEase(Ease::Linear);
    Step();
    const double before = Time::Now();
    frameSeconds = 2;
    Step();
    EXPECT_NEAR(Time::Now() - before, 0.1, 1e-6);
    EXPECT_NEAR(Time::Delta(Clock::Real), 0.1, 1e-6);
    EXPECT_LT(thing.Position().x, 0.2f);
}

}  // namespace
