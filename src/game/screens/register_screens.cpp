/*
 * Passes the component types of the screens to ComponentTypes::Register in a few lists. The toilet
 * buttons and touch controls have no include of their own here, so their declarations arrive
 * through the other headers; removing one that looks unneeded can break this.
 */
#include "game/screens/register_screens.h"

#include "game/screens/center_scroll.h"
#include "game/screens/item_quest.h"
#include "game/screens/object_reward_item.h"
#include "game/screens/quest_progress_bar.h"
#include "game/screens/ui_fade_screen.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_mission_reward_popup.h"
#include "game/screens/ui_objectives_panel.h"
#include "game/screens/ui_quest.h"
#include "game/screens/ui_setting.h"
#include "game/screens/ui_tutorial.h"
#include "game/screens/world_space_bubble.h"

// Types go in as template arguments, so each must be declared above.
void RegisterScreens() {
    ComponentTypes::Register<UIFadeScreen, UIGamePlay, UIMissionRewardPopup, UIQuest, UISetting,
                             UITutorial>();
    ComponentTypes::Register<CenterScroll, ItemQuest, ObjectivesButtonHook, ObjectRewardItem,
                             QuestProgressBar, QuestProgressNode, UIObjectivesPanel>();
    ComponentTypes::Register<ToiletAction, ToiletButton>();
    ComponentTypes::Register<ButtonHandler, FloatingOnScreenStick, GiveCaption, KeyHint, LookPad,
                             UIButtonHoldEffect, UIButtonToggle, UITapInteract, WorldSpaceBubble>();
}
