/*
 * Makes the quest types known to the engine in one function. Components go to one registry and the
 * data asset to another, with the calls grouped by feature: flow, guidance, triggers and spawners,
 * zones, doors, locks and the theft task.
 */
#include "game/quests/register_quests.h"

#include "game/quests/arrow.h"
#include "game/quests/arrow_target_marker.h"
#include "game/quests/conditional_arrow_target.h"
#include "game/quests/doors.h"
#include "game/quests/item_zone.h"
#include "game/quests/locks.h"
#include "game/quests/poop_spawners.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_object_spawner.h"
#include "game/quests/quest_socket_manager.h"
#include "game/quests/quest_triggers.h"
#include "game/quests/stealing_task.h"

void RegisterQuests() {
    ComponentTypes::Register<QuestManager, QuestObjectSpawner, QuestSocketManager>();
    ComponentTypes::Register<Arrow, ArrowTargetMarker, ConditionalArrowTarget,
                             ProximityGuidanceSystem>();
    ComponentTypes::Register<DestinationTrigger, OnTriggerWater, PoopManager, PoopSpawner>();
    ComponentTypes::Register<ItemZoneController, ItemZoneDoorSide, ZoneStateActionRelay>();
    ComponentTypes::Register<BoltDoorController, BoltDropDoorController, DoorController>();
    ComponentTypes::Register<LockGateAbility, OpenDoorOnInteractAbility, QuestLockAbility>();
    ComponentTypes::Register<VisitorStealingTaskController>();
    // This is a data asset rather than a component, so it has its own registry. The controller
    // registered above requires one in its "config" field.
    Assets::Register<StealingTaskConfig>();
}
