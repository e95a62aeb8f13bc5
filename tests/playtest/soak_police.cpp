#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_brain.h"
#include "game/people/police/swat_brain.h"
#include "playtest/soak.h"

namespace {

const Soak::Prank kPunchAnOfficer("punch the guard or SWAT", 1, [](Soak& soak) {
    const PoliceBrain* officer = soak.AnyInPark<PoliceBrain>();
    if (!officer || !soak.StandBy(officer->Position())) return false;
    soak.game.TapKey(Key::F);
    soak.Wait(Random::Range(1.0f, 6.0f));
    return true;
});

const Soak::Check kPolice("police", [](Soak& soak) {
    for (const PoliceBrain* officer : Scene::FindAll<PoliceBrain>()) {
        soak.Require(*officer, "has nothing to do", officer->Fsm().ActiveState() != nullptr);
        soak.Limit(*officer, "stands still", soak.IsLingering(*officer, 0.3f), 60);
        soak.Limit(*officer, "is still on his way back",
                   officer->Fsm().GetState<SWATReturnState>(StateLayer::Activity), 120);
    }
});

}  // namespace
