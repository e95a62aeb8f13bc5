#include "game/quests/givers/own_quest_bubble.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/quests/givers/giver_steps.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"

void OwnQuestBubble::Describe(Fields& fields) {
    fields.Require("bubble", bubble);
}

void OwnQuestBubble::OnEnable() {
    others.clear();
    for (const Ref<QuestBubbleInteract>& other : Scene::FindAll<QuestBubbleInteract>()) {
        if (other != bubble) others.push_back(other);
    }
    Listen(QuestEvents::OnQuestStarted, &OwnQuestBubble::Show);
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) Show(*quest);
}

void OwnQuestBubble::OnUpdate() {
    // Only a panel that the bubble has put on show is taken off it, and only for as long as the
    // line is echoed.
    Object& panel = bubble->QuestPanel();
    const bool echoed = IsEchoed();
    if (echoed && panel.IsActiveSelf()) {
        panel.SetActive(false);
        quietened = true;
    } else if (!echoed && quietened) {
        panel.SetActive(true);
        quietened = false;
    }
}

bool OwnQuestBubble::IsEchoed() const {
    const std::string& line = bubble->QuestText().GetText();
    if (line.empty()) return false;
    return std::ranges::any_of(others, [&](const Ref<QuestBubbleInteract>& other) {
        if (!other || other->QuestText().GetText() != line) return false;
        const WorldCanvas* canvas = other->QuestText().FindInParents<WorldCanvas>();
        return canvas && canvas->IsOnScreen();
    });
}

void OwnQuestBubble::Show(QuestInstance& quest) {
    if (!TutorialFlags::IsQuest1Done()) return;
    bubble->SetVisible(GiverSteps::Addresses(*quest.questData, bubble->TargetId()));
}
