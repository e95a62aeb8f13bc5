/*
 * Registers the visitors' types in two places: components with ComponentTypes, and the behaviour
 * config and voice data with Assets. A new type must join the list of its kind.
 */
#include "game/people/visitors/register_visitors.h"

#include "game/people/visitors/ai_random_skin.h"
#include "game/people/visitors/character_interaction_ik.h"
#include "game/people/visitors/npc_grab_point.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/people/visitors/visitor_voice.h"

void RegisterVisitors() {
    ComponentTypes::Register<VisitorBrain, VisitorSpawner, AIRandomSkin, VisitorVoiceController,
                             CharacterInteractionIK, NPCGrabPoint, NPCItemReceiver>();
    Assets::Register<VisitorBehaviorConfig, VisitorVoiceDatabase, VisitorVoiceProfile>();
}
