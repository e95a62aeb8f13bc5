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
    fields.Require("givers", givers);
}

void OwnQuestBubble::OnEnable() {
    twins.clear();
    for (const Ref<QuestBubbleInteract>& other : Scene::FindAll<QuestBubbleInteract>()) {
        if (other != bubble && other->TargetId() == bubble->TargetId()) twins.push_back(other);
    }
    Listen(QuestEvents::OnQuestStarted, &OwnQuestBubble::Show);
    if (QuestInstance* quest = QuestManager::Ins().CurrentQuest()) Show(*quest);
}

void OwnQuestBubble::OnUpdate() {
    // Only a panel that the bubble has put on show is taken off it, and only for as long as it
    // keeps quiet. What it was given while quiet is not said once it may speak again, as when the
    // chicken's turn comes at an epilogue: only a line that comes after.
    Object& panel = bubble->QuestPanel();
    const std::string& line = bubble->QuestText().GetText();
    const bool quiet = KeepsQuiet() || (quietened && line == unsaid);
    if (quiet && panel.IsActiveSelf()) {
        panel.SetActive(false);
        quietened = true;
    } else if (!quiet && quietened) {
        panel.SetActive(true);
        quietened = false;
    }
    if (quietened) unsaid = line;
}

bool OwnQuestBubble::KeepsQuiet() const {
    const QuestInstance* quest = QuestManager::Ins().CurrentQuest();
    if (quest && GiverSteps::Speaker(*quest, givers) != bubble->TargetId()) return true;
    const std::string& line = bubble->QuestText().GetText();
    if (line.empty()) return false;
    // A twin that already keeps quiet is not heard, and is not given way to.
    return std::ranges::any_of(twins, [&](const Ref<QuestBubbleInteract>& twin) {
        if (!twin || !twin->QuestPanel().IsActiveSelf() || twin->QuestText().GetText() != line) {
            return false;
        }
        const WorldCanvas* canvas = twin->QuestText().FindInParents<WorldCanvas>();
        return canvas && canvas->IsOnScreen();
    });
}

void OwnQuestBubble::Show(QuestInstance& quest) {
    if (!TutorialFlags::IsQuest1Done() || givers.empty() || bubble->TargetId() == givers.front()) {
        return;
    }
    bubble->SetVisible(GiverSteps::Addresses(*quest.questData, bubble->TargetId()));
}
