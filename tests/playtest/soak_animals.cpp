/*
 * Punches farm animals or has the hero wait beside a sheep, and on every look holds the animals in
 * the scene to a set of rules. Pranks and check share nothing but the soak and the scene, so the
 * check cannot tell who caused a violation. It walks over the animals once, judging each alone and
 * gathering the points they hold, and only then can it compare those points with the registry.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/animal_states.h"
#include "game/animals/farm/sheep_brain.h"
#include "playtest/soak.h"

namespace {

/// One that walks on may be missed, and then, as a player would, he tries again.
const Soak::Prank kPunchAnAnimal("punch a farm animal", 4, [](Soak& soak) {
    constexpr int kTries = 3;
    const auto anyDown = [] {
        return std::ranges::any_of(Scene::FindAll<AnimalBrain>(),
                                   [](const AnimalBrain* animal) { return animal->IsRagdolled(); });
    };
    bool punched = false;
    for (int tries = 0; tries < kTries && !anyDown(); ++tries) {
        const AnimalBrain* animal = soak.AnyInPark<AnimalBrain>();
        // The punch stands left of the `||`, so a later try is made even after an earlier punch;
        // the other way round, it would be skipped. One punch thrown in three tries is enough for
        // true.
        punched = (animal && soak.PunchAt(animal->Position())) || punched;
    }
    return punched;
});

const Soak::Prank kTemptASheep("stand near a sheep", 1, [](Soak& soak) {
    const SheepBrain* sheep = soak.AnyInPark<SheepBrain>();
    if (!sheep || !soak.StandBy(sheep->Position(), 4)) return false;
    soak.Wait(3);
    return true;
});

const Soak::Invariant kNowhere("farm animals", "is nowhere");
const Soak::Invariant kUnder("farm animals", "is under the ground", 1);
const Soak::Invariant kAway("farm animals", "has left the park");
const Soak::Invariant kIdle("farm animals", "has nothing to do");
const Soak::Invariant kOffTheMesh("farm animals", "stands off the mesh");
const Soak::Invariant kDown("farm animals", "is down", 40, Soak::Bound::State);
const Soak::Invariant kOnItsWay("farm animals", "is still on its way", 90, Soak::Bound::State);
/// The longest activity in one place is half a minute, and several may follow in one place.
const Soak::Invariant kStill("farm animals", "stands still", 240, Soak::Bound::State);
const Soak::Invariant kShared("farm animals", "shares its point");
const Soak::Invariant kOrphaned("farm animals", "has a point reserved by nobody");

const Soak::Check kAnimals("farm animals", [](Soak& soak) {
    std::set<const Object*> held;
    for (const AnimalBrain* animal : Scene::FindAll<AnimalBrain>()) {
        const Vec3 hips = animal->Find<AnimalRagdoll>()->HipPosition();
        const bool isUp = !animal->IsRagdolled();
        soak.Require(kNowhere, *animal, IsFinite(hips));
        soak.Limit(kUnder, *animal, Soak::IsUnderTheGround(hips, 0.2f));
        soak.Require(kAway, *animal, Soak::IsInPark(hips));
        // An animal that is down is excused from having a state and from standing on the mesh, and
        // answers to the limit on being down instead.
        soak.Require(kIdle, *animal, !isUp || animal->State());
        soak.Require(kOffTheMesh, *animal, !isUp || animal->Agent().IsOnNavMesh());
        soak.Limit(kDown, *animal, !isUp);
        soak.Limit(kOnItsWay, *animal, animal->State<AnimalGoToState>());
        soak.Limit(kStill, *animal, soak.IsLingering(*animal, 0.2f));

        const auto* state = animal->State<AnimalPointState>();
        if (const Object* point = state ? state->HeldPoint() : nullptr) {
            // `insert` answers false for a point that is in the set already, so the second holder
            // met in the pass is the one reported.
            soak.Require(kShared, *animal, held.insert(point).second);
        }
    }
    const FarmPointRegistry& registry = FarmPointRegistry::Ins();
    // The set holds each point once: three reservations against two held points is a violation.
    soak.Require(kOrphaned, registry, registry.ReservedCount() == std::ssize(held));
});

}  // namespace
