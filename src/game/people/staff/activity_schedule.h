#pragma once

#include <span>
#include <vector>

struct ActivityEntry;

/// A deck of activities, dealt in random order and shuffled again when it runs out. Each is in it
/// in proportion to its weight, and at least once.
class ActivitySchedule {
public:
    void Build(std::span<const ActivityEntry> activities);
    bool IsEmpty() const { return _schedule.empty(); }
    /// An index into the activities that it was built from.
    int Next();

private:
    std::vector<int> _schedule;
    size_t _scheduleIdx = 0;
};
