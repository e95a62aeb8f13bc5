/*
 * Runs the idle lives of two birds. The little bird goes round in callbacks: StartIdlePhase ends
 * in StartFlyPhase, whose landing starts the next idle phase. The old parrot is driven by OnUpdate
 * instead, which counts _timer down until PlayNext draws a pastime and sets it anew.
 */
#include "game/animals/birds/birds.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"

namespace {

constexpr NameHash IdleHash = "Idle"_state;
constexpr NameHash FlyHash = "Fly"_state;
constexpr NameHash LandingHash = "Landing"_state;
constexpr NameHash LookAroundHash = "LookAround"_state;
constexpr NameHash SleepHash = "Sleep"_state;
constexpr NameHash CleanHash = "Clean"_state;

/// Of the state that is left.
constexpr float kFadeShare = 0.15f;

}  // namespace

void LittleBirdController::Describe(Fields& fields) {
    fields.AddOrFind("animator", animator);
    fields.Require("waypoints", waypoints);
    fields.Add("flySpeed", flySpeed);
    fields.Add("idleDuration", idleDuration);
    fields.Add("lookAroundMinInterval", lookAroundMinInterval);
    fields.Add("lookAroundMaxInterval", lookAroundMaxInterval);
}

// Plans the whole phase ahead as one sequence whose waits add up to idleDuration. With 10 seconds
// and intervals of 3, two rounds of 4.5 fit, and the last wait is 1.
void LittleBirdController::StartIdlePhase() {
    constexpr float LookAroundDuration = 1.5f;
    animator->CrossFade(IdleHash, kFadeShare);
    const Tween stay = Tween::Sequence(this).OnComplete([this] { StartFlyPhase(); });
    float left = idleDuration;
    for (;;) {
        const float interval = Random::Range(lookAroundMinInterval, lookAroundMaxInterval);
        // The interval just drawn is dropped if its round would not fit, and the rest of the time
        // is spent in Idle.
        if (interval + LookAroundDuration > left) break;
        stay.AppendWait(interval).AppendCall(
            [this] { animator->CrossFade(LookAroundHash, kFadeShare); });
        stay.AppendWait(LookAroundDuration).AppendCall([this] {
            animator->CrossFade(IdleHash, kFadeShare);
        });
        left -= interval + LookAroundDuration;
    }
    stay.AppendWait(left);
}

void LittleBirdController::StartFlyPhase() {
    constexpr float kLandingSeconds = 0.5f;
    // Without waypoints the chain of phases ends here and the bird stays in Idle. GetNextWaypoint
    // depends on this check, as it divides by their number.
    if (waypoints.empty()) return;
    _currentWaypoint = GetNextWaypoint();
    const Object& target = *waypoints[_currentWaypoint];
    const float distance = Distance(Position(), target.Position());
    // Rises by 0.3 of the distance, held between 1 and 4: 3 for a flight of 10, 1 for one of 2,
    // and 4 for one of 20.
    const Vec3 top =
        Lerp(Position(), target.Position(), 0.5f) + kUp * std::clamp(0.3f * distance, 1.0f, 4.0f);

    animator->CrossFade(FlyHash, kFadeShare);
    // Otherwise the first step would be measured from wherever the last flight left this value.
    _previousPosition = Position();
    Tween::Path(this, GetObject(), {top, target.Position()}, distance / flySpeed)
        .WithEase(Ease::InOutSine)
        .OnUpdate([this] { FaceAlongFlight(); })
        .OnComplete([this, yaw = ToEuler(target.Rotation()).y] {
            // Takes just the yaw of the waypoint, as it was at take-off, so the bird lands upright
            // whatever its tilt in flight.
            GetObject().SetRotation(AngleAxis(yaw, kUp));
            animator->CrossFade(LandingHash, kFadeShare);
            AfterReal(kLandingSeconds, [this] { StartIdlePhase(); });
        });
}

void LittleBirdController::FaceAlongFlight() {
    constexpr float kTurnSharpness = 8;
    const Vec3 step = Flat(Position() - std::exchange(_previousPosition, Position()));
    // A step of 0.01 or less is too short to give a heading. Short steps do not add up over
    // several frames, as _previousPosition has already moved on.
    if (LengthSquared(step) > 1e-4f)
        GetObject().SetRotation(
            Slerp(Rotation(), LookRotation(step), Time::Delta() * kTurnSharpness));
}

int LittleBirdController::GetNextWaypoint() const {
    const int count = static_cast<int>(waypoints.size());
    // From waypoint 3 of 4, a step of 2 gives (3 + 2) % 4 = 1.
    return (_currentWaypoint + Random::Range(1, count)) % count;
}

void OldParrotController::Describe(Fields& fields) {
    fields.AddOrFind("animator", animator);
    fields.Add("sleepVFX", sleepVFX);
}

void OldParrotController::OnUpdate() {
    _timer -= Time::Delta();
    if (_timer <= 0) PlayNext();
}

OldParrotController::Pastime OldParrotController::PickNext() const {
    constexpr int kMostIdles = 3;
    // Idle may come three times running, the others not even twice. When a repeat is not allowed,
    // the loop draws again until something else comes up.
    const bool mayRepeat = _lastAnim == Pastime::Idle && _repeatCount < kMostIdles;
    for (;;) {
        const Pastime drawn =
            Random::Pick(std::array{Pastime::Idle, Pastime::Sleep, Pastime::Clean});
        if (mayRepeat || drawn != _lastAnim) return drawn;
    }
}

void OldParrotController::PlayNext() {
    constexpr float kIdleSeconds = 3.76f;
    constexpr float kCleanSeconds = 1.56f;
    constexpr Vec2 kSleepSeconds{5, 10};
    const Pastime next = PickNext();
    const bool sleeps = next == Pastime::Sleep;
    const bool idles = next == Pastime::Idle;
    _timer = sleeps ? Random::Range(kSleepSeconds) : idles ? kIdleSeconds : kCleanSeconds;
    // The effect is optional, and is stopped whenever the pastime drawn is not Sleep.
    if (sleepVFX) sleeps ? sleepVFX->Play() : sleepVFX->Stop();
    // PickNext reads both of these fields, so they change after it has chosen. A second Idle
    // running makes the count 2, and a Sleep after that sets it back to 1.
    _repeatCount = std::exchange(_lastAnim, next) == next ? _repeatCount + 1 : 1;
    animator->CrossFade(sleeps ? SleepHash : idles ? IdleHash : CleanHash, kFadeShare);
}
