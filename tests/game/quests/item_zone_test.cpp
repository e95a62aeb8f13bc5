/*
 * Checks that a zone follows its one tracked item through two door triggers and redirects the
 * quest guidance when that item leaves. The Inside trigger stands at z = 3 and the Outside one at
 * z = 6, so carrying an item along z crosses them in a known order. While Can is in, its own
 * outline is lit; once it is out, Button's is lit instead.
 */
#include "game/quests/item_zone.h"

#include "engine/render/outline.h"
#include "game/quests/quest_test.h"

using ItemZone = QuestTest;

TEST_F(ItemZone, FollowsItsOwnItemAloneAndTakesTheGuidanceAlong) {
    WriteQuest("a", {"conditionType: ArrowTarget, targetId: Shelf", kHit});
    Start(R"(
  Can: { extends: items/rock, components: { RigidBody: { isKinematic: true } } }
  Other: { extends: items/rock, components: { RigidBody: { isKinematic: true } } }
  Button: { components: { Outline: , ArrowTargetMarker: { outline: Outline } } }
  Zone:
    components:
      ItemZoneController: { trackedItem: /Can }
      ConditionalArrowTarget: { tags: [Shelf], zone: ., defaultTarget: /Can, fallbackTarget: /Button }
  In:
    layer: Zone
    position: [0, 0, 3]
    components: { BoxCollider: { isTrigger: true }, ItemZoneDoorSide: { controller: /Zone, side: Inside } }
  Out:
    layer: Zone
    position: [0, 0, 6]
    components: { BoxCollider: { isTrigger: true }, ItemZoneDoorSide: { controller: /Zone, side: Outside } })");
    std::vector<bool> changes;
    Get<ItemZoneController>().OnStateChanged.Subscribe(
        listening, [&](bool isOutside) { changes.push_back(isOutside); });
    const auto carry = [&](std::string_view item, std::initializer_list<float> stops) {
        for (const float z : stops) {
            Get(item).SetPosition({0, 0, z});
            Run(0.1);
        }
    };

    carry("Other", {3, 6, 9});
    EXPECT_TRUE(Get<Outline>("Can").IsEnabled());
    // Crossing 3 and then 6 takes Can out, and touching 6 again does not bring it back in. That
    // takes reaching 3, so changes holds just true and false.
    carry("Can", {3, 6, 9, 6});
    EXPECT_FALSE(Get<Outline>("Can").IsEnabled());
    EXPECT_TRUE(Get<Outline>("Button").IsEnabled());
    carry("Can", {3});
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}
