#include "game/quests/register_quests.h"

#include "game/quests/arrow.h"
#include "game/quests/arrow_target_marker.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_object_spawner.h"
#include "game/quests/quest_socket_manager.h"

void RegisterQuests() {
    ComponentTypes::Register<QuestManager, QuestObjectSpawner, QuestSocketManager>();
    ComponentTypes::Register<Arrow, ArrowTargetMarker, ProximityGuidanceSystem>();
}
