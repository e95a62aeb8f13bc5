#pragma once

#include "game/people/staff/farm_activity_state.h"

/// Does the rounds of his park, and bowls. Unlike the others he has a dog, and runs from pain.
class OwnerFarmerBrain final : public FarmNPCBrain {
public:
    /// As a knockout begins: whether it was the player's doing, and not an animal's.
    static inline Event<bool> OnOwnerKnockedOut;

    void Describe(Fields& fields) override;
    /// A knockout that is not held against the player.
    void OnKnockoutByAnimal();
    void LeaveAfterPain() override { GoDespawnRun(); }

private:
    std::shared_ptr<FarmActivityState> CreateActivityState(const ActivityEntry& entry) override;
    void OnTriggerKnockout() override;

    Plaything ball{.force = 10,
                   .targetKey = "BowlingPinTarget"_point,
                   .enableInteractDelay = 5,
                   .returnToPoolDelay = 10};
};
