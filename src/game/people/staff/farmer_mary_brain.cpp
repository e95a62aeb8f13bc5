/*
 * Turns rows of Mary's schedule into routines of her own, chosen by name in CreateActivityState.
 * Most follow one pattern: look up the points, walk there, play clips for their set lengths, and
 * pause before the state ends. Where the needed points are missing, the routine usually returns at
 * once, and the brain moves on to the next entry. Looking about differs in that it runs two
 * routines side by side, and darts in that it throws an item described by the brain.
 */
#include "game/people/staff/farmer_mary_brain.h"

#include "engine/base/random.h"

namespace {

namespace MerryAnimHash {

constexpr NameHash Darts = "Merry_Darts"_state;
constexpr NameHash Eat = "Merry_Eat"_state;
constexpr NameHash EatCake = "Merry_EatCake"_state;
constexpr NameHash TakeCake = "Merry_TakeCake"_state;
constexpr NameHash Look = "Merry_Look"_state;
constexpr NameHash Selfie = "Merry_Selfie"_state;
constexpr NameHash Tomato = "Merry_Tomato"_state;
constexpr NameHash Victory = "Merry_Victory"_state;
constexpr NameHash WaveHand = "Merry_WaveHand"_state;

}  // namespace MerryAnimHash

class MaryCheckTomatoState final : public FarmActivityState {
    Routine Perform() override {
        constexpr int TotalChecks = 2;
        constexpr float TomatoAnimDur = 3.633f;
        const Points shelf = PointList("MaryTomatoShelfPoints"_point);
        if (shelf.empty()) co_return;
        for (int check = 0; check < TotalChecks; ++check) {
            // PickPoint avoids the previous spot where it can, so with two or more points the two
            // checks happen at different places.
            co_await StandAt(PickPoint(shelf));
            co_await Play(MerryAnimHash::Tomato, TomatoAnimDur);
        }
        co_await CompletionPause();
    }
};

class MaryTakeCakeState final : public FarmActivityState {
    Routine Perform() override {
        constexpr float TakeCakeDur = 0.967f;
        constexpr float EatCakeDur = 3.633f;
        const Ref<Object> shelf = Point("MaryCakeShelfPoint"_point);
        if (!shelf) co_return;
        co_await GoToActivityPoint(shelf);
        co_await Play(MerryAnimHash::TakeCake, TakeCakeDur);
        co_await Play(MerryAnimHash::EatCake, EatCakeDur);
        co_await CompletionPause();
    }
};

class MaryEatCakeAtTableState final : public FarmActivityState {
    Routine Perform() override {
        constexpr float EatDur = 1.9f;
        // Without a table only the closing pause is left of this activity.
        if (const Ref<Object> table = Point("MaryPicnicPoint"_point)) {
            co_await GoToActivityPoint(table);
            co_await Play(MerryAnimHash::Eat, EatDur);
            // The clip is awaited twice in a row, which makes 3.8 seconds of eating.
            co_await Play(MerryAnimHash::Eat, EatDur);
        }
        co_await CompletionPause();
    }
};

class MarySelfieState final : public FarmActivityState {
    Routine Perform() override {
        constexpr float SelfieDur = 2.133f;
        const Points spots = PointList("MaryWindmillPoints"_point);
        if (spots.empty()) co_return;
        // The number of selfies is drawn once, before the first walk, and each one gets its own
        // pick of a spot.
        for (int left = Random::Range(2, 5); left > 0; --left) {
            co_await StandAt(PickPoint(spots));
            co_await Play(MerryAnimHash::Selfie, SelfieDur);
        }
        co_await CompletionPause();
    }
};

class MaryWaveHandState final : public FarmActivityState {
    Routine Perform() override {
        constexpr float WaveHandDur = 1.467f;
        const Points gate = PointList("MaryGatePoints"_point);
        if (gate.empty()) co_return;
        co_await GoToActivityPoint(PickPoint(gate));
        co_await Play(MerryAnimHash::WaveHand, WaveHandDur);
        co_await CompletionPause();
    }
};

// The state holds a reference to the Plaything and not a copy, so the dart must outlive it; it is
// a member of the brain that rents the state.
class MaryDartsState final : public FarmThrowState {
    using FarmThrowState::FarmThrowState;

    Routine Perform() override {
        constexpr float DartLaunchDelay = 0.7335f;
        constexpr float ResultWaitDur = 1.5f;
        constexpr float VictoryDur = 1.633f;
        const Ref<Object> lane = Point("MaryDartsLane"_point);
        if (!lane) co_return;
        co_await GoToActivityPoint(lane);
        co_await Throw(MerryAnimHash::Darts, DartLaunchDelay);
        // Leaves time for the dart to land before she celebrates. The victory clip follows
        // whatever the dart has hit.
        co_await RealSeconds(ResultWaitDur);
        co_await Play(MerryAnimHash::Victory, VictoryDur, kFade);
        co_await CompletionPause();
    }
};

}  // namespace

Routine MaryWanderLookState::Perform() {
    const Points points = PointList(_pointKey);
    if (points.empty()) co_return;
    // Wander has no end of its own. It is bound to this state being entered, so it stops when
    // Perform is through and the state is left; until then it goes on, even during the closing
    // pause.
    Routine::Start(WhileEntered(), Wander(points));
    // This clock starts together with the first walk. With a duration of 5 and a walk of 3
    // seconds, 2 seconds of looking remain before the pause.
    co_await Seconds{_duration};
    co_await CompletionPause();
}

Routine MaryWanderLookState::Wander(Points points) {
    // The list must not be empty here, which Perform has checked. The waits inside are what keep
    // this loop from holding up the frame.
    while (true) {
        co_await LookFrom(PickPoint(points), MerryAnimHash::Look);
        co_await Seconds{_lookDuration};
    }
}

void FarmerMaryBrain::Describe(Fields& fields) {
    FarmNPCBrain::Describe(fields);
    fields.Add("_dartPrefab", dart.prefab);
    fields.Add("_dartHandSlot", dart.handSlot);
    // The force from the header is only a default that the fields can replace; the target key and
    // the two delays are not offered here.
    fields.Add("_dartThrowForce", dart.force);
}

std::shared_ptr<FarmActivityState> FarmerMaryBrain::CreateActivityState(
    const ActivityEntry& entry) {
    const auto check = [&](std::string_view pointKey) {
        constexpr float kLookSeconds = 5;
        // The same 5 seconds serve as the length of each look and as the total for a row without a
        // duration. A row of 12 seconds with walks of 2 gives one full look, then a second that
        // has run for 3 seconds when the pause begins.
        return Rent<MaryWanderLookState>(DurationOr(entry, kLookSeconds), kLookSeconds, pointKey);
    };
    const std::string& name = entry.animStateName;
    if (name == "CheckEggs") return check("MaryEggBarnPoints"_point);
    if (name == "CheckWell") return check("MaryWellPoints"_point);
    if (name == "CheckTomato") return Rent<MaryCheckTomatoState>();
    if (name == "TakeCake") return Rent<MaryTakeCakeState>();
    if (name == "EatCakeAtTable") return Rent<MaryEatCakeAtTableState>();
    if (name == "Selfie") return Rent<MarySelfieState>();
    if (name == "PlayDarts") return Rent<MaryDartsState>(dart);
    if (name == "WaveHand") return Rent<MaryWaveHandState>();
    // Any other name is left to the brain, which plays it as an animator state through
    // FarmDoActionState. A misspelt name therefore ends up there too.
    return nullptr;
}
