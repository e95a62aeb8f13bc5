#include "game/game.h"

#include "game/core/register_core.h"

void RegisterGame() {
    RegisterCore();
}
