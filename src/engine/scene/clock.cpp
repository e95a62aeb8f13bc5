/*
 * Advances game and real time each frame and banks the scaled seconds in `unsimulated`, which the
 * physics steps then draw down.
 */
#include "engine/scene/clock.h"

#include <algorithm>

float Time::PhysicsStepFraction() {
    return std::clamp(static_cast<float>(Get().unsimulated) / PhysicsStep(), 0.0f, 1.0f);
}

void Time::Suspend(Owner owner) {
    Get().suspenders.push_back(owner);
}

bool Time::IsSuspended() {
    return std::ranges::any_of(Get().suspenders, &Lifetime::IsAlive);
}

void Time::BeginFrame(double seconds) {
    std::erase_if(suspenders, std::not_fn(&Lifetime::IsAlive));
    seconds = IsSuspended() ? 0 : std::min(seconds, kLongestFrame);
    ++frame;
    real += seconds;
    game += seconds * scale;
    unsimulated += seconds * scale;
    realDelta = static_cast<float>(seconds);
    gameDelta = static_cast<float>(seconds * scale);
}

// Call it until it returns false: 0.05 s banked at a step of 0.02 gives two steps and leaves about
// 0.01 for later frames.
bool Time::TakePhysicsStep() {
    if (physicsStep <= 0 || unsimulated < physicsStep) return false;
    unsimulated -= physicsStep;
    return true;
}
