/*
 * Reads the settings of the farm animals and turns weighted activities into a repeating deal. The
 * schedule keeps pointers to the entries, not copies, and reshuffles those pointers whenever a
 * round has been dealt out.
 */
#include "game/animals/farm/animal_brain_config.h"

#include "engine/base/random.h"

void AnimalActivityEntry::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("weight", weight);
}

void AnimalActivityEntry::DescribeAnimation(Fields& fields) {
    std::string name;
    fields.Add("animStateName", name, NameKind::AnimatorState);
    animStateName = name;
}

void AnimalActivityEntry::DescribeFreely(Fields& fields) {
    Describe(fields);
    DescribeAnimation(fields);
    // Set before the field is read, so that here an entry needs a point unless its file says
    // otherwise.
    requiresPoint = true;
    fields.Add("isIdle", isIdle);
    fields.Add("requiresPoint", requiresPoint);
    fields.Add("pointType", pointType);
}

void AnimalActivityEntry::SetErrand(FarmPointType place, NameHash animation) {
    requiresPoint = true;
    pointType = place;
    animStateName = animation;
}

void FleeSettings::Describe(Fields& fields) {
    fields.Add("fleeIdleTime", fleeIdleTime);
    fields.Add("fleeRunTime", fleeRunTime);
    fields.Add("fleeSpeed", fleeSpeed);
    fields.Add("fleeDistance", fleeDistance);
}

void WanderBreaks::Describe(Fields& fields) {
    fields.Add("wanderIdleInterval", wanderIdleInterval);
    fields.Add("wanderIdleBreakDuration", wanderIdleBreakDuration);
}

AnimalSchedule::AnimalSchedule(std::span<const AnimalActivityEntry> entries) {
    for (const AnimalActivityEntry& entry : entries) totalWeight += entry.weight;
    // A round has about two turns per entry. Weights 4, 1 and 1 make a round of 6, dealt as 4, 1
    // and 1 turns.
    const float roundLength = 2 * static_cast<float>(entries.size());
    for (const AnimalActivityEntry& entry : entries) {
        const int turns =
            totalWeight > 0 ? RoundToInt(entry.weight / totalWeight * roundLength) : 1;
        _schedule.insert(_schedule.end(), std::max(turns, 1), &entry);
    }
    Random::Shuffle(_schedule);
}

// Needs a schedule that is not empty. An entry may end one round and also open the next.
const AnimalActivityEntry& AnimalSchedule::Next() {
    const AnimalActivityEntry& entry = *_schedule[_scheduleIdx];
    _scheduleIdx = (_scheduleIdx + 1) % _schedule.size();
    if (_scheduleIdx == 0) Random::Shuffle(_schedule);
    return entry;
}
