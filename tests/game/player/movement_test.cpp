#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "game/core/ui_manager.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_setting.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

class MovementTest : public GameTest {
protected:
    Object& Block(std::string_view layer, Vec3 center, Vec3 size) {
        return Spawn(
            fmt::format("{{ layer: {}, position: [{}, {}, {}],"
                        "components: {{ BoxCollider: {{ size: [{}, {}, {}] }} }} }}",
                        layer, center.x, center.y, center.z, size.x, size.y, size.z));
    }
    bool IsClimbing() { return hero.Controller().IsClimbing(); }
    float CameraDistance() {
        return Distance(hero.FollowCamera().Position(),
                        hero.Controller().CameraFollowPoint->Position());
    }
    /// Holds forward until he stands at that height.
    bool ClimbTo(float top) {
        SetKey(Key::W, true);
        const bool arrived = RunUntil(
            [&] {
                return hero.Position().y > top - 0.05f && !IsClimbing() &&
                       !hero.Controller().IsAirborne();
            },
            4);
        SetKey(Key::W, false);
        Run(0.5);
        return arrived && std::abs(hero.Position().y - top) < 0.1f;
    }

    Hero hero = Hero::OnALawn(*this);
};

TEST_F(MovementTest, RunsEvenlyAndTheCameraKeepsStepAtAnyFrameRate) {
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1.0 / rate;
        hero.PlaceAt(kZero, 90);
        SetKey(Key::W, true);
        Run(1);
        const float lag = hero.Position().x - hero.FollowCamera().Position().x;
        for (int frame = 0; frame < rate / 2; ++frame) {
            const Vec3 before = hero.Position();
            Step();
            ASSERT_THAT((hero.Position() - before) * float(rate), IsNear(Vec3(5.2f, 0, 0), 0.05f));
            ASSERT_NEAR(hero.Position().x - hero.FollowCamera().Position().x, lag, 0.002f);
        }
        SetKey(Key::W, false);
    }
}

TEST_F(MovementTest, JumpsOverAFenceHighOnlyFromTheGroundAndAgainWhileTheButtonIsHeld) {
    SetKey(Key::Space, true);
    float highest = 0;
    int takeOffs = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const bool wasOnGround = hero.Position().y < 0.3f;
        Step();
        takeOffs += wasOnGround && hero.Position().y >= 0.3f;
        highest = std::max(highest, hero.Position().y);
    }
    EXPECT_NEAR(highest, 1.4f, 0.1f);
    EXPECT_EQ(takeOffs, 3);
}

TEST_F(MovementTest, StickLookPadAndJumpWorkAtOnce) {
    const UIGamePlay& hud = Get<UIGamePlay>();
    const Vec2 stick = CenterOf(hud.Joystick());
    Touch(stick, 1);
    MoveFinger(stick + Vec2(0, 200), 1);
    Touch({700, 400}, 2);
    Touch(CenterOf(hud.JumpBtn()), 3);
    for (int frame = 1; frame <= 18; ++frame) MoveFinger({700 + frame * 10, 400}, 2);

    EXPECT_GT(hero.Position().y, 1);
    EXPECT_GT(Length(Flat(hero.Position())), 0.8f);
    EXPECT_NEAR(ToEuler(hero.FollowCamera().Rotation()).y, 37.8f, 3);
}

// A drag up tilts the view by less than the same drag across turns it: up and down it has a
// hundred degrees to go through, and a short drag up swung it from level to the sky.
TEST_F(MovementTest, ADragUpTiltsTheViewByLessThanADragAcrossTurnsIt) {
    const JXWCharacterCamera& camera = hero.FollowCamera();
    const auto drag = [&](Vec2 way) {
        Touch({700, 400}, 2);
        for (int frame = 1; frame <= 18; ++frame)
            MoveFinger(Vec2(700, 400) + way * static_cast<float>(frame), 2);
        Lift(2);
        Run(0.5);
    };
    const Vec3 ahead = Flat(camera.PlanarDirection);
    drag({10, 0});
    const float across = std::abs(SignedAngle(ahead, Flat(camera.PlanarDirection), kUp));
    const float level = camera.TurnedPitch();
    drag({0, 10});
    const float up = std::abs(camera.TurnedPitch() - level);
    ASSERT_GT(across, 30);
    EXPECT_NEAR(up, across * 0.6f, 1) << across << " degrees across";
}

