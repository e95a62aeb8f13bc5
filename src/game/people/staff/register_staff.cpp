/*
 * Hands the staff brains and their spawner to the component registry in a single call.
 */
#include "game/people/staff/register_staff.h"

#include "game/people/staff/farm_npc_spawner.h"
#include "game/people/staff/farmer_mary_brain.h"
#include "game/people/staff/mechanic_brain.h"
#include "game/people/staff/owner_farmer_brain.h"

void RegisterStaff() {
    ComponentTypes::Register<FarmerMaryBrain, FarmNPCSpawner, MechanicBrain, OwnerFarmerBrain>();
}
