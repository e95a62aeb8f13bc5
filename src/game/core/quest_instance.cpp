/*
 * Moves one playing of a quest from step to step; both ways in swap the step and zero the progress
 * before they raise OnStepChanged, so listeners read the new state.
 */
#include "game/core/quest_instance.h"

#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"

void QuestInstance::ChangeStep(Asset<QuestStepSO> newStep, bool addToHistory) {
    if (addToHistory && currentStep) stepHistory.push_back(currentStep);
    currentStep = newStep;
    currentProgress = 0;
    AudioManager::Ins().PlaySFX("Notify"_sound);
    QuestEvents::OnStepChanged(*this);
}

void QuestInstance::EnterEpilogue(Asset<QuestStepSO> epilogueStep) {
    currentStep = epilogueStep;
    currentProgress = 0;
    isEpilogueTransition = true;
    QuestEvents::OnStepChanged(*this);
}
