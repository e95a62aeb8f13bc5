/*
 * Puts an idle pause before each errand, while wanders start at once. StartNextCycle parks the
 * next entry in _pendingAfterIdle, and OnIdleDone takes it out and starts it. A fall drops the
 * parked entry and makes the pig flee.
 */
#include "game/animals/farm/pig_brain.h"

#include "game/animals/farm/animal_states.h"

namespace {

struct PigActivityEntry : AnimalActivityEntry {
    void Describe(Fields& fields) {
        duration = {4, 8};
        AnimalActivityEntry::Describe(fields);
        PigActivityType type = PigActivityType::Wander;
        fields.Add("type", type);
        switch (type) {
            case PigActivityType::Wander:
                isWander = true;
                return;
            case PigActivityType::Rollover:
                return SetErrand(FarmPointType::PigFieldPoint, "Rollover"_state);
            case PigActivityType::Eat:
                return SetErrand(FarmPointType::PigFoodTroughPoint, "Eat"_state);
            case PigActivityType::Drink:
                return SetErrand(FarmPointType::PigWaterTroughPoint, "Drink"_state);
        }
    }
};

}  // namespace

void PigBrainConfig::Describe(Fields& fields) {
    DescribeShared<PigActivityEntry>(fields);
    fields.Add("idleDuration", idleDuration);
    breaks.Describe(fields);
    flee.Describe(fields);
}

PigBrain::PigBrain()
    : ConfiguredAnimalBrain({.idleSound = "PigIdle"_sound,
                             .wanderPoints = FarmPointType::PigWanderPoint,
                             .lingersOnPoint = true}) {}

void PigBrain::StartNextCycle() {
    const AnimalActivityEntry* entry = schedule.IsEmpty() ? nullptr : &schedule.Next();
    if (entry && entry->isWander) return StartOrIdle(*entry);
    // This is null for an empty schedule, and the pause then ends in another StartNextCycle.
    _pendingAfterIdle = entry;
    StartIdle(Config().idleDuration);
}

void PigBrain::OnIdleDone() {
    // Cleared as it is taken, so if the errand cannot start, the idle that replaces it ends in a
    // new cycle and not in the same errand.
    const AnimalActivityEntry* entry = std::exchange(_pendingAfterIdle, nullptr);
    entry ? StartOrIdle(*entry) : StartNextCycle();
}

void PigBrain::StartOrIdle(const AnimalActivityEntry& entry) {
    if (!TryStart(entry)) StartIdle(Config().idleDuration);
}

void PigBrain::OnGotUp() {
    // An errand chosen before the fall must not start at the end of some later idle.
    _pendingAfterIdle = nullptr;
    Start<AnimalFleeState>(Config().flee, Player());
}
