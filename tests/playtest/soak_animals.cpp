#include "engine/navigation/nav_mesh_agent.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/animal_states.h"
#include "game/animals/farm/sheep_brain.h"
#include "playtest/soak.h"

namespace {

const Soak::Prank kPunchAnAnimal("punch a farm animal", 3, [](Soak& soak) {
    const AnimalBrain* animal = soak.AnyInPark<AnimalBrain>();
    if (!animal || !soak.StandBy(animal->Position())) return false;
    soak.game.TapKey(Key::F);
    soak.Wait(Random::Range(1.0f, 6.0f));
    return true;
});

const Soak::Prank kTemptASheep("stand near a sheep", 1, [](Soak& soak) {
    const SheepBrain* sheep = soak.AnyInPark<SheepBrain>();
    if (!sheep || !soak.StandBy(sheep->Position(), 4)) return false;
    soak.Wait(3);
    return true;
});

const Soak::Check kAnimals("farm animals", [](Soak& soak) {
    std::set<const Object*> held;
    for (const AnimalBrain* animal : Scene::FindAll<AnimalBrain>()) {
        const Vec3 hips = animal->Find<AnimalRagdoll>()->HipPosition();
        const bool isUp = !animal->IsRagdolled();
        soak.Require(*animal, "is under the ground or nowhere", IsFinite(hips) && hips.y > -0.2f);
        soak.Require(*animal, "has left the park", Soak::IsInPark(hips));
        soak.Require(*animal, "has nothing to do", !isUp || animal->State());
        soak.Require(*animal, "stands off the mesh", !isUp || animal->Agent().IsOnNavMesh());
        soak.Limit(*animal, "is down", !isUp, 40);
        soak.Limit(*animal, "is still on its way", animal->State<AnimalGoToState>(), 90);
        soak.Limit(*animal, "stands still", soak.IsLingering(*animal, 0.2f), 300);

        const auto* state = animal->State<AnimalPointState>();
        if (const Object* point = state ? state->HeldPoint() : nullptr) {
            soak.Require(*animal, "shares its point", held.insert(point).second);
        }
    }
    const FarmPointRegistry& registry = FarmPointRegistry::Ins();
    soak.Require(registry, "has a point reserved by nobody",
                 registry.ReservedCount() == std::ssize(held));
});

}  // namespace
