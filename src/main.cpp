#include "engine/runtime/runtime.h"
#include "game/game.h"

int main() {
    Runtime runtime({});
    RegisterGame();
}
