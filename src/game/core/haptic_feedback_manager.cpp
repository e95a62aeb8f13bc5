/*
 * Passes each pulse through Play, which reads the saved vibration switch every time, so a change
 * takes effect from the next pulse on.
 */
#include "game/core/haptic_feedback_manager.h"

#include "engine/platform/haptics.h"
#include "game/core/data_manager.h"

namespace HapticFeedbackManager {
namespace {

void Play(HapticPulse pulse) {
    if (DataManager::Ins().GetVibrationState()) Haptics::Play(pulse);
}

}  // namespace

void LightFeedback() {
    Play(HapticPulse::Light);
}
void MediumFeedback() {
    Play(HapticPulse::Medium);
}
void HeavyFeedback() {
    Play(HapticPulse::Heavy);
}

}  // namespace HapticFeedbackManager
