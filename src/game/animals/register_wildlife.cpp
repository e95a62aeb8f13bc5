/*
 * Hands ComponentTypes the concrete wildlife components in two calls, insects first and then
 * birds; the shared base Insect is not among them.
 */
#include "game/animals/register_wildlife.h"

#include "game/animals/birds/birds.h"
#include "game/animals/insects/flying_insect_controller.h"
#include "game/animals/insects/ground_insect_controller.h"
#include "game/animals/insects/insect_spawner.h"

void RegisterWildlife() {
    ComponentTypes::Register<FlyingInsectController, GroundInsectController, InsectSpawner,
                             InsectZone>();
    ComponentTypes::Register<LittleBirdController, OldParrotController>();
}
