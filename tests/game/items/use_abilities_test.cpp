/*
 * Presses the use button on held items and checks what comes of it: things that switch on and off,
 * containers that run out, recoil, melee hits and photographs. Take puts an item in the hero's
 * hand, Use presses and lets some time pass, and the outcome is read from the item's parts, from
 * sounds or from the number of quest events raised. Photos first writes a small quest and starts
 * it, since its tests change what the running step demands of a picture.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/items/abilities/camera_ability.h"
#include "game/npc/equipment_slot.h"
#include "game/quests/quest_manager.h"
#include "item_fixture.h"

namespace {

using UseAbilities = ItemFixture;

// The path is relative to the item, and "." is the item itself, as the recoil test uses it. The
// part must exist, because the result is dereferenced unchecked.
Object& Part(const ItemBase& item, std::string_view path) {
    return *item.GetObject().FindObject(path);
}

TEST_F(UseAbilities, WhatIsSwitchedOnGoesOffAtTheNextPressAndWhenItLeavesThePaw) {
    // Each item shows that it is on in its own way, by an active part, a playing sound or a
    // glowing material, so the test for it comes along with the path.
    const std::pair<const char*, std::function<bool(ItemBase&)>> cases[] = {
        {"items/saw", [](ItemBase& saw) { return Part(saw, "~Running").IsActive(); }},
        {"items/headphones", [](ItemBase& set) { return set.Find<AudioSource>()->IsPlaying(); }},
        {"items/light", [](ItemBase& lamp) {
             return Part(lamp, "~Bulb").Find<Renderer>()->Materials()[0].emission.r > 1;
         }}};
    for (const auto& [path, isOn] : cases) {
        SCOPED_TRACE(path);
        ItemBase& item = Take(path);
        // Ends switched on, so that the drop afterwards has something to switch off.
        for (const bool expected : {true, false, true}) {
            Use(0.35);
            EXPECT_EQ(isOn(item), expected);
        }
        hero.Interaction().OnDropButton();
        Run(0.35);
        EXPECT_FALSE(isOn(item));
    }
}

TEST_F(UseAbilities, ASodaFizzesUntilASecondAfterItsLastShakeAndHasThreeInIt) {
    ItemBase& can = Take("items/soda_can");
    const ParticleSystem& fizz = *can.FindInChildren<ParticleSystem>();
    for (int shake = 0; shake < 3; ++shake) {
        // 0.8 s is within the second a shake lasts. After the third shake another 0.3 s makes 1.1
        // s, and the fizz must have ended.
        Use(0.8);
        EXPECT_TRUE(fizz.IsEmitting());
    }
    Run(0.3);
    EXPECT_FALSE(fizz.IsEmitting() || can.IsAbilityUsable());
}

TEST_F(UseAbilities, ATrayGivesUpSixEggsAndAPackOpensBeforeItGivesACigarette) {
    ItemBase& tray = Take("items/egg_tray");
    for (int eggs = 1; eggs <= 6; ++eggs) {
        Use(0.1);
        EXPECT_EQ(ItemBase::GetActiveCount("Egg"), eggs);
        // The eggs vanish from the highest number down: the first use hides ~Egg6, the sixth
        // ~Egg1.
        EXPECT_FALSE(Part(tray, fmt::format("~Egg{}", 7 - eggs)).IsActive());
    }
    EXPECT_EQ(hero.HeldItem()->ItemID, "Egg");
    EXPECT_FALSE(tray.IsAbilityUsable());
    hero.Interaction().OnDropButton();

    ItemBase& pack = Take("items/cigarette_pack");
    const auto opening = [&] { return Angle(Part(pack, "~Lid").LocalRotation(), kNoRotation); };
    // A drop shuts the lid, so after every pick-up the first use only opens the pack again and
    // gives nothing out.
    for (int drops = 0; drops < 2; ++drops) {
        Use(0.4);
        EXPECT_NEAR(opening(), 110, 1);
        hero.Interaction().OnDropButton();
        EXPECT_NEAR(opening(), 0, 0.1);
        hero.Interaction().PickupItem(&pack);
        Step(2);
    }
    Use(0.4);
    // The second use in a row, with the lid already open, is the one that gives a cigarette. It is
    // recognised by going to the mouth.
    Use();
    EXPECT_EQ(hero.HeldItem()->InteractionType, NPCInteractionType::Mouth);
}

TEST_F(UseAbilities, ADropInTheMiddleOfARecoilLeavesTheItemWhereItIs) {
    // Far from the origin on purpose of the last checks: with "." as target, the rest position is
    // relative to the hand. Were it written back as a world position after the drop, the item
    // would land near the origin, far outside the 1 m allowed.
    hero.PlaceAt({9, 0, 9});
    for (const char* target : {".", "Mesh"}) {
        SCOPED_TRACE(target);
        ItemBase& item = *Spawn(fmt::format(R"(
            extends: [items/saw, items/fire_base]
            position: [9, 1, 10]
            components: {{ ItemRecoilAbility: {{ recoilTarget: {} }} }})",
                                            target))
                              .Find<ItemBase>();
        hero.Interaction().PickupItem(&item);
        Run(0.4);
        const Vec3 rest = Part(item, target).LocalPosition();
        item.ActivateAbility();
        // Three steps in, the target is about 0.1 m from its rest, so the drop below falls into
        // the middle of the movement.
        Step(3);
        EXPECT_NEAR(Distance(Part(item, target).LocalPosition(), rest), 0.1f, 0.02f);
        hero.Interaction().OnDropButton();
        Run(0.2);
        EXPECT_THAT(item.Position(), IsNear(hero.Position() + kUp * 0.7f, 1));
        EXPECT_EQ(Part(item, "Mesh").LocalPosition(), kZero);
    }
}

TEST_F(UseAbilities, TheGloveAndTheKatanaFellWhoeverStandsAhead) {
    for (const char* path : {"items/fist", "items/katana"}) {
        const VisitorBrain& visitor = Victim({0, 0, 2});
        const ItemBase& weapon = Take(path);
        Use(0.6);
        EXPECT_TRUE(visitor.IsKnockedOut()) << path;
        EXPECT_EQ(Raised("HitSomeone " + weapon.ItemID), 1) << path;
        // Clears the hand's weapon and the visitor away, so the second weapon meets a fresh one.
        Pool::Return(weapon.GetObject());
        spawner.DespawnAll();
        Step(2);
    }
}

class Photos : public ItemFixture {
protected:
    // Changes the running step in place, so it needs the quest that SetUp has started.
    static void Demand(Flags<QuestConditionType> first, Flags<QuestConditionType2> second) {
        QuestStepSO& step = *QuestManager::Ins().CurrentStep();
        step.conditionType = first;
        step.conditionType2 = second;
    }

    void SetUp() override {
        // The file has to be written before the manager is spawned, because the manager's sequence
        // names it. The two steps afterwards let the quest begin before Demand asks for its
        // current step.
        WriteAsset("data/test/quest.yaml",
                   "{ type: QuestSO, questId: q, initialStep: ./pose, parts: { pose: { targetId: "
                   "Nothing } } }");
        Spawn("components: { QuestManager: { questSequence: [test/quest] } }");
        Step(2);
    }
};

TEST_F(Photos, OneAtATimeFallsOutAsACardThatOwnsItsPicture) {
    const ItemBase& camera = Take("items/camera");
    EXPECT_TRUE(Part(camera, "~Lens").IsActive());
    Use(0.9);
    // Pressed while the first picture is still in the making, so it must be refused: the counts
    // stay at 1, and the card appears only during the 0.3 s that follow.
    Use();
    EXPECT_EQ(Raised("TakePicture Camera"), 1);
    EXPECT_EQ(Raised("TakePictureWithVisitorItem Camera"), 1);
    EXPECT_FALSE(Scene::FindFirst<PhotoCard>());
    Run(0.3);

    const Renderer& print = Get<Renderer>("photo/~Picture");
    // Only watches the texture. It turns empty when the card goes back to the pool, which shows
    // that the card was the owner.
    const Ref<Texture> picture = print.Materials()[0].texture;
    ASSERT_TRUE(picture);
    // Its picture faces the one who took it, as it did in the camera, and not away from the view.
    EXPECT_LT(Dot(print.GetObject().Forward(), hero.Controller().GetObject().Forward()), -0.5f);
    EXPECT_TRUE(camera.Ability()->CanActivate());
    Pool::Return(Get("photo"));
    EXPECT_FALSE(picture);
    hero.Interaction().OnDropButton();
    EXPECT_FALSE(Part(camera, "~Lens").IsActive());
}

TEST_F(Photos, OfAVisitorCountOnlyWithOneInFrameAndInRange) {
    Demand({}, QuestConditionType2::TakePictureOfVisitor);
    Take("items/camera");
    // The counts are running totals, so the order matters. Behind, aside and at 15 m add nothing,
    // 13.5 m makes 1 and 8 m makes 2; the range therefore ends between 13.5 and 15 m.
    const std::pair<Vec3, int> cases[] = {
        {{0, 0, -4}, 0}, {{5, 0, 3}, 0}, {{0, 0, 15}, 0}, {{0, 0, 13.5f}, 1}, {{0, 0, 8}, 2}};
    for (const auto& [place, count] : cases) {
        Victim(place);
        Use(1.3);
        EXPECT_EQ(Raised("TakePictureOfVisitor Camera"), count) << place.z;
        spawner.DespawnAll();
    }
}

TEST_F(Photos, OfAVisitorCountWhenOnlyHisFaceIsInFrame) {
    Demand({}, QuestConditionType2::TakePictureOfVisitor);
    Take("items/camera");
    const VisitorBrain& visitor = Victim({0, 0, 1.6f});
    // At 1.6 m distance and aimed 1.6 m up, the frame holds little besides the head.
    hero.AimAt(visitor.Position() + kUp * 1.6f);
    Run(0.5);
    Use(1.3);
    EXPECT_EQ(Raised("TakePictureOfVisitor Camera"), 1);
}

TEST_F(Photos, OfAVisitorsItemAreRefusedUntilOneIsInFrameHoweverFar) {
    Demand(QuestConditionType::TakePictureWithVisitorItem, {});
    const NPCBody& body = Victim({0, 0, 13}).Body();
    Take("items/camera");
    Use(0.1);
    // Refused altogether: while the step asks for a visitor's item and none is in view, even the
    // plain picture event and the shutter sound are missing.
    EXPECT_EQ(Raised("TakePicture Camera"), 0);
    EXPECT_THAT(sounds, testing::Not(testing::Contains("Photo")));

    // Hanging a can on the same visitor, still 13 m away, is the only change that makes the next
    // press count.
    body.GetEquipmentSlot(EquipmentSlotType::LeftHook)->TryEquip(Rent("items/soda_can"));
    Run(0.4);
    Use();
    EXPECT_EQ(Raised("TakePictureWithVisitorItem Camera"), 1);
}

}  // namespace
