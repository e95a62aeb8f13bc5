/*
 * Has the hero punch an officer now and then, and on every look requires that each officer has an
 * active state, moves on within a minute and ends his way back within two. Lingering is measured
 * with a radius of 0.3, tighter than the 1 used for people in general.
 */
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_brain.h"
#include "game/people/police/swat_brain.h"
#include "playtest/soak.h"

namespace {

const Soak::Prank kPunchAnOfficer("punch the guard or SWAT", 1, [](Soak& soak) {
    const PoliceBrain* officer = soak.AnyInPark<PoliceBrain>();
    return officer && soak.PunchAt(officer->Position());
});

const Soak::Invariant kIdle("police", "has nothing to do");
const Soak::Invariant kStill("police", "stands still", 60, Soak::Bound::State);
const Soak::Invariant kOnHisWay("police", "is still on his way back", 120, Soak::Bound::State);

const Soak::Check kPolice("police", [](Soak& soak) {
    for (const PoliceBrain* officer : Scene::FindAll<PoliceBrain>()) {
        soak.Require(kIdle, *officer, officer->Fsm().ActiveState() != nullptr);
        soak.Limit(kStill, *officer, soak.IsLingering(*officer, 0.3f));
        soak.Limit(kOnHisWay, *officer,
                   officer->Fsm().GetState<SWATReturnState>(StateLayer::Activity));
    }
});

}  // namespace
