/*
 * Drives quest guidance through a scene of two hats and a rock, and reads back which Outline is
 * lit and where the Arrow stands. The first three tests write a quest and start it, then move the
 * player or report events to change what should be lit. The last one works on an arrow of its own,
 * without a quest.
 */
#include "engine/render/outline.h"
#include "game/items/item_base.h"
#include "game/quests/arrow.h"
#include "game/quests/proximity_guidance_system.h"
#include "game/quests/quest_test.h"

class Guidance : public QuestTest {
protected:
    static constexpr char kHats[] = R"(
  Near: { position: [0, 0, 12], components: { Outline: , ItemBase: { ItemID: Hat, arrowOffset: [0, 1, 0] } } }
  Far: { position: [0, 0, -20], components: { Outline: , ItemBase: { ItemID: Hat } } }
  Rock: { position: [1, 0, 0], components: { Outline: , ItemBase: { ItemID: Rock } } })";

    bool IsLit(std::string_view path) { return Get<Outline>(path).IsEnabled(); }
    Object& ArrowObject() { return Get<Arrow>().GetObject(); }
};

TEST_F(Guidance, AnArrowStepCompletesItselfAndLeavesTheArrowOnTheNearestTarget) {
    WriteQuest("a", {"conditionType: ArrowTarget, targetId: Hat", kHit});
    Start(kHats);
    EXPECT_EQ(Where(), "a/1");
    EXPECT_TRUE(IsLit("Near"));
    EXPECT_TRUE(ArrowObject().IsActive());
    // Near's position (0, 0, 12) plus its arrowOffset (0, 1, 0).
    EXPECT_THAT(ArrowObject().Position(), IsNear(Vec3(0, 1, 12), 1e-4));

    Get("Player").SetPosition({0, 0, 2});
    Run(0.5);
    EXPECT_FALSE(ArrowObject().IsActive());
    // These two calls stand for the player's aim coming and going; the outline lit by the guidance
    // must outlast them.
    Get<ItemBase>("Near").Highlight(true, false);
    Get<ItemBase>("Near").Highlight(false, false);
    EXPECT_TRUE(IsLit("Near")) << "after the player's aim has left it";

    // From z = 2 Near was 10 away and Far 22. From z = -5 it is 17 against 15, so the light has to
    // change over.
    Get("Player").SetPosition({0, 0, -5});
    Run(2.3);
    EXPECT_FALSE(IsLit("Near"));
    EXPECT_TRUE(IsLit("Far"));

    Report(Type::HitSomeone);
    ProximityGuidanceSystem::Ins().ForceRefreshTarget();
    Run(0.3);
    EXPECT_FALSE(IsLit("Far"));
    EXPECT_FALSE(ArrowObject().IsActive());
}

TEST_F(Guidance, ATheftIsGuidedOnlyToWhatSomebodyWears) {
    WriteQuest("a", {"conditionType: StealArrowTarget, targetId: Hat", kHit});
    Start(kHats);
    EXPECT_FALSE(IsLit("Near"));
    // Near is the closer hat, but until Far is registered as equipped there is nothing to steal.
    ProximityGuidanceSystem::Ins().RegisterEquipped(&Get<ItemBase>("Far"));
    ProximityGuidanceSystem::Ins().ForceRefreshTarget();
    EXPECT_TRUE(IsLit("Far"));
}

TEST_F(Guidance, AWorldObjectStepIsPointedAtUntilATalkStepClearsTheArrow) {
    WriteQuest("a",
               {"conditionType: InteractWorldObject, targetId: Hat", "conditionType: TalkToNPC"});
    Start(kHats);
    EXPECT_EQ(Where(), "a/0");
    EXPECT_TRUE(IsLit("Near"));
    Report(Type::InteractWorldObject, "Hat");
    EXPECT_FALSE(IsLit("Near"));
}

TEST_F(Guidance, AnArrowThatOpensWhileItShrinksStaysOn) {
    Arrow& arrow = *Spawn("extends: quests/arrow").Find<Arrow>();
    EXPECT_FALSE(arrow.GetObject().IsActive());
    arrow.Open();
    Run(0.5);
    arrow.Hide();
    Run(0.1);
    // Opened again 0.1 s into the shrinking, the arrow must grow back to full size, and the
    // earlier Hide must not switch it off later.
    arrow.Open();
    Run(0.6);
    EXPECT_TRUE(arrow.GetObject().IsActive());
    EXPECT_THAT(arrow.GetObject().FindObject("Pop")->LocalScale(), IsNear(kOne, 0.01));
}
