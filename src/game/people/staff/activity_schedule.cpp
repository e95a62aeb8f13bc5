/*
 * Deals activity indices from a shuffled list that holds heavier activities more often. Build must
 * have been given at least one activity before Next is called, as Next reads the list unchecked.
 */
#include "game/people/staff/activity_schedule.h"

#include "engine/base/random.h"
#include "game/npc/npc_brain_config.h"

void ActivitySchedule::Build(std::span<const ActivityEntry> activities) {
    constexpr float kAverageCopies = 2;
    float total = 0;
    for (const ActivityEntry& entry : activities) total += entry.weight;

    _schedule.clear();
    for (int i = 0; i < std::ssize(activities); ++i) {
        // Weights of 3 and 1 give 3 / 4 * 2 * 2 = 3 copies and 1 / 4 * 2 * 2 = 1.
        const float copies = activities[i].weight / total * activities.size() * kAverageCopies;
        // If all weights are zero, the division is not finite, and each activity gets one copy.
        const int count = std::isfinite(copies) ? std::max(RoundToInt(copies), 1) : 1;
        _schedule.insert(_schedule.end(), count, i);
    }
    Random::Shuffle(_schedule);
    _scheduleIdx = 0;
}

int ActivitySchedule::Next() {
    const int index = _schedule[_scheduleIdx];
    _scheduleIdx = (_scheduleIdx + 1) % _schedule.size();
    if (_scheduleIdx == 0) Random::Shuffle(_schedule);
    return index;
}
