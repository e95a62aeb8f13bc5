#include "game/game.h"

#include "game/core/register_core.h"
#include "game/npc/register_npc.h"

void RegisterGame() {
    RegisterCore();
    RegisterNPC();
}
