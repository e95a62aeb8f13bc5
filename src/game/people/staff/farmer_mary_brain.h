#pragma once

#include "game/people/staff/farm_activity_state.h"

/// Sees to the eggs, the well and the tomatoes, between cakes, selfies and darts.
class FarmerMaryBrain final : public FarmNPCBrain {
public:
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<FarmActivityState> CreateActivityState(const ActivityEntry& entry) override;

    Plaything dart{.force = 8,
                   .targetKey = "MaryDartsTarget"_point,
                   .enableInteractDelay = 3,
                   .returnToPoolDelay = 6};
};

/// Looks about from one point of a list after another. Its time runs during the walks too.
class MaryWanderLookState final : public FarmActivityState {
public:
    MaryWanderLookState(float duration, float lookDuration, std::string_view pointKey)
        : _duration(duration), _lookDuration(lookDuration), _pointKey(pointKey) {}

private:
    Routine Perform() override;
    Routine Wander(Points points);

    float _duration;
    float _lookDuration;
    std::string_view _pointKey;
};
