#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <vector>

#include "engine/base/math.h"

namespace navigation {

/// Steers each walker of one frame round the others.
class Avoidance {
public:
    struct Walker {
        Vec3 position;
        Vec3 velocity;
        Vec3 desiredVelocity;
        float radius;
    };
    struct Advice {
        Vec3 velocity;
        Vec3 push = kZero;  ///< Metres a second out of those it overlaps.
    };

    Avoidance();

    void Clear() { walkers.clear(); }
    /// Answers the walker's index.
    int Add(const Walker& walker);
    /// For a walker that will halt after `distanceLeft`, and so need not mind what lies beyond.
    Advice Advise(int index, Vec3 desiredVelocity, float distanceLeft);

private:
    std::vector<Walker> walkers;
    std::vector<std::pair<float, int>> neighbours;  ///< Distance and index.
    dtObstacleAvoidanceQuery query;
};

}  // namespace navigation
