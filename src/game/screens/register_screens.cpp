#include "game/screens/register_screens.h"

#include "game/screens/ui_fade_screen.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_setting.h"
#include "game/screens/world_space_bubble.h"

void RegisterScreens() {
    ComponentTypes::Register<UIFadeScreen, UIGamePlay, UISetting>();
    ComponentTypes::Register<ButtonHandler, FloatingOnScreenStick, LookPad, UIButtonHoldEffect,
                             UIButtonToggle, UITapInteract, WorldSpaceBubble>();
}
