/*
 * Moves one object with tweens and checks where it is at chosen moments, or the order in which
 * callbacks fired. Each callback adds one letter to `calls`, so a whole history can be compared as
 * a short string. The fixture makes a new object and an empty string for each test.
 */
#include "support/game_test.h"

namespace {

class Tweens : public GameTest {
protected:
    Tween::Callback Note(char what) {
        return [this, what] { calls += what; };
    }

    Object& object = Scene::Create("thing");
    std::string calls;
};

TEST_F(Tweens, ReadTheirStartWhenTheyStartAndEaseOutByDefault) {
    Tween::Move(object, object, {10, 0, 0}, 1).WithDelay(1);
    Run(0.5);
    object.SetPosition({2, 0, 0});
    Run(1);
    // The move starts after 1 second, from where the object is then: 2. Half a second in, easing
    // out has covered three quarters of the way, so 2 + 0.75 * 8 = 8; a linear move would be at 6.
    EXPECT_NEAR(object.Position().x, 8, 1e-3);
    Run(0.5);
    EXPECT_EQ(object.Position().x, 10);
}

TEST_F(Tweens, RotateTheShortWay) {
    object.SetRotation(FromEuler({0, 350, 0}));
    Tween::Rotate(object, object, FromEuler({0, 10, 0}), 1).WithEase(Ease::Linear);
    Run(0.5);
    // From 350 to 10 degrees is 20 by way of 0, so halfway faces forward. The long way round would
    // face backward.
    EXPECT_THAT(object.Forward(), IsNear(kForward, 1e-3f));
}

TEST_F(Tweens, KeepToTheirOwnClock) {
    Time::SetScale(0);
    Tween::Delay(object, 0.5f, Note('g'));
    Tween::Delay(object, 0.5f, Note('r')).OnRealTime();
    Tween::Delay(object, 0, Note('0'));
    // Even a delay of 0 waits for a step and does not fire inside the call. It then runs although
    // game time stands still, which holds back only 'g'.
    EXPECT_EQ(calls, "");
    Run(1);
    EXPECT_EQ(calls, "0r");
}

TEST_F(Tweens, AreKilledOnceWithOrWithoutCompleting) {
    const auto start = [&] {
        return Tween::Move(object, object, kOne, 1).OnComplete(Note('c')).OnKill(Note('k'));
    };
    const Tween first = start();
    first.Kill();
    first.Complete();
    EXPECT_EQ(object.Position(), kZero);

    const Tween second = start();
    // Kills the tween from within its own update; OnKill must still run just once.
    second.OnUpdate([&] { second.Kill(); });
    Run(2);
    EXPECT_EQ(calls, "kk");

    start();
    Tween::KillAll(object, true);
    // With true, the tween jumps to its end and completes before it is killed, hence 'c' ahead of
    // 'k'.
    EXPECT_EQ(calls, "kkck");
    EXPECT_EQ(object.Position(), kOne);
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    Tween::Sequence(object)
        .AppendCall(Note('a'))
        .Append(Tween::Move(object, object, kOne, 0.02f).OnComplete(Note('b')))
        .Join(Tween::Scale(object, object, kZero, 0.03f).OnComplete(Note('c')))
        .AppendWait(0.015f)
        .AppendCall(Note('d'))
        .WithLoops(2)
        .OnComplete(Note('!'));
    Step();
    EXPECT_EQ(calls, "a");
    frameSeconds = Time::kLongestFrame;
    Step();
    // Joined tweens overlap, so one loop lasts 0.03 + 0.015 = 0.045 seconds and both take 0.09.
    // The single long frame must go through all of it without skipping or reordering a callback.
    EXPECT_EQ(calls, "abcdabcd!");
}

TEST_F(Tweens, AYoyoEndsWhereItBegan) {
    Tween::Sequence(object)
        .Append(Tween::Move(object, object, kUp, 0.5f))
        .Append(Tween::Move(object, object, kOne, 0.5f))
        .WithLoops(2, LoopType::Yoyo);
    Run(1.5);
    // One pass takes 1 second, so 1.5 is halfway back, at the point where the two moves meet.
    EXPECT_THAT(object.Position(), IsNear(kUp, 1e-3f));
    Run(1);
    EXPECT_EQ(object.Position(), kZero);
}

TEST_F(Tweens, APathPassesItsPointsAndMayHaveNoLength) {
    Tween::Path(object, object, {{1, 1, 0}, {2, 0, 0}}, 1).WithEase(Ease::Linear);
    Run(0.5);
    // Both legs are equally long, so half the time ends at the middle point.
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 1, 0), 0.02f));
    Run(0.5);
    // All points coincide, so the path has no length to divide by; the object must simply stay
    // where it is.
    Tween::Path(object, object, {object.Position(), object.Position()}, 1, true);
    Run(0.5);
    EXPECT_THAT(object.Position(), IsNear(Vec3(2, 0, 0), 1e-4f));
}

}  // namespace
