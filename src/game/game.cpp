/*
 * Joins the parts of the game to the runtime: it installs the offline services, then calls the
 * register function of each module once. A new type belongs in its own module's function, and only
 * a new module needs a line here. It has to run before a screen is asked for, because UIManager
 * looks up the components of its templates among the registered types.
 */
#include "game/game.h"

#include "game/animals/farm/register_farm_animals.h"
#include "game/animals/register_wildlife.h"
#include "game/core/register_core.h"
#include "game/items/abilities/register_abilities.h"
#include "game/items/register_items.h"
#include "game/items/weapons/register_weapons.h"
#include "game/monetization/register_monetization.h"
#include "game/npc/register_npc.h"
#include "game/people/police/register_police.h"
#include "game/people/staff/register_staff.h"
#include "game/people/visitors/register_visitors.h"
#include "game/player/register_player.h"
#include "game/quests/givers/register_givers.h"
#include "game/quests/minigames/register_minigames.h"
#include "game/quests/register_quests.h"
#include "game/screens/register_screens.h"
#include "services/offline/offline_services.h"

void RegisterGame() {
    InstallOfflineServices();
    RegisterCore();
    RegisterMonetization();
    RegisterItems();
    RegisterAbilities();
    RegisterWeapons();
    RegisterPlayer();
    RegisterNPC();
    RegisterVisitors();
    RegisterScreens();
    RegisterStaff();
    RegisterPolice();
    RegisterFarmAnimals();
    RegisterWildlife();
    RegisterQuests();
    RegisterGivers();
    RegisterMinigames();
}
