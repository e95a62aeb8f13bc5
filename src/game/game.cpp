#include "game/game.h"

void RegisterGame() {}
