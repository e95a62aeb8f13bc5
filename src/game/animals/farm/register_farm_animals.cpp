/*
 * Registers the farm animals' brains, with the point registry and the ragdoll, as components, and
 * their configs as assets. A new animal with its own config goes into both lists.
 */
#include "game/animals/farm/register_farm_animals.h"

#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/chicken_brain.h"
#include "game/animals/farm/cow_brain.h"
#include "game/animals/farm/dog_brain.h"
#include "game/animals/farm/pig_brain.h"
#include "game/animals/farm/sheep_brain.h"

void RegisterFarmAnimals() {
    ComponentTypes::Register<FarmPointRegistry, AnimalRagdoll, ChickenBrain, CowBrain, DogBrain,
                             PigBrain, SheepBrain>();
    Assets::Register<ChickenBrainConfig, CowBrainConfig, DogBrainConfig, PigBrainConfig,
                     SheepBrainConfig>();
}
