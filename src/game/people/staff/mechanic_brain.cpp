/*
 * Builds the mechanic's activities from the names in his schedule entries. CreateActivityState
 * compares the entry's animStateName with a fixed set of names and rents the state that matches.
 * The states defined here run as coroutines: Perform finds its scene points by key, walks there,
 * plays its clips in turn and finishes with CompletionPause. The two checking activities use
 * Mary's wander-and-look state instead.
 */
#include "game/people/staff/mechanic_brain.h"

#include "game/people/staff/farmer_mary_brain.h"

namespace {

namespace MechanicAnimHash {

constexpr NameHash Hammer = "Mechanic_Hammer"_state;
constexpr NameHash Music = "Mechanic_Music"_state;
constexpr NameHash Sleep = "Mechanic_Sleep"_state;
constexpr NameHash SleepIn = "Mechanic_Sleep_In"_state;
constexpr NameHash SleepOut = "Mechanic_Sleep_Out"_state;
constexpr NameHash TractorIn = "Mechanic_Tractor_In"_state;
constexpr NameHash TractorIdle = "Mechanic_Tractor_Idle"_state;
constexpr NameHash TractorOut = "Mechanic_Tractor_Out"_state;

}  // namespace MechanicAnimHash

class MechanicFixTractorState final : public FarmActivityState {
public:
    explicit MechanicFixTractorState(float duration) : _duration(duration) {}

private:
    Routine Perform() override {
        constexpr float TractorInDur = 0.633f;
        constexpr float TractorOutDur = 0.967f;
        if (const Ref<Object> engine = Point("MechanicTractorWorkPoint"_point)) {
            // The waypoints are walked in list order before he stands at the engine. If the list
            // is empty, he goes straight to it.
            for (Object* waypoint : PointList("MechanicTractorWalkPoints"_point)) {
                co_await GoToPoint(waypoint);
            }
            co_await StandAt(engine);
            co_await Play(MechanicAnimHash::TractorIn, TractorInDur);
            // Just the middle clip takes the given duration. With 20 seconds the three clips ask
            // for 0.633 + 20 + 0.967 = 21.6, and the walk comes on top.
            co_await Play(MechanicAnimHash::TractorIdle, _duration);
            co_await Play(MechanicAnimHash::TractorOut, TractorOutDur);
        }
        // Outside the branch, so a missing work point still leads to the pause instead of ending
        // the routine at once.
        co_await CompletionPause();
    }

    float _duration;
};

class MechanicDoActionState final : public FarmActivityState {
public:
    MechanicDoActionState(NameHash animHash, float duration, std::string_view pointKey)
        : _animHash(animHash), _duration(duration), _pointKey(pointKey) {}

private:
    Routine Perform() override {
        if (const Ref<Object> point = Point(_pointKey)) {
            co_await GoToActivityPoint(point);
            co_await Play(_animHash, _duration);
        }
        co_await CompletionPause();
    }

    NameHash _animHash;
    float _duration;
    // A view owns no characters, so the text of the key must outlive the state.
    std::string_view _pointKey;
};

class MechanicNapState final : public FarmActivityState {
public:
    explicit MechanicNapState(float duration) : _duration(duration) {}

private:
    Routine Perform() override {
        constexpr float SleepInDur = 1.3f;
        constexpr float SleepOutDur = 2.3f;
        // The list is tested before PickPoint draws from it. With a nap of 8 seconds the clips add
        // up to 1.3 + 8 + 2.3 = 11.6.
        if (const Points rug = PointList("MechanicPicnicPoints"_point); !rug.empty()) {
            co_await GoToActivityPoint(PickPoint(rug));
            co_await Play(MechanicAnimHash::SleepIn, SleepInDur);
            co_await Play(MechanicAnimHash::Sleep, _duration);
            co_await Play(MechanicAnimHash::SleepOut, SleepOutDur);
        }
        co_await CompletionPause();
    }

    float _duration;
};

}  // namespace

std::shared_ptr<FarmActivityState> MechanicBrain::CreateActivityState(const ActivityEntry& entry) {
    // lookSeconds is used twice, as the fallback for the whole activity and as the length of a
    // look. A duration in the entry can therefore change the first but not the second.
    const auto check = [&](std::string_view pointKey, float lookSeconds) {
        return Rent<MaryWanderLookState>(DurationOr(entry, lookSeconds), lookSeconds, pointKey);
    };
    const auto act = [&](NameHash animation, std::string_view pointKey) {
        return Rent<MechanicDoActionState>(animation, DurationOr(entry, 5), pointKey);
    };
    const std::string& name = entry.animStateName;
    if (name == "FixTractor") return Rent<MechanicFixTractorState>(DurationOr(entry, 20));
    if (name == "CheckHorseCart") return check("MechanicHorseCartPoints"_point, 10);
    if (name == "CheckDogKennel") return check("MechanicDogKennelPoints"_point, 5);
    if (name == "ListenMusic") return act(MechanicAnimHash::Music, "MechanicMusicPoint"_point);
    if (name == "FixVendingMachine")
        return act(MechanicAnimHash::Hammer, "MechanicVendingMachinePoint"_point);
    if (name == "Nap") return Rent<MechanicNapState>(DurationOr(entry, 8));
    // The comparison is exact, case included, so the caller must be ready for null on any other
    // name.
    return nullptr;
}
