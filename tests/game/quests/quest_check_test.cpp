/*
 * Feeds QuestCheck with faulty quests and a small scene, and compares the problems it lists.
 * Problems adds a closing quest, loads the scene, inspects its root objects and then checks the
 * whole sequence, so a test has to write its own quests before calling it.
 */
#include "support/quest_check.h"

#include "game/quests/quest_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

class QuestContentCheck : public QuestTest {
protected:
    std::vector<std::string> Problems() {
        // Written last, so it ends the sequence. It has neither reward nor cooldown, yet the first
        // test expects no complaint about it.
        WriteQuest("closing", {"description: text_waitNextUpdate"});
        Load(R"(
  Rock: { active: false, components: { ItemBase: { ItemID: Rock, additionalTags: [Stone] } } }
  Well: { components: { ArrowTargetMarker: { tags: [Well] } } }
  Pond: { components: { DestinationTrigger: { destinationName: Pond } } })");
        QuestCheck check;
        for (const Object* root : Scene::Roots()) check.Inspect(*root);
        return check.Problems(Quests().QuestSequence());
    }
};

TEST_F(QuestContentCheck, RejectsStepsThatLoopAndAQuestThatLeadsNowhere) {
    WriteQuest("sound",
               {"conditionType: ArrowTarget, targetId: Well",
                "conditionType2: PlayerReach, targetId: Pond",
                "conditionType: ThrowHitVisitor, targetId: Stone", kHit},
               "cooldownTime: 5");
    WriteQuest("loop", {});
    // WriteQuest gives its last step no next one, so it cannot make a loop. The call above puts
    // the id into the sequence, and this file then replaces the one it wrote.
    WriteAsset("data/test/loop.yaml", R"(
{ type: QuestSO, questId: loop, cooldownTime: 5, initialStep: ./0, parts: { 0: { nextStep: ./1 }, 1: { nextStep: ./0 } } })");
    WriteQuest("dead_end", {kHit});
    EXPECT_THAT(Problems(),
                ElementsAre(HasSubstr("test/loop: its steps loop"),
                            HasSubstr("test/dead_end: with neither a reward nor a cooldown")));
}

TEST_F(QuestContentCheck, RejectsATargetThatNothingOfTheRightKindCarries) {
    const std::vector<std::string> steps = {
        "conditionType: ArrowTarget, targetId: Pond",
        "conditionType: InteractWorldObject, targetId: Anything",
        "conditionType: BringToElephant, targetId: Rock",
        "conditionType: ThrowHitVisitor, targetId: Well",
        "conditionType2: InteractItem, targetId: Rokc",
        "conditionType2: PlayerReach, targetId: Well",
        "conditionType2: StartQuest, targetId: Well",
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // The sound first step and the cooldown leave the second step's target as the one fault,
        // so seven quests must give seven problems.
        WriteQuest(fmt::format("q{}", i), {kHit, steps[i]}, "cooldownTime: 5");
    }
    const std::vector<std::string> problems = Problems();
    EXPECT_EQ(problems.size(), steps.size());
    EXPECT_THAT(problems, testing::Each(HasSubstr("nothing carries")));
}
