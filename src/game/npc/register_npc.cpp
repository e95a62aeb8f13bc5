/*
 * Tells the engine which NPC component types exist, and registers the brain config as an asset
 * type rather than a component. The types are template arguments, so a new one needs both its
 * header above and its name in a list here.
 */
#include "game/npc/register_npc.h"

#include "game/npc/agent_link_mover.h"
#include "game/npc/electric_effect.h"
#include "game/npc/equipment_slot_guide.h"
#include "game/npc/head_turners.h"
#include "game/npc/npc_body.h"
#include "game/npc/npc_body_part.h"
#include "game/npc/npc_brain_config.h"
#include "game/npc/npc_point_manager.h"
#include "game/npc/npc_skin.h"
#include "game/npc/npc_slow_effect.h"
#include "game/npc/souvenir_store_trigger.h"
#include "game/npc/visitor_point_manager.h"

void RegisterNPC() {
    ComponentTypes::Register<NPCBody, NPCBodyPart, NPCRoot, EmotionController,
                             VisitorAnimatorController>();
    ComponentTypes::Register<AgentLinkMover, NavMeshLinkLock, NavMeshPuppetWithObstacle,
                             NPCPointManager, VisitorPointManager>();
    ComponentTypes::Register<ElectricEffect, NPCSingleSkin, NPCSlowEffect, NeckLookAt, NPCLookAt,
                             VisitorLookAtRange, SouvenirStoreTrigger>();
    // Each slot type is listed by itself; the guides and managers that go with slots follow in the
    // next call.
    ComponentTypes::Register<FaceSlot, HandSlot, HeadSlot, HipSlot, HookSlot, MouthSlot,
                             WristSlot>();
    ComponentTypes::Register<EquipmentSlotGuide, MouthSlotGuide, VisitorHeadEquipmentSlotManager,
                             VisitorHipEquipmentSlotManager>();
    Assets::Register<NPCBrainConfig>();
}
