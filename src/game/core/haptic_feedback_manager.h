#pragma once

/// Pulses, but only while the player's vibration switch is on.
namespace HapticFeedbackManager {

void LightFeedback();
void MediumFeedback();
void HeavyFeedback();

}  // namespace HapticFeedbackManager
