#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/ref.h"

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// Both clocks, in seconds since the run began. They move only when the Runtime runs a frame.
class Time : public System<Time> {
public:
    static constexpr float kDefaultPhysicsStep = 0.02f;
    /// A longer frame, after a stall, is slowed down to this: the physics could not catch up with
    /// it, and the world would leap away from where the player was aiming.
    static constexpr double kLongestFrame = 0.1;

    static double Now(Clock clock = Clock::Game) {
        return clock == Clock::Game ? Get().game : Get().real;
    }
    /// The length of this frame.
    static float Delta(Clock clock = Clock::Game) {
        return clock == Clock::Game ? Get().gameDelta : Get().realDelta;
    }
    static int64_t Frame() { return Get().frame; }

    static float Scale() { return Get().scale; }
    /// Counts from the next frame.
    static void SetScale(float scale) { Get().scale = scale; }
    static float PhysicsStep() { return Get().physicsStep; }
    static void SetPhysicsStep(float seconds) { Get().physicsStep = seconds; }
    /// How far game time has run past the last physics step, as a fraction of one.
    static float PhysicsStepFraction();

    /// Stops both clocks for as long as `owner` lives, as a phone does behind another app.
    static void Suspend(Owner owner);
    static bool IsSuspended();

    void BeginFrame(double seconds);
    /// True once for each physics step that is due.
    bool TakePhysicsStep();

private:
    double game = 0;
    double real = 0;
    double unsimulated = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = kDefaultPhysicsStep;
    int64_t frame = 0;
    std::vector<Lifetime> suspenders;
};