TEST_F(MovementTest, HeFacesWhereTheCameraLooksWhicheverWayHeWalks) {
    // So that what the view points at is what his reach, blows and throws go for.
    Touch({700, 400}, 2);
    for (int frame = 1; frame <= 18; ++frame) MoveFinger({700 + frame * 10, 400}, 2);
    Lift(2);
    const Vec3 ahead = Flat(hero.FollowCamera().PlanarDirection);
    for (const Key key : {Key::D, Key::S, Key::A}) {
        SCOPED_TRACE(static_cast<int>(key));
        const Vec3 before = hero.Position();
        SetKey(key, true);
        Run(0.8);
        SetKey(key, false);
        // The keys only walk him: the camera keeps its heading, and he his.
        EXPECT_LT(Angle(Flat(hero.FollowCamera().PlanarDirection), ahead), 0.5f);
        EXPECT_LT(Angle(Flat(hero.Controller().Forward()), ahead), 3);
        EXPECT_GT(Length(Flat(hero.Position() - before)), 2);
    }
}

// A drag turns the view by its length, also when game time stops just after it, as it does when an
// offer or an ad comes up: the last step of the drag was turned by again in every frame of the
// stop, and the view spun on.
TEST_F(MovementTest, ADragTurnsTheViewByItsLengthWhenGameTimeStopsAfterIt) {
    const auto turn = [&](int stoppedFrames) {
        const Vec3 before = Flat(hero.FollowCamera().PlanarDirection);
        Touch({700, 400}, 2);
        for (int frame = 1; frame <= 6; ++frame) MoveFinger({700 + frame * 10, 400}, 2);
        Time::SetScale(0);
        Step(stoppedFrames);
        Time::SetScale(1);
        Lift(2);
        Run(0.5);
        return SignedAngle(before, Flat(hero.FollowCamera().PlanarDirection), kUp);
    };
    const float moving = turn(0);
    ASSERT_GT(std::abs(moving), 5);
    EXPECT_NEAR(turn(30), moving, 0.5f);
}

TEST_F(MovementTest, StaysCrouchedForAsLongAsACeilingIsInTheWay) {
    const auto height = [&] { return hero.Controller().Motor->Capsule().Height(); };
    SetKey(Key::C, true);
    Object& ceiling = Block("Default", {0, 1.7f, 0}, {3, 0.4f, 3});
    SetKey(Key::C, false);
    Run(0.2);
    EXPECT_EQ(height(), 1);
    ceiling.Destroy();
    Run(0.1);
    EXPECT_EQ(height(), 2);
}

TEST_F(MovementTest, ClimbsWallsOfAnyHeightOverTheirLedges) {
    float x = 0;
    for (const int rate : {20, 144}) {
        for (const float height : {0.8f, 1.3f, 2.4f, 3.6f}) {
            frameSeconds = 1.0 / rate;
            x += 5;
            Block("Climbable", {x, height / 2, 3}, {3, height, 3});
            hero.PlaceAt({x, 0, 0});
            EXPECT_TRUE(ClimbTo(height)) << height << " m at " << rate;
        }
    }
}

TEST_F(MovementTest, LeavesAWallByJumpingOffOrByClimbingDown) {
    Block("Climbable", {0, 5, 2}, {6, 10, 1});
    const auto climbABit = [&] {
        hero.PlaceAt(kZero);
        SetKey(Key::W, true);
        Run(1);
        SetKey(Key::W, false);
        Run(0.3);
        ASSERT_TRUE(IsClimbing());
    };
    climbABit();
    TapKey(Key::Space);
    Run(0.3);
    EXPECT_FALSE(IsClimbing());
    EXPECT_LT(hero.Position().z, -0.3f);

    climbABit();
    SetKey(Key::S, true);
    Run(1.2);
    EXPECT_FALSE(IsClimbing());
    EXPECT_LT(hero.Position().y, 0.05f);
}

TEST_F(MovementTest, NeverClimbsAPlainWall) {
    Block("Default", {0, 2, 2}, {6, 4, 1});
    SetKey(Key::W, true);
    EXPECT_FALSE(RunUntil([&] { return IsClimbing(); }, 1));
}

// Zoomed in at a wall, it comes in from where the wall holds it; a turn of the wheel out there
// neither brings it in nor sends it further out than it was once the wall is passed.
TEST_F(MovementTest, TheCameraPullsInBeforeAWallAndZoomsInFromWhereItIsButNotOutPastIt) {
    const float free = CameraDistance();
    Object& wall = Block("Default", {0, 2, -4.2f}, {6, 4, 1});
    Run(0.3);
    EXPECT_GT(hero.FollowCamera().Position().z, -3.5f);
    wall.SetActive(false);
    Run(1.5);
    EXPECT_NEAR(CameraDistance(), free, 0.02f);

    // A notch of the wheel moves the camera 1.2 m; a turn towards the player zooms out.
    const auto afterTheWall = [&](float notches) {
        wall.SetActive(true);
        Run(0.3);
        const float pulledIn = CameraDistance();
        Input::PostWheel(notches);
        Step();
        wall.SetActive(false);
        Run(1.5);
        return std::pair(pulledIn, CameraDistance());
    };
    const auto [heldAt, zoomedOut] = afterTheWall(-0.2f);
    EXPECT_LT(heldAt, free - 0.5f);
    EXPECT_NEAR(zoomedOut, free, 0.02f);
    const auto [pulledIn, zoomedIn] = afterTheWall(0.2f);
    EXPECT_NEAR(zoomedIn, pulledIn - 0.2f * 1.2f, 0.02f);
}

