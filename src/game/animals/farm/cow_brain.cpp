/*
 * Alternates a pause or a stroll with activities done on the spot. StartNextCycle picks the break,
 * and the end of a break, like getting up after a fall, leads to StartNextActivity, which takes
 * the next schedule entry.
 */
#include "game/animals/farm/cow_brain.h"

#include "engine/base/random.h"

namespace {

struct CowActivityEntry : AnimalActivityEntry {
    void Describe(Fields& fields) {
        AnimalActivityEntry::Describe(fields);
        DescribeAnimation(fields);
    }
};

}  // namespace

void CowBrainConfig::Describe(Fields& fields) {
    DescribeShared<CowActivityEntry>(fields);
    fields.Add("wanderEnabled", wanderEnabled);
    fields.Add("wanderDuration", wanderDuration);
    fields.Add("idleDuration", idleDuration);
    fields.Add("idleAfterActivityChance", idleAfterActivityChance);
}

CowBrain::CowBrain()
    : ConfiguredAnimalBrain(
          {.idleSound = "CowIdle"_sound, .wanderPoints = FarmPointType::CowBarnPoints}) {}

void CowBrain::StartNextCycle() {
    if (Config().wanderEnabled && !Random::Chance(Config().idleAfterActivityChance)) {
        return StartWander();
    }
    StartIdle(Config().idleDuration);
}

void CowBrain::StartNextActivity() {
    // An empty schedule leads to a stroll even when wanderEnabled is false, as only StartNextCycle
    // reads that flag.
    if (schedule.IsEmpty()) return StartWander();
    StartActivity(schedule.Next(), {});
}

void CowBrain::StartWander() {
    if (!TryStartWander(Config().wanderDuration)) StartIdle(Config().idleDuration);
}
