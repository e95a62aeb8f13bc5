/*
 * Registers the quest givers' component types with ComponentTypes, in four calls that differ only
 * in their types. It keeps no state and creates no components. Each type is listed once, and a new
 * one needs both its header above and a place in one of the lists.
 */
#include "game/quests/givers/register_givers.h"

#include "game/quests/givers/animal_look_at.h"
#include "game/quests/givers/elephant_cage.h"
#include "game/quests/givers/elephant_controller.h"
#include "game/quests/givers/elephant_decorator.h"
#include "game/quests/givers/npc_receiver_guide.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/old_chicken_decorator.h"
#include "game/quests/givers/old_chicken_quest_interact.h"
#include "game/quests/givers/outside_elephant_controller.h"
#include "game/quests/givers/outside_elephant_quest_interact.h"
#include "game/quests/givers/own_quest_bubble.h"
#include "game/quests/givers/quest_bubble_interact.h"

void RegisterGivers() {
    // AutoFitTextBubble and QuestBubbleInteract share a header but are separate components, so
    // each is named.
    ComponentTypes::Register<AnimalLookAt, AutoFitTextBubble, NPCReceiverGuide,
                             QuestBubbleInteract>();
    ComponentTypes::Register<CageDoorTrigger, ElephantController, ElephantDecorator, ElephantGuide,
                             ElephantSwapper>();
    ComponentTypes::Register<OutsideElephantController, OutsideElephantQuestInteract,
                             OwnQuestBubble>();
    ComponentTypes::Register<OldChickenController, OldChickenDecorator, OldChickenProximityDetector,
                             OldChickenQuestInteract>();
}
