/*
 * Gives the owner his round of chores and announces when he is knocked out. CreateActivityState
 * picks a state by the entry's name, and the state's coroutine then walks between scene points and
 * plays clips. Most of these routines end by themselves after a fixed number of rounds, while
 * looking about is ended by a timer in OnUpdate. Bowling borrows the ball settings that the brain
 * holds and describes. Both kinds of knockout raise the same static event, with a flag that tells
 * them apart.
 */
#include "game/people/staff/owner_farmer_brain.h"

#include "engine/scene/scene.h"
#include "game/quests/minigames/bowling.h"

namespace {

class OwnerSortTrashState final : public FarmActivityState {
    Routine Perform() override {
        constexpr int TotalCycles = 2;
        constexpr float TakeTrashDur = 2.633f;
        constexpr float ThrowTrashDur = 0.967f;
        const Points bins = PointList("TrashBinPoints"_point);
        // Taking and throwing need two different bins. With a single one, nothing would be left to
        // draw for the drop.
        if (bins.size() < 2) co_return;
        // No bin has the index -1, so the first draws are not narrowed by an earlier round.
        int pick = -1;
        int drop = -1;
        for (int cycle = 0; cycle < TotalCycles; ++cycle) {
            pick = DrawIndexExcept(std::ssize(bins), pick);
            // The drop avoids both this round's pick and the last drop. With two bins, a first
            // round from 0 to 1 forces the second to go from 1 to 0; the two exclusions then
            // coincide, so one bin is still left.
            drop = DrawIndexExcept(std::ssize(bins), pick, drop);
            co_await StandAt(bins[pick]);
            co_await Play(VisitorAnimHash::TakeTrash, TakeTrashDur);
            co_await StandAt(bins[drop]);
            co_await Play(VisitorAnimHash::ThrowTrash, ThrowTrashDur);
        }
    }
};

class OwnerFeedChickenState final : public FarmActivityState {
    Routine Perform() override {
        constexpr int kTotalDrops = 2;
        constexpr float DigDur = 1.8f;
        constexpr float FeedDur = 2.133f;
        const Ref<Object> bag = Point("ChickenFoodBag"_point);
        const Ref<Object> trough = Point("ChickenTrough"_point);
        // Both ends of the trip are checked before the first step, so he never digs up food that
        // has no trough to go to.
        if (!bag || !trough) co_return;
        for (int drop = 0; drop < kTotalDrops; ++drop) {
            co_await StandAt(bag);
            co_await Play(VisitorAnimHash::Dig, DigDur);
            co_await StandAt(trough);
            co_await Play(VisitorAnimHash::Feed, FeedDur);
        }
    }
};

class OwnerSwabState final : public FarmActivityState {
    Routine Perform() override {
        constexpr int TotalSwabs = 2;
        constexpr float SwabAnimDur = 4.633f;
        const Points cart = PointList("HorseCartPoints"_point);
        if (cart.empty()) co_return;
        for (int swab = 0; swab < TotalSwabs; ++swab) {
            // The point is picked anew for each swab, not once for the activity.
            co_await StandAt(PickPoint(cart));
            co_await Play(VisitorAnimHash::Swab, SwabAnimDur);
        }
    }
};

/// Looks about from one point of a list after another. Its time stands still during the walks.
class OwnerWanderLookState final : public FarmActivityState {
public:
    OwnerWanderLookState(float duration, std::string_view pointKey, NameHash animHash)
        : _duration(duration), _pointKey(pointKey), _animHash(animHash) {}

private:
    Routine Perform() override {
        constexpr float kLookSeconds = 5;
        const Points points = PointList(_pointKey);
        // The list does not change, so with points in it this loop has no end of its own and
        // relies on OnUpdate to leave. Without points the routine ends at once.
        while (!points.empty()) {
            // The deadline can be set before the walk because the timer does not run during it.
            // With a duration of 8, the first point gets its full 5 seconds and the second the
            // remaining 3.
            const float moveOnAt = Timer() + kLookSeconds;
            co_await LookFrom(PickPoint(points), _animHash);
            while (Timer() < moveOnAt) co_await NextFrame();
        }
    }

    void OnUpdate() override {
        // Checked apart from the routine, so a look may be cut short in the middle.
        if (Timer() >= _duration) Leave();
    }

    float _duration;
    std::string_view _pointKey;
    NameHash _animHash;
};

class OwnerBowlingState final : public FarmThrowState {
    using FarmThrowState::FarmThrowState;

    Routine Perform() override {
        constexpr float BallLaunchDelay = 0.723231f;
        constexpr float kResultWaitSeconds = 3;
        constexpr float ClapDur = 3.3f;
        const Ref<Object> lane = Point("BowlingLane"_point);
        if (!lane) co_return;
        co_await GoToActivityPoint(lane);
        co_await Throw(VisitorAnimHash::PlayBowling, BallLaunchDelay);
        // Leaves the ball time to reach the pins before he claps and they are reset.
        co_await RealSeconds(kResultWaitSeconds);
        co_await Play(VisitorAnimHash::Clap, ClapDur, kFade);
        // The lane is the player's too, and a pin that is down cannot count for him.
        if (auto* pins = Scene::FindFirst<BowlingPinHolder>()) pins->Reset();
    }
};

}  // namespace

void OwnerFarmerBrain::Describe(Fields& fields) {
    FarmNPCBrain::Describe(fields);
    // These keys fill members of ball, although their names differ. Its target key and its two
    // delays are not offered here and come from the initialiser in the header.
    fields.Add("_bowlingBallPrefab", ball.prefab);
    fields.Add("_handSlot", ball.handSlot);
    fields.Add("_bowlingForce", ball.force);
}

std::shared_ptr<FarmActivityState> OwnerFarmerBrain::CreateActivityState(
    const ActivityEntry& entry) {
    using VisitorAnimHash::Look, VisitorAnimHash::LookChill;
    const auto look = [&](std::string_view pointKey, NameHash animation, float seconds) {
        return Rent<OwnerWanderLookState>(DurationOr(entry, seconds), pointKey, animation);
    };
    const std::string& name = entry.animStateName;
    if (name == "SortTrash") return Rent<OwnerSortTrashState>();
    if (name == "Look") return look("PondPoints"_point, Look, 8);
    if (name == "LookChill") return look("ChickenBarnPoints"_point, LookChill, 10);
    if (name == "LookChillCow") return look("CowBarnPoints"_point, LookChill, 10);
    if (name == "FeedChicken") return Rent<OwnerFeedChickenState>();
    if (name == "Swab") return Rent<OwnerSwabState>();
    if (name == "PlayBowling") return Rent<OwnerBowlingState>(ball);
    return nullptr;
}

void OwnerFarmerBrain::OnTriggerKnockout() {
    // The base class deals with the knockout before the listeners hear of it. The event is static
    // and carries no owner, just the flag.
    FarmNPCBrain::OnTriggerKnockout();
    OnOwnerKnockedOut(true);
}

void OwnerFarmerBrain::OnKnockoutByAnimal() {
    // Listeners are told only if EnterKnockout reports success, so a refused knockout raises no
    // event.
    if (EnterKnockout()) OnOwnerKnockedOut(false);
}
