#pragma once

#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/quests/quest_manager.h"
#include "support/game_test.h"

/// Small quests of the test's own, in a scene that holds little else.
class QuestTest : public GameTest {
protected:
    using Type = QuestConditionType;
    using Type2 = QuestConditionType2;

    /// As "test/<id>". Its steps follow one another, as the parts "0", "1" and so on.
    void WriteQuest(const std::string& id, std::vector<std::string> steps, std::string rest = {}) {
        std::string parts;
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string next = i + 1 < steps.size() ? fmt::format("./{}", i + 1) : "~";
            parts += fmt::format("  {}: {{ nextStep: {}, {} }}\n", i, next, steps[i]);
        }
        WriteAsset("data/test/" + id + ".yaml",
                   fmt::format("type: QuestSO\nquestId: {0}\ninitialStep: ./0\n{1}\nparts:\n{2}"
                               "  epilogue: {{}}\n  reward: {{ rewardId: reward_{0} }}\n",
                               id, rest, parts));
        sequence += "test/" + id + ", ";
    }

    /// Loads the quests beside `objects`, at the saved index and past the tutorial.
    void Start(std::string_view objects = {}, std::string_view managerFields = {}) {
        Storage::Saves().Set(TutorialFlags::KEY_QUEST1_DONE, true);
        Load(objects, managerFields);
        Step();
    }

    void Load(std::string_view objects = {}, std::string_view managerFields = {}) {
        WriteAsset("scenes/quests.yaml", fmt::format(R"(
objects:
  Player:
  Managers:
    components:
      AudioManager: {{ audioDatabase: audio/database }}
      ProximityGuidanceSystem: {{ player: /Player, arrowTemplate: quests/arrow }}
      QuestManager: {{ questSequence: [{}], {} }}
{})",
                                                     sequence, managerFields, objects));
        Scene::Load("quests");
    }

    static QuestManager& Quests() { return QuestManager::Ins(); }
    /// The name of the current step in its quest's file.
    static std::string StepName() {
        const std::string& path = Quests().CurrentStep()->Path();
        return path.substr(path.rfind('/') + 1);
    }
    /// On through the steps of the current quest, as if each were done, to that one.
    static void SkipTo(std::string_view step) {
        while (StepName() != step) {
            ASSERT_TRUE(Quests().CurrentStep()->nextStep) << step;
            QuestEvents::OnStepComplete();
        }
    }
    static QuestSO* Quest(const std::string& id) { return Assets::Load<QuestSO>("test/" + id); }
    /// As "first/1", "first/epilogue" or "first/done".
    static std::string Where() {
        const QuestInstance* quest = Quests().CurrentQuest();
        if (!quest) return "nowhere";
        if (quest->IsCompleted() && !quest->isEpilogueTransition) {
            return quest->questData->questId + "/done";
        }
        return quest->currentStep->Path().substr(std::size("test"));
    }
    static void Report(Type flag, std::string_view target = {}) {
        QuestEvents::OnStepByTypeCompleted(flag, target);
    }
    static void Report(Type2 flag, std::string_view target = {}) {
        QuestEvents::OnStepByType2Completed(flag, target);
    }
    static void SaveIndex(int index) { DataManager::Ins().SaveCurrentQuestIndex(index); }
    static int SavedIndex() { return Storage::Saves().Get(DataManager::CURRENT_QUEST_INDEX, 0); }

    static constexpr char kHit[] = "conditionType: HitSomeone, targetId: Anything";

    Scope listening;

private:
    std::string sequence;
};
