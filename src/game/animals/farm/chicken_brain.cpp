/*
 * Gives the shared animal brain a chicken's ways: it jumps across links, reports being teased to
 * the quests, and flees after a fall or a hit on its fallback target. Both flights use the same
 * settings, but only the second may head for the cage.
 */
#include "game/animals/farm/chicken_brain.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/animals/farm/animal_states.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"

namespace {

struct ChickenActivityEntry : AnimalActivityEntry {
    void Describe(Fields& fields) { DescribeFreely(fields); }
};

}  // namespace

void ChickenBrainConfig::Describe(Fields& fields) {
    DescribeShared<ChickenActivityEntry>(fields);
    fields.Add("jumpAnimDuration", jumpAnimDuration);
    // The shared flee settings do not read this one. Left unset, the chicken runs without a hop.
    fields.Add("jumpShortDuration", flee.jumpShortDuration);
    flee.Describe(fields);
}

ChickenBrain::ChickenBrain() : ConfiguredAnimalBrain({.idleSound = "ChickenIdle"_sound}) {}

void ChickenBrain::Describe(Fields& fields) {
    ConfiguredAnimalBrain::Describe(fields);
    fields.Add("confinedToCage", confinedToCage);
}

void ChickenBrain::OnCreate() {
    // CrossLink moves the chicken over links itself, so the agent must not do it too.
    Agent().SetAutoTraverseLinks(false);
}

void ChickenBrain::OnFirstFrame() {
    AnimalBrain::OnFirstFrame();
    // Has to follow the base call, which builds the schedule; an empty one never counts as
    // weightless.
    WarnIfWeightless();
}

bool ChickenBrain::CrossLink(Owner walk, Tween::Callback across) {
    Agent().SetStopped(true);
    PlayAnim("Jump"_state);
    Tween::Move(walk, GetObject(), Agent().CurrentLink()->end, Config().jumpAnimDuration)
        .WithEase(Ease::Linear)
        .OnComplete(std::move(across));
    return true;
}

void ChickenBrain::OnMeleeRagdollHit(Vec3 force, Vec3 hitPoint) {
    // Several hits in one frame count as one teasing.
    if (std::exchange(teasedInFrame, Time::Frame()) != Time::Frame()) {
        QuestEvents::OnStepByType2Completed(QuestConditionType2::TeaseChicken, "Chicken");
    }
    AnimalBrain::OnMeleeRagdollHit(force, hitPoint);
}

void ChickenBrain::OnGotUp() {
    Start<AnimalFleeState>(Config().flee, Player());
}

void ChickenBrain::OnFallbackTargetHit() {
    // A chicken that is down will flee once it is up, and a flight under way is not started over.
    if (IsRagdolled() || State<AnimalFleeState>()) return;
    Object* refuge = confinedToCage ? ReferenceHandler::Ins().MiddleCage.Get() : nullptr;
    Start<AnimalFleeState>(Config().flee, Player(), refuge);
}
