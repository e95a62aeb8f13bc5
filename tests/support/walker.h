#pragma once

#include <functional>
#include <optional>

#include "support/hero.h"

/// Quilo's stick under a thumb and his keys under a finger, as a player holds them, and the walks
/// and punches that they make. It posts only input: the navigation mesh says which way to go, and
/// what the mesh leaves out he feels for ahead of him and goes round.
class Walker {
public:
    /// `lapsed` answers whether what he walks for has lapsed, which ends a walk or a chase at once.
    explicit Walker(Harness& game, std::function<bool()> lapsed = {});
    Walker(const Walker&) = delete;

    /// Along the camera's ground plane: y ahead, x to the right. Zero lets the stick go. The
    /// thumb moves in the next frame.
    void SetStick(Vec2 direction);
    /// Pushes the stick so that he runs that way in the park.
    void Steer(Vec3 way);
    /// Posts what the thumb has done since the last frame, and runs one.
    void Frame();
    void Wait(double seconds);
    void Press(Key key);
    /// After a relaunch the thumb has gone with the old run.
    void Forget();

    /// False if he did not get within `within` of it in `patience` seconds, if he was stopped too
    /// often on the way, or if the walk lapsed. The stick is let go either way.
    bool WalkTo(Vec3 goal, float within, double patience);
    /// Follows someone who may be walking away, in short walks. False if he lost them.
    bool Chase(const Ref<Component>& target, float within, double patience);
    /// Drags a finger on the look pad by so many pixels, and runs a frame. The finger starts
    /// again before it wanders off its pad.
    void Look(Vec2 pixels);
    void LiftLook();
    /// Where on the look pad a finger lands that touches nothing else.
    static Vec2 LookStart();
    /// Drags the look pad until `viewer` points at `point`, within `tolerance` degrees, or only
    /// turns it round to it without tilting it. False if it did not get there in `frames`.
    bool Aim(const Object& viewer, Vec3 point, int frames, float tolerance, bool tilts = true);
    /// Turns the camera round to the point, and waits while he turns with it. False if he stands
    /// on the point already.
    bool TurnTo(Vec3 point);
    /// Turns to the point and strikes once, bare-pawed or with what he holds. It returns as the
    /// blow is struck.
    void Punch(Vec3 at);

    /// Called after each frame that it runs; it watches, and changes nothing.
    std::function<void()> afterFrame;

private:
    /// The direction nearest to `way` in which nothing stands close ahead.
    std::optional<Vec3> ClearWayBeside(Vec3 way) const;
    bool IsClear(Vec3 direction, float distance) const;
    /// Where to run instead of `way` while something that the mesh leaves out stands in it.
    std::optional<Vec3> WayAround(Vec3 way);
    bool Lapsed() const { return lapsed && lapsed(); }

    Harness& game;
    Hero hero;
    std::function<bool()> lapsed;
    struct Thumb {
        bool down = false;
        Vec2 at{0};
        Vec2 home{0};
    };
    Thumb thumb;
    Vec2 wanted{0};
    Thumb look;
    /// Degrees that a pixel of the look pad turns the camera; learnt as it goes.
    float degreesPerPixel = 0.25f;
    /// Which way it turns to go round an obstacle, kept while the obstacle lasts.
    float aroundSide = 1;
};
