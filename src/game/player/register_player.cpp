#include "game/player/register_player.h"

#include "game/player/jxw_character_animation.h"

void RegisterPlayer() {
    ComponentTypes::Register<JXWCharacterAnimation>();
}
