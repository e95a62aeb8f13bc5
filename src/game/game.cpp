#include "game/game.h"

#include "game/core/register_core.h"
#include "game/items/abilities/register_abilities.h"
#include "game/items/register_items.h"
#include "game/npc/register_npc.h"
#include "game/people/visitors/register_visitors.h"
#include "game/player/register_player.h"
#include "game/quests/givers/register_givers.h"
#include "game/quests/minigames/register_minigames.h"
#include "game/quests/register_quests.h"
#include "game/screens/register_screens.h"

void RegisterGame() {
    RegisterCore();
    RegisterItems();
    RegisterAbilities();
    RegisterPlayer();
    RegisterNPC();
    RegisterVisitors();
    RegisterScreens();
    RegisterQuests();
    RegisterGivers();
    RegisterMinigames();
}
