#include "game/quests/givers/own_quest_bubble.h"

#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"

void OwnQuestBubble::Describe(Fields& fields) {
    fields.Require("bubble", bubble);
}

void OwnQuestBubble::OnEnable() {
    Listen(QuestEvents::OnQuestStarted, &OwnQuestBubble::Show);
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) Show(*quest);
}

void OwnQuestBubble::Show(QuestInstance& quest) {
    if (!TutorialFlags::IsQuest1Done()) return;
    bubble->SetVisible(GiverSteps::Addresses(*quest.questData, bubble->TargetId()));
}
