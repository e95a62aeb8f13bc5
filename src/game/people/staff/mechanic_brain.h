#pragma once

#include "game/people/staff/farm_npc_brain.h"

/// Mends the tractor and the vending machine, when he is not dancing or asleep.
class MechanicBrain final : public FarmNPCBrain {
private:
    std::shared_ptr<FarmActivityState> CreateActivityState(const ActivityEntry& entry) override;
};
