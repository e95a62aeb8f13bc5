/*
 * Bends the velocity a walker wants so that it misses the others, and works out a push that undoes
 * overlaps. The walkers of a frame must be added before the first Advise, which sees those present
 * and finds its own by the index that Add answered. Clear makes those indices void. The neighbour
 * list and the Detour query are scratch space refilled by Advise, so calls on one object must not
 * overlap.
 */
#include "engine/navigation/avoidance.h"

namespace navigation {

namespace {

constexpr int kMaxNeighbours = 5;
constexpr float kSightDistance = 3;
constexpr float kHorizonSeconds = 1.5f;
constexpr float kPersonalSpace = 0.05f;
/// The share of an overlap that is undone in a second.
constexpr float kPushRate = 5;

constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 3};

}  // namespace

Avoidance::Avoidance() {
    query.init(kMaxNeighbours, 1);
}

int Avoidance::Add(const Walker& walker) {
    walkers.push_back(walker);
    return static_cast<int>(walkers.size()) - 1;
}

Avoidance::Advice Avoidance::Advise(int index, Vec3 desiredVelocity, float distanceLeft) {
    const Walker& self = walkers[index];
    const float sight = std::min(kSightDistance, distanceLeft) + self.radius;
    const float speed = Length(desiredVelocity);
    Advice advice{desiredVelocity};

    neighbours.clear();
    for (int i = 0; i < std::ssize(walkers); ++i) {
        const Vec3 away = self.position - walkers[i].position;
        const float reach = sight + walkers[i].radius;
        if (i == index || LengthSquared(away) > reach * reach) continue;
        const float distance = Length(away);
        const float overlap = self.radius + walkers[i].radius - distance;
        if (overlap > 0) {
            // Two walkers on one spot have no direction between them; comparing indices sends one
            // right and the other left, so they part.
            const Vec3 anyWay = i < index ? kRight : -kRight;
            // With radii of 0.4 and centres 0.6 apart on level ground the overlap is 0.2, which
            // gives 1 metre a second.
            advice.push +=
                (distance > 0.001f ? Flat(away) / distance : anyWay) * overlap * kPushRate;
        }
        // A neighbour that moves just as this walker wants to gives zero here and is left out.
        const bool closing = Dot(desiredVelocity - walkers[i].velocity, away) < 0;
        if (closing) neighbours.emplace_back(distance, i);
    }
    if (neighbours.empty() || speed < 0.01f) return advice;

    // Pairs compare by distance first, so the few slots of the query go to the nearest.
    std::ranges::sort(neighbours);
    query.reset();
    for (size_t i = 0; i < std::min<size_t>(neighbours.size(), kMaxNeighbours); ++i) {
        const Walker& other = walkers[neighbours[i].second];
        query.addCircle(&other.position.x, other.radius, &other.velocity.x,
                        &other.desiredVelocity.x);
    }
    dtObstacleAvoidanceParams sampling = kSampling;
    // A walker 2 metres from its halt at 2 metres a second looks 1 second ahead rather than 1.5.
    // The early return above keeps a near-zero speed out of this division.
    sampling.horizTime = std::min(kHorizonSeconds, distanceLeft / speed);
    query.sampleVelocityAdaptive(&self.position.x, self.radius + kPersonalSpace, speed,
                                 &self.velocity.x, &desiredVelocity.x, &advice.velocity.x,
                                 &sampling);
    return advice;
}

}  // namespace navigation
