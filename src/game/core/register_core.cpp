/*
 * Enters the core's components and data assets in the engine's registries, where a type is found
 * by its name. UIManager depends on this when it searches for a screen, since it looks up the root
 * components of templates through ComponentTypes.
 */
#include "game/core/register_core.h"

#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/debug_active_logger.h"
#include "game/core/event_bus.h"
#include "game/core/game_manager.h"
#include "game/core/loading_screen.h"
#include "game/core/lod_object_activator.h"
#include "game/core/quest_data.h"
#include "game/core/reference_handler.h"
#include "game/core/set_dressing.h"
#include "game/core/ui_button.h"
#include "game/core/ui_manager.h"
#include "game/core/world_camera_follow_manager.h"

void RegisterCore() {
    ComponentTypes::Register<AudioManager, DataManager, EventBus, ReferenceHandler>();
    ComponentTypes::Register<AutoRotate, BezierPath, BezierPathFollower, DebugActiveLogger,
                             KeepScreenSize, WaterFlowEffect>();
    ComponentTypes::Register<GameManager, LoadingScreen, LODObjectActivator, ShaderPrewarmLoader,
                             UIButton, UIManager, WorldCameraFollowManager>();
    // Data assets have a registry of their own, so a new one is listed here and not above.
    Assets::Register<AudioDatabase, QuestRewardSO, QuestSO, QuestStepSO>();
}
