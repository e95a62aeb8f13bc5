#include "game/core/register_core.h"

#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/debug_active_logger.h"
#include "game/core/event_bus.h"
#include "game/core/quest_data.h"
#include "game/core/reference_handler.h"
#include "game/core/set_dressing.h"

void RegisterCore() {
    ComponentTypes::Register<AudioManager, DataManager, EventBus, ReferenceHandler>();
    ComponentTypes::Register<AutoRotate, BezierPath, BezierPathFollower, DebugActiveLogger,
                             WaterFlowEffect>();
    Assets::Register<AudioDatabase, QuestRewardSO, QuestSO, QuestStepSO>();
}
