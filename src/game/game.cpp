#include "game/game.h"

#include "game/core/register_core.h"
#include "game/npc/register_npc.h"
#include "game/quests/register_quests.h"
#include "game/screens/register_screens.h"

void RegisterGame() {
    RegisterCore();
    RegisterNPC();
    RegisterScreens();
    RegisterQuests();
}