// The wheel is for a screen that lies over the park, and is lost while an ad stops the game: the
// camera flew out once the park came back.
TEST_F(MovementTest, TheWheelZoomsOnlyWhileThePlayerSeesThePark) {
    const float free = CameraDistance();
    const auto zoomedBy = [&] {
        Input::PostWheel(-1);
        Step();
        Time::SetScale(1);
        UIManager::Ins().CloseUI<UISetting>();
        Run(1.5);
        return CameraDistance() - free;
    };
    Time::SetScale(0);
    EXPECT_NEAR(zoomedBy(), 0, 0.02f) << "while the game stood";
    UIManager::Ins().OpenUI<UISetting>();
    EXPECT_NEAR(zoomedBy(), 0, 0.02f) << "under the settings";
    EXPECT_NEAR(zoomedBy(), 1.2f, 0.02f) << "in the open";
}

TEST_F(MovementTest, TheCameraStartsLevelWhateverItsPoseAndPitchesOnlyWhenResetOrTurned) {
    Object& target = Spawn("position: [0, 1, 0]");
    JXWCharacterCamera& camera =
        *Spawn("{ rotation: [30, 0, 0], components: { JXWCharacterCamera: {} } }")
             .Find<JXWCharacterCamera>();
    const auto pitchDown = [&] { return -Degrees(std::asin(camera.Forward().y)); };
    camera.SetFollowTransform(target);

    camera.UpdateWithInput(0.1f, 0, Vec2(0));
    EXPECT_NEAR(pitchDown(), 0, 0.01f);
    camera.ResetToForward(kRight);
    camera.UpdateWithInput(0.1f, 0, Vec2(0));
    EXPECT_NEAR(pitchDown(), 20, 0.01f);
    EXPECT_NEAR(camera.Forward().x, std::cos(Radians(20)), 0.01f);
    camera.UpdateWithInput(0.1f, 0, Vec2(0, -500));
    EXPECT_NEAR(pitchDown(), 90, 0.01f);
}

using ClimbingInThePark = GameTest;

TEST_F(ClimbingInThePark, TheCameraStaysOutOfTheHedgesLeavesWithQuiloPressedAgainstIt) {
    constexpr float kNearClipRoom = 0.15f;
    LaunchAtQuest(kOpenParkQuest);
    Hero hero(*this);
    // Facing away from the south hedge, so that the camera swings in behind him.
    hero.PlaceAt({-10, 0, -37}, 0);
    SetKey(Key::S, true);
    Run(0.4);
    SetKey(Key::S, false);
    hero.PlaceAt({hero.Position().x, 0, hero.Position().z}, 0);
    Run(1.5);
    const Vec3 eye = hero.FollowCamera().Position();
    int hedges = 0;
    for (const Renderer* leaves : Scene::FindAll<Renderer>()) {
        const Object* copy = leaves->GetObject().Parent();
        if (!copy || !copy->Parent() || copy->Parent()->Name() != "Hedge") continue;
        ++hedges;
        const Bounds bounds = leaves->WorldBounds();
        EXPECT_GT(Distance(bounds.ClosestPoint(eye), eye), kNearClipRoom)
            << "camera at " << eye.x << ", " << eye.y << ", " << eye.z;
    }
    EXPECT_GT(hedges, 50);
}

TEST_F(ClimbingInThePark, EveryPlaceThatIsMeantForItCanBeReached) {
    struct Route {
        Vec3 start;
        float yaw;
        float top;
    };
    LaunchAtQuest(kOpenParkQuest);
    Hero hero(*this);
    for (const auto& [start, yaw, top] :
         {Route{{-24.5f, 0, -15}, 270, 3.4f}, Route{{-24.5f, 0, -14.6f}, 270, 3.4f},
          Route{{4.2f, 0, -25.4f}, 180, 3.6f}, Route{{18.6f, 0, 12}, 0, 2.4f}}) {
        hero.PlaceAt(start, yaw);
        SetKey(Key::W, true);
        const auto isOnTop = [&] {
            return hero.Position().y > top - 0.1f && hero.Controller().Motor->Ground().isStable;
        };
        EXPECT_TRUE(RunUntil(isOnTop, 4)) << start.x << ", " << start.z;
        SetKey(Key::W, false);
        Run(0.5);
        EXPECT_NEAR(hero.Position().y, top, 0.1f) << start.x << ", " << start.z;
    }
}

}  // namespace
