#include "game/npc/register_npc.h"

#include "game/npc/npc_brain_config.h"

void RegisterNPC() {
    Assets::Register<NPCBrainConfig>();
}
