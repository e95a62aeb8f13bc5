#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/outline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/translations.h"
#include "game/core/player_zone.h"
#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/arrow.h"
#include "game/quests/givers/old_chicken_controller.h"
#include "game/quests/givers/outside_elephant_quest_interact.h"
#include "game/quests/givers/quest_bubble_interact.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_test.h"
#include "game/screens/touch_controls.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_quest.h"
#include "support/game_test.h"
#include "support/hero.h"

namespace {

const std::string kChicken = "Givers/OldChicken";
const std::string kCaged = "Givers/CagedElephant";
const std::string kOutside = "Givers/OutsideElephant";
constexpr float kLineSeconds = 2.5f;
constexpr float kBetweenLines = 1.5f;

/// In the park, with the hero's buttons pressed by a finger.
class GiversTest : public QuestTest {
protected:
    static UIGamePlay& Hud() { return UIManager::Ins().GetUI<UIGamePlay>(); }

    QuestBubbleInteract& Bubble(const std::string& giver) {
        return Get<QuestBubbleInteract>(giver + "/Bubble");
    }
    bool IsPointedAt(const std::string& giver) { return Get<Arrow>(giver + "/Arrow").IsShowing(); }
    bool IsAsleep(const std::string& giver) { return Get(giver + "/Snoring").IsActive(); }
    bool AwaitOffer(const std::string& giver) {
        return RunUntil([&] { return Bubble(giver).CanInteract(); },
                        2 * kLineSeconds + kBetweenLines + 1);
    }
    /// Out of the cage, with the elephant there ready to hear the last step's report.
    const OutsideElephantQuestInteract& AwaitTheReportOutside() {
        LaunchAtQuest(4);
        SkipTo("report");
        LeaveCage();
        const auto& elephant = Get<OutsideElephantQuestInteract>();
        EXPECT_TRUE(RunUntil([&] { return elephant.CanInteract(); }, kLineSeconds + 0.5));
        return elephant;
    }
    /// Facing it, with the camera as it starts.
    void StandBefore(const std::string& giver, float distance) {
        const Object& creature = Get(giver);
        hero.PlaceAt(Flat(creature.Position() + creature.Forward() * distance),
                     SignedAngle(kForward, -creature.Forward(), kUp));
        Step(3);
    }
    /// In the first quest, from that far in front of her, once her button shows.
    const Object& LookAtTheChickensOffer(float distance) {
        LaunchAtQuest(0);
        StandBefore(kChicken, distance);
        EXPECT_TRUE(AwaitOffer(kChicken));
        const Object& offer = Get(kChicken + "/~Offer");
        hero.FollowCamera().ResetToForward(Flat(offer.Position() - hero.Position()));
        Run(0.5);
        return offer;
    }
    void WalkThroughDoor(Vec3 from, float yaw) {
        hero.PlaceAt(from, yaw);
        SetKey(Key::W, true);
        Run(0.7);
        SetKey(Key::W, false);
    }
    /// Where on the screen the picture of the world canvas at `path` stands; none while it is
    /// not drawn on the screen.
    std::optional<Rect> DrawnAt(const std::string& path) {
        WorldCanvas& canvas = Get<WorldCanvas>(path);
        const DrawList& picture = canvas.Picture();
        if (!picture.toWorld || !canvas.IsOnScreen()) return std::nullopt;
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const SpriteVertex& vertex : picture.Vertices()) {
            const Vec2 point(
                Camera::Main()->WorldToScreenPoint(*picture.toWorld * Vec4(vertex.position, 1)));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return Rect{low, high};
    }
    void LeaveCage() { WalkThroughDoor({-10.8f, 0, -15}, 90); }
    void EnterCage() { WalkThroughDoor({-7.7f, 0, -15}, 270); }

    Hero hero{*this};
};

TEST_F(GiversTest, TheChickensQuestIsAcceptedByASteadyAimAndOnlyAfterHerLine) {
    LaunchAtQuest(0);
    EXPECT_TRUE(IsPointedAt(kChicken));
    StandBefore(kChicken, 2.3f);
    Click(Hud().PickupBtn());
    ASSERT_TRUE(AwaitOffer(kChicken));
    EXPECT_FALSE(Bubble(kCaged).CanInteract());

    Run(0.8);
    hero.PlaceAt(hero.Position(), 200);
    StandBefore(kChicken, 2.3f);
    Run(0.8);
    EXPECT_EQ(StepName(), "accept") << "looking away empties the ring";
    Run(0.3);
    EXPECT_EQ(StepName(), "fetch");
    EXPECT_FALSE(IsPointedAt(kChicken));
}

TEST_F(GiversTest, AnElephantsQuestIsAcceptedAtWhicheverOneIsOnTheHerosSideOfTheBars) {
    LaunchAtQuest(19);
    StandBefore(kCaged, 3.2f);
    ASSERT_TRUE(AwaitOffer(kCaged));
    Step(2);
    Click(Hud().PickupBtn());
    EXPECT_EQ(StepName(), "fetch");

    Quests().GoToQuestByIndex(19);
    LeaveCage();
    EXPECT_FALSE(PlayerZoneState::IsInsideCage());
    EXPECT_FALSE(Get(kCaged).IsActive());
    StandBefore(kOutside, 6);  // Out of the doorway, where passers-by shove him.
    ASSERT_TRUE(AwaitOffer(kOutside));
    StandBefore(kOutside, 6);
    Tap(Camera::Main()->WorldToScreenPoint(Get(kOutside + "/~Offer").Position() + kUp * 0.5f));
    EXPECT_EQ(StepName(), "fetch");

    EnterCage();
    EXPECT_TRUE(PlayerZoneState::IsInsideCage());
    EXPECT_TRUE(Get(kCaged).IsActive());
    EXPECT_FALSE(Get(kOutside).IsActive());
}

TEST_F(GiversTest, AButtonSlidOutFromUnderTheHudIsTappedWhereItIsDrawn) {
    LaunchAtQuest(0);
    StandBefore(kChicken, 7);
    ASSERT_TRUE(AwaitOffer(kChicken));
    // Turned until the chicken stands at the left edge, and the camera tilted down until she
    // stands under the mission card: her bubble and button slide down out from under it, so that
    // the button is drawn below her and not above, where her volumes are.
    const Object& claim = Get(kChicken + "/Bubble/Claim");
    const auto onScreen = [&](const Object& object) {
        return Vec2(Camera::Main()->WorldToScreenPoint(object.Position()));
    };
    const Vec3 start = hero.Position();
    const Vec3 ahead = Flat(claim.Position() - start);
    const Vec3 aside = Normalized(Cross(kUp, ahead));
    float step = 0;
    for (; step < 100; ++step) {
        hero.PlaceAt(start + aside * step * 0.2f);
        hero.FollowCamera().ResetToForward(ahead);
        Run(0.5);
        if (onScreen(claim).x > 0 && onScreen(claim).x < 200) break;
    }
    ASSERT_LT(step, 100);
    const float top = Camera::Main()->PixelSize().y;
    for (int tilt = 0; tilt < 60 && onScreen(claim).y < top - 150; ++tilt) {
        hero.FollowCamera().UpdateWithInput(0.1f, 0, Vec2(0, -2));
        Run(0.1);
    }
    const Object& offer = Get(kChicken + "/~Offer");
    const std::optional<Rect> button = DrawnAt(kChicken + "/~Offer");
    ASSERT_TRUE(button);
    ASSERT_GT(onScreen(claim).y, top - 150);
    ASSERT_LT(onScreen(offer).y, onScreen(claim).y - 50) << "the button has not slid in";
    // With a full paw, as after every reward, so that the tap must get past the volume that
    // takes what he holds out.
    hero.Hold("items/egg");
    Tap((button->min + button->max) * 0.5f);
    EXPECT_EQ(StepName(), "fetch");
}

// A button that is drawn can be tapped, however far off it is drawn: across the cage, or across
// the plaza, where a player clicked it twice for nothing; and from so far off it is drawn larger
// than it stands, so that it reads, and a tap at its far end still meets it.
TEST_F(GiversTest, AGiversButtonIsTappedFromAcrossTheCageOrThePlaza) {
    {
        const Object& offer = LookAtTheChickensOffer(14);
        const Vec3 at = Camera::Main()->WorldToScreenPoint(offer.Position());
        ASSERT_GT(Distance(Camera::Main()->GetObject().Position(), offer.Position()), 16);
        ASSERT_GT(at.z, 0);
        Tap(Vec2(at));
        EXPECT_EQ(StepName(), "fetch");
    }
    Restart();
    {
        const Object& offer = LookAtTheChickensOffer(7);
        hero.PlaceAt({20, 0, 2});
        hero.FollowCamera().ResetToForward(Flat(offer.Position() - hero.Position()));
        Run(0.5);
        Graphics::Screenshot();
        const Vec3 at = Camera::Main()->WorldToScreenPoint(offer.Position());
        ASSERT_GT(Distance(Camera::Main()->GetObject().Position(), offer.Position()), 40);
        ASSERT_TRUE(Get<WorldCanvas>(kChicken + "/~Offer").IsOnScreen());
        Tap(Vec2(at));
        EXPECT_EQ(StepName(), "fetch") << "from across the plaza";
    }
    Restart();
    const Object& offer = LookAtTheChickensOffer(22);
    // A picture learns its size on the screen when it is drawn.
    Graphics::Screenshot();
    const Camera& lens = *Camera::Main();
    const Vec3 origin = lens.WorldToScreenPoint(offer.Position());
    const float standing =
        (lens.WorldToScreenPoint(offer.Position() + lens.GetObject().Right()).x - origin.x) / 200;
    const float drawn = 0.3f * lens.PixelSize().y / 720;
    ASSERT_GT(drawn, standing * 1.3f) << "it is drawn at its least size";
    // The button spans 80 to 350 units right of the origin.
    Tap(Vec2(origin) + Vec2(300 * drawn, 0));
    EXPECT_EQ(StepName(), "fetch");
}

TEST_F(GiversTest, AGiversButtonIsTappedPastSomebodysHeadInFrontOfIt) {
    const Object& offer = LookAtTheChickensOffer(8);
    const Vec3 eye = Camera::Main()->GetObject().Position();
    // Where a visitor's head would take what he is handed, two thirds of the way there.
    const Vec3 head = Lerp(eye, offer.Position(), 0.66f);
    Spawn(
        fmt::format("{{ layer: Slot, position: [{}, {}, {}], components: {{ SphereCollider: {{ "
                    "radius: 0.4, isTrigger: true }} }} }}",
                    head.x, head.y, head.z));
    Step(2);
    Tap(Vec2(Camera::Main()->WorldToScreenPoint(offer.Position())));
    EXPECT_EQ(StepName(), "fetch");
}

// After every reward his paw is full, and a tap on the creature is how he accepts the next quest:
// wherever on her a tap lands, the volume that takes what he holds out must not stand in its way.
TEST_F(GiversTest, AGiverIsTappedAnywhereOnHerToAcceptWhileHisPawIsFull) {
    for (const auto& [giver, quest, height, distance] :
         {std::tuple{kChicken, 0, 1.4f, 2.5f}, std::tuple{kCaged, 1, 3.4f, 4.f}}) {
        SCOPED_TRACE(giver);
        // A fresh park for each, in the quest where she offers something.
        Restart();
        LaunchAtQuest(quest);
        ASSERT_TRUE(AwaitOffer(giver));
        hero.Hold("items/egg");
        StandBefore(giver, distance);
        const Vec3 feet = Flat(Get(giver).Position());
        for (const float up : {0.2f, 0.5f, 0.8f}) {
            for (const float aside : {-0.3f, 0.f, 0.3f}) {
                const Vec3 point = feet + kUp * height * up +
                                   Camera::Main()->GetObject().Rotation() * kRight * aside;
                hero.AimAt(point);
                const Ray ray = Camera::Main()->ScreenPointToRay(
                    Vec2(Camera::Main()->WorldToScreenPoint(point)));
                const auto hit = Physics::Raycast(ray, 14, hero.Interaction().TapLayers());
                EXPECT_TRUE(hit && hit->collider->FindInParents<IClickable>())
                    << up << " up, " << aside
                    << " aside: " << (hit ? hit->collider->GetObject().Name() : "nothing");
            }
        }
    }
}

// Either giver in the cage takes what a step asks him to bring, and the guidance outlines the
// nearer: so the card names both. A player who read "to the old chicken" saw the elephant
// outlined as he came in with the hat.
TEST_F(GiversTest, EveryStepOfBringingSomethingNamesBothGiversThatTakeIt) {
    Launch();
    int deliveries = 0;
    for (const Asset<QuestSO>& quest : Quests().QuestSequence()) {
        for (const QuestStepSO* step = quest->initialStep.Get(); step;
             step = step->nextStep.Get()) {
            if (!step->conditionType.Has(QuestConditionType::BringToElephant)) continue;
            ++deliveries;
            for (const auto& [language, chicken, elephant] :
                 {std::tuple{"English", "chicken", "elephant"}, {"Tiếng Việt", "gà", "voi"}}) {
                Translations::SetLanguage(language);
                const std::string& says = Translations::Of(step->description);
                EXPECT_TRUE(says.find(chicken) != std::string::npos &&
                            says.find(elephant) != std::string::npos)
                    << quest->questId << ": " << says;
            }
        }
    }
    Translations::SetLanguage(Translations::Languages().front());
    EXPECT_GT(deliveries, 4);
}

// What each step asks is read on the mission card in two lines at most, in every language: a
// third line takes letters a third smaller, too small to read.
TEST_F(GiversTest, EveryStepFitsTheMissionCardInTwoLines) {
    Launch();
    Step();
    Text& card = Get<Text>("~Guide");
    // Each step of shrinking is a twentieth; two lines of the longest words take three.
    const float leastForTwoLines = 0.85f * card.ShownFontSize();
    for (const std::string& language : Translations::Languages()) {
        Translations::SetLanguage(language);
        for (const Asset<QuestSO>& quest : Quests().QuestSequence()) {
            for (const QuestStepSO* step = quest->initialStep.Get(); step;
                 step = step->nextStep.Get()) {
                card.SetTerm(step->description);
                EXPECT_GE(card.ShownFontSize(), leastForTwoLines)
                    << language << ": " << card.GetText();
            }
        }
    }
    Translations::SetLanguage(Translations::Languages().front());
}

// The first and third quests are the chicken's, the second the elephant's. A new player's
// elephant, made while the first quest was not done, still shows hers.
TEST_F(GiversTest, TheChickenSpeaksInEveryQuestAndAnElephantOnlyInHers) {
    const auto shown = [&](const std::string& giver) {
        return Get<Group>(giver + "/Bubble").Alpha() == 1;
    };
    Launch();
    EXPECT_FALSE(shown(kChicken));
    EXPECT_FALSE(shown(kCaged));
    Storage::Saves().Set(TutorialFlags::KEY_QUEST1_DONE, true);
    Quests().StartFirstQuest();
    EXPECT_TRUE(shown(kChicken));
    EXPECT_FALSE(shown(kCaged));

    Quests().GoToQuestByIndex(1);
    EXPECT_TRUE(shown(kChicken));
    EXPECT_TRUE(shown(kCaged));
    Quests().GoToQuestByIndex(2);
    EXPECT_TRUE(shown(kChicken));
    EXPECT_FALSE(shown(kCaged));
}

// A line is said over the giver whose it is, though every giver's bubble is given it: in the
// elephant's own quest the chicken keeps quiet, with both bubbles on the screen, and in the
// chicken's quest the elephant keeps quiet, with the chicken's bubble off it, until the step that
// the hero reports at her. Players read the elephant's "An elephant never forgets a melon." over
// the chicken, and the chicken's lines over the elephant.
TEST_F(GiversTest, ALineIsSaidOverTheGiverWhoseQuestOrStepItIs) {
    // As a frame that is drawn, which is when a picture learns where it shows.
    const auto drawnFrame = [&] {
        Graphics::Screenshot();
        Step();
    };
    const auto says = [&](const std::string& giver) {
        return Get(giver + "/~Panel").IsActiveSelf() &&
               !Get<Text>(giver + "/~Label").GetText().empty();
    };
    LaunchAtQuest(1);
    ASSERT_TRUE(AwaitOffer(kCaged));
    drawnFrame();
    const Vec3 chicken =
        Camera::Main()->WorldToViewportPoint(Get(kChicken + "/Bubble/Speech").Position());
    ASSERT_TRUE(chicken.z > 0 && chicken.x > 0 && chicken.x < 1 && chicken.y > 0 && chicken.y < 1);
    ASSERT_TRUE(Get<WorldCanvas>(kCaged + "/Bubble/Speech").IsOnScreen());
    EXPECT_TRUE(says(kCaged));
    EXPECT_FALSE(says(kChicken));
    EXPECT_TRUE(Get(kCaged + "/~Offer").IsActive());
    SkipTo("bring");
    Run(kLineSeconds);
    drawnFrame();
    EXPECT_TRUE(says(kCaged));
    EXPECT_FALSE(says(kChicken));
    // Her quest done, the chicken waits to say her epilogue, and does not say the elephant's last
    // line meanwhile, which she was given while she kept quiet.
    Quests().CurrentQuest()->MarkCompleted();
    Quests().ForceNextQuestNow();
    Run(0.5);
    drawnFrame();
    ASSERT_TRUE(Quests().CurrentQuest()->isEpilogueTransition);
    EXPECT_FALSE(says(kChicken)) << Get<Text>(kChicken + "/~Label").GetText();
    StandBefore(kChicken, 2.3f);
    drawnFrame();
    EXPECT_TRUE(says(kChicken));
    EXPECT_EQ(Get<Text>(kChicken + "/~Label").GetText(),
              Translations::Of("quest_melon_epilogue_say1"));

    LaunchAtQuest(9);
    ASSERT_TRUE(AwaitOffer(kChicken));
    Bubble(kChicken).SetVisible(false);
    drawnFrame();
    drawnFrame();
    EXPECT_FALSE(says(kCaged));
    EXPECT_FALSE(says(kOutside));
    SkipTo("throw");
    Run(kLineSeconds);
    drawnFrame();
    EXPECT_FALSE(says(kCaged));
    EXPECT_FALSE(says(kOutside));
    SkipTo("report");
    Run(kLineSeconds);
    drawnFrame();
    EXPECT_TRUE(says(kCaged) || says(kOutside));
    EXPECT_FALSE(says(kCaged) && says(kOutside) &&
                 Get<WorldCanvas>(kCaged + "/Bubble/Speech").IsOnScreen() &&
                 Get<WorldCanvas>(kOutside + "/Bubble/Speech").IsOnScreen());
    Bubble(kChicken).SetVisible(true);
    drawnFrame();
    EXPECT_FALSE(says(kChicken));
}

TEST_F(GiversTest, ABubbleFitsItsLineAndFollowsTheLanguageOnceItHasTyped) {
    LaunchAtQuest(0);
    const Text& label = Get<Text>(kChicken + "/~Label");
    const Image& panel = Get<Image>(kChicken + "/~Panel");
    Run(0.1);
    const float earlyWidth = panel.Size().x;
    const std::string english = label.GetText();
    Translations::SetLanguage(Translations::Languages().back());
    EXPECT_EQ(label.GetText(), english);

    ASSERT_TRUE(AwaitOffer(kChicken));
    Translations::SetLanguage(Translations::Languages().front());
    Translations::SetLanguage(Translations::Languages().back());
    EXPECT_EQ(label.GetText(), Translations::Of("quest_breakfast_accept_say"));
    EXPECT_GT(panel.Size().x, std::max(label.Size().x, 2 * earlyWidth));
    EXPECT_GT(panel.Size().y, label.Size().y);
}

TEST_F(GiversTest, ALineStandsWholeOnceItsTimeIsUpThoughItsTypingWasCutShort) {
    LaunchAtQuest(0);
    const Text& label = Get<Text>(kChicken + "/~Label");
    Run(0.5);
    Tween::KillAll(label);
    const int cut = label.VisibleCount();
    ASSERT_GT(cut, 0);
    Run(kLineSeconds);
    ASSERT_EQ(label.GetText(), Translations::Of("quest_breakfast_accept_say"));
    EXPECT_EQ(label.VisibleCount(), static_cast<int>(label.GetText().size()));  // all of it ASCII
}

TEST_F(GiversTest, TheChickenTakesHerItemIntoThePenAndNobodyCanSnatchItBack) {
    LaunchAtQuest(0);
    SkipTo("bring");
    StandBefore(kChicken, 2.3f);
    const Ref<ItemBase> food = hero.Hold("items/food");
    EXPECT_TRUE(IsPointedAt(kChicken));
    EXPECT_TRUE(Get(kChicken + "/~Hint").IsActive());

    Click(Hud().GiveBtn());
    hero.Interaction().PickupItem(food);
    EXPECT_EQ(hero.HeldItem(), nullptr);
    EXPECT_FALSE(Get("Givers/Keepsakes/Food").IsActive());
    Run(0.5);
    EXPECT_TRUE(Quests().CurrentQuest()->IsCompleted());
    EXPECT_TRUE(Get("Givers/Keepsakes/Food").IsActive());
    EXPECT_FALSE(food);
}

TEST_F(GiversTest, TwoPunchesEarnOnePeckAndSpoilADeliveryInFlight) {
    LaunchAtQuest(0);
    SkipTo("bring");
    int pecks = 0;
    hero.Knockout().OnTakeHit.Subscribe(hero.Knockout(), [&] { ++pecks; });
    StandBefore(kChicken, 1.3f);
    Run(0.5);
    Click(Hud().AttackBtn());
    const Ref<ItemBase> food = hero.Hold("items/food");
    Run(1);
    EXPECT_EQ(pecks, 0);

    Click(Hud().GiveBtn());
    Click(Hud().AttackBtn());
    Run(5);
    EXPECT_EQ(pecks, 1);
    EXPECT_FALSE(Quests().CurrentQuest()->IsCompleted());
    EXPECT_TRUE(Get<OldChickenController>().CanReceiveItem());
    ASSERT_TRUE(food);
    EXPECT_TRUE(hero.PickUp(*food));
}

// With the aim dot on the caged elephant, whom the mission sends the bananas to, they are hers from
// a pace further than anybody else's reach: she is big and looks nearer than she is, and a player
// with the dot on her face pressed E and put them down. Well further off, they go down.
TEST_F(GiversTest, TheCagedElephantTakesWhatSheWantsFromAPaceFurther) {
    LaunchAtQuest(0);
    SkipTo("bring");
    for (const auto [distance, gives] :
         {std::pair{4.4f, true}, {4.8f, true}, {5.2f, true}, {6.6f, false}}) {
        StandBefore(kCaged, distance);
        ItemBase& food = hero.Hold("items/food");
        const Object& elephant = Get(kCaged);
        for (const float height : {1.0f, 2.1f}) {
            hero.AimAt(elephant.Position() + kUp * height + elephant.Forward() * 0.6f);
            Step(3);
            EXPECT_EQ(hero.Interaction().WouldGive(), gives)
                << distance << " m before her, the dot " << height << " m up";
        }
        hero.Interaction().OnDropButton();
        food.GetObject().SetActive(false);
        Step(2);
    }
}

TEST_F(GiversTest, TheElephantDropsAWrongItemAndEatsTheRightOneEvenIfItIsNotFromThePool) {
    LaunchAtQuest(1);
    SkipTo("bring");
    StandBefore(kCaged, 3.2f);
    const Ref<ItemBase> rock = hero.Hold("items/rock");
    Click(Hud().GiveBtn());
    EXPECT_TRUE(rock->GetObject().IsUnder(Get(kCaged)));
    Run(2.1);
    EXPECT_EQ(rock->GetObject().Parent(), nullptr);
    EXPECT_FALSE(Quests().CurrentQuest()->IsCompleted());

    const Ref<ItemBase> melon = hero.Hold("items/watermelon");
    EXPECT_TRUE(Get(kCaged + "/~Hint").IsActive());
    Click(Hud().GiveBtn());
    Run(2.1);
    EXPECT_FALSE(melon);
    EXPECT_TRUE(Quests().CurrentQuest()->IsCompleted());
    EXPECT_TRUE(Get("Givers/Larder/Watermelon").IsActive());
    EXPECT_FALSE(Get("Givers/Larder/Beer").IsActive());
}

// Wherever a player stands before a giver with what she asks for, facing her, the hand offers
// to give it: the give ray must meet her mouth, and not only from where the tests stand.
TEST_F(GiversTest, AGiverInFrontTakesWhatSheAsksForFromWhereverAPlayerStands) {
    LaunchAtQuest(0);
    SkipTo("bring");
    hero.Hold("items/food");
    std::vector<std::string> misses;
    int tried = 0;
    for (const std::string& giver : {kChicken, kCaged}) {
        const Object& creature = Get(giver);
        const Vec3 middle = Flat(creature.Position());
        const float nearest = giver == kCaged ? 2.2f : 1.0f;
        for (const float distance : {nearest, nearest + 0.6f, nearest + 1.2f}) {
            for (const float aside : {-50.f, -25.f, 0.f, 25.f, 50.f}) {
                const Vec3 from =
                    middle + AngleAxis(aside, kUp) * Flat(creature.Forward()) * distance;
                for (const float tilt : {-8.f, 0.f, 8.f}) {
                    hero.PlaceAt(from, SignedAngle(kForward, middle - from, kUp));
                    hero.FollowCamera().UpdateWithInput(0.1f, 0, Vec2(0, tilt));
                    Step(3);
                    // Where her pen's fence stands he cannot, and on what stands about he is not
                    // level with her.
                    if (Distance(hero.Position(), from) > 0.2f) continue;
                    ++tried;
                    const auto* icon = Scene::FindFirst<UITapInteract>(Inactive::Include);
                    if (!icon || !icon->IsActive()) {
                        misses.push_back(fmt::format("{} from {} m at {} degrees, tilt {}", giver,
                                                     distance, aside, tilt));
                    }
                }
            }
        }
    }
    EXPECT_GT(tried, 80) << "of 90 places";
    EXPECT_TRUE(misses.empty()) << misses.size() << " of " << tried << ":\n"
                                << fmt::format("{}", fmt::join(misses, "\n"));
}

// The give key hands over only to whoever takes it, and puts the item down otherwise: its caption
// says which, before a player presses it.
TEST_F(GiversTest, TheGiveButtonSaysWhetherItWillGiveOrDrop) {
    LaunchAtQuest(0);
    SkipTo("bring");
    hero.Hold("items/food");
    const Text& caption = Get<Text>("~Give/~Caption");
    StandBefore(kCaged, 2.4f);
    Step(2);
    EXPECT_EQ(caption.GetText(), Translations::Of("Give"));
    // Out of her reach, turned from her.
    const Object& elephant = Get(kCaged);
    hero.PlaceAt(Flat(elephant.Position() + elephant.Forward() * 5.0f),
                 SignedAngle(kForward, elephant.Forward(), kUp));
    Step(3);
    EXPECT_EQ(caption.GetText(), Translations::Of("Drop"));
}

TEST_F(GiversTest, BothSleepWhileTheHeroIsAwayAndTheElephantWakesOnlyForItsItem) {
    LaunchAtQuest(1);
    hero.PlaceAt({-14, 0, -16});
    Run(kLineSeconds + 0.2);
    StandBefore(kChicken, 2.3f);
    EXPECT_FALSE(IsAsleep(kChicken));
    EXPECT_TRUE(hero.Knockout().IsSafeRoom());
    SkipTo("bring");
    Run(kLineSeconds + 0.2);
    hero.PlaceAt({-14, 0, -16});
    Step(3);
    EXPECT_TRUE(IsAsleep(kChicken));
    EXPECT_FALSE(hero.Knockout().IsSafeRoom());
    // From outside her pen, where one who has come to hear her out stands.
    StandBefore(kChicken, 4);
    EXPECT_FALSE(IsAsleep(kChicken));
    hero.PlaceAt({-14, 0, -16});
    Step(3);
    EXPECT_TRUE(IsAsleep(kChicken));

    StandBefore(kCaged, 6);
    EXPECT_TRUE(hero.Knockout().IsSafeRoom());
    EXPECT_TRUE(IsAsleep(kCaged));
    EXPECT_FALSE(IsPointedAt(kCaged));
    hero.Hold("items/watermelon");
    EXPECT_FALSE(IsAsleep(kCaged));
    EXPECT_TRUE(IsPointedAt(kCaged));
}

TEST_F(GiversTest, TheElephantsArrowIsStillUpAfterTheHeroHasBeenOutside) {
    LaunchAtQuest(10);
    LeaveCage();
    SkipTo("bring");
    hero.Hold("items/food");
    EnterCage();
    Run(0.4);
    EXPECT_EQ(Get<Animator>(kCaged + "/Arrow").CurrentState(), NameHash("Bob"));
}

// Woken in the cage when only the elephant outside can hear his report, he is pointed to the door
// and not to the elephant in here, who cannot hear it.
TEST_F(GiversTest, WhileAReportIsWantedTheArrowInTheCageStandsOverItsDoor) {
    const auto lit = [&](const std::string& giver) {
        const auto outlines = Get(giver + "/Model").FindAll<Outline>();
        return std::ranges::any_of(outlines, [](const Ref<Outline>& o) { return o->IsEnabled(); });
    };
    // While he brings the elephant something, the arrow is over her.
    LaunchAtQuest(0);
    const Arrow& arrow = Get<Arrow>(kCaged + "/Arrow");
    SkipTo("bring");
    hero.Hold("items/food");
    hero.PlaceAt({-21, 0, -19}, 90);
    Run(1);
    EXPECT_TRUE(arrow.IsShowing());
    EXPECT_LT(Length(Flat(arrow.Position() - Get(kCaged).Position())), 0.5f);

    Quests().GoToQuestByIndex(4);
    SkipTo("report");
    hero.Interaction().OnDropButton();
    Run(1);
    const Object& door = Get("QuestPlaces/CageDoor");
    EXPECT_TRUE(arrow.IsShowing());
    EXPECT_LT(Length(Flat(arrow.Position() - door.Position())), 1);
    EXPECT_FALSE(lit(kCaged));
    // At the door he needs it no more.
    hero.PlaceAt({-10.4f, 0, -15}, 90);
    Run(1);
    EXPECT_FALSE(arrow.IsShowing());
}

TEST_F(GiversTest, TheOutsideElephantHearsTheReportOnceItHasHadItsSay) {
    LaunchAtQuest(4);
    LeaveCage();
    SkipTo("report");
    const auto& elephant = Get<OutsideElephantQuestInteract>();
    Run(kLineSeconds - 0.2);
    EXPECT_FALSE(elephant.CanInteract());
    Run(0.4);
    EXPECT_TRUE(IsPointedAt(kOutside));

    StandBefore(kOutside, 3.2f);
    Click(Hud().PickupBtn());
    EXPECT_TRUE(Quests().CurrentQuest()->IsCompleted());
    EXPECT_FALSE(elephant.CanInteract());
    EXPECT_FALSE(IsPointedAt(kOutside));
    EXPECT_TRUE(UIManager::Ins().IsOpened<UIQuest>());

    // And she ambles about her green again. How far she goes is drawn at random, and she stops
    // half a metre short of where she makes for, so it is the walk that is looked for.
    const NavMeshAgent& legs = Get<NavMeshAgent>(kOutside);
    frameSeconds = 0.1;
    EXPECT_TRUE(RunUntil([&] { return Length(legs.Velocity()) > 0.2f; }, 30));
}

// From the farm, over whose fence players saw her and walked along it into its corners for
// minutes, her arrow stands over its gateway, until he is out of it.
TEST_F(GiversTest, FromTheFarmTheArrowToTheOutsideElephantStandsOverItsGateway) {
    AwaitTheReportOutside();
    const Object& arrow = Get(kOutside + "/Arrow");
    const Vec3 gateway = Get("QuestPlaces/FarmGateway").Position();
    hero.PlaceAt({-4, 0, 9}, 180);  // in the farm, the fence between them
    Run(0.5);
    EXPECT_TRUE(IsPointedAt(kOutside));
    EXPECT_LT(Distance(arrow.Position(), gateway), 0.1f);
    hero.PlaceAt({8, 0, 2}, 0);  // through the gateway
    Run(0.5);
    EXPECT_TRUE(IsPointedAt(kOutside));
    EXPECT_LT(Distance(Flat(arrow.Position()), Flat(Get(kOutside).Position())), 0.5f);
}

// She speaks each time she comes out, and takes the report only then; one who has walked up to
// her meanwhile, and stands a couple of paces off without facing her, still sees where the
// mission ends.
TEST_F(GiversTest, TheOutsideElephantLightsUpAsSheStartsToHearTheReportACoupleOfPacesOff) {
    LaunchAtQuest(4);
    SkipTo("report");
    LeaveCage();
    const auto& elephant = Get<OutsideElephantQuestInteract>();
    ASSERT_FALSE(elephant.CanInteract());
    const Object& her = Get(kOutside);
    hero.PlaceAt(Flat(her.Position() - her.Right() * 2.2f), ToEuler(LookRotation(-her.Right())).y);
    ASSERT_TRUE(RunUntil([&] { return elephant.CanInteract(); }, kLineSeconds + 0.5));
    ASSERT_LT(Distance(hero.Position(), her.Position()), 4) << "she has walked off";
    Step(2);
    const auto outlines = Get(kOutside + "/Model").FindAll<Outline>();
    EXPECT_TRUE(
        std::ranges::any_of(outlines, [](const Ref<Outline>& o) { return o->IsEnabled(); }));
}

// Wherever a player walks up to her and looks at her, E is for the report.
TEST_F(GiversTest, TheOutsideElephantTakesTheReportFromBesideAndBehindHerAsFromTheFront) {
    const auto& elephant = AwaitTheReportOutside();
    Object& her = Get(kOutside);
    const Vec3 where = Flat(her.Position());
    const Quat facing = her.Rotation();
    std::vector<std::string> misses;
    for (const float degrees : {0, 60, 90, 135, 180, 225, 270, 300}) {
        for (const float off : {1.5f, 2.0f, 3.0f}) {
            for (const float up : {0.8f, 1.6f, 2.4f}) {
                her.SetPose(where, facing);
                const Vec3 away = AngleAxis(degrees, kUp) * (facing * kForward);
                hero.PlaceAt(where + away * off, ToEuler(LookRotation(-away)).y);
                hero.AimAt(where + kUp * up);
                Step(3);
                if (hero.Interaction().HighlightedItem() != &elephant) {
                    misses.push_back(
                        fmt::format("{} degrees round, {} m off, {} m up", degrees, off, up));
                }
            }
        }
    }
    EXPECT_TRUE(misses.empty()) << fmt::format("{}", fmt::join(misses, "\n"));
}

// Walking up to her to report, with the aim dot on her while she is still paces off, E does not
// take a banana that lies by his feet; with the dot on the banana, it does.
TEST_F(GiversTest, WalkingUpToTheOutsideElephantEIsNotForABananaByHisFeet) {
    AwaitTheReportOutside();
    Object& her = Get(kOutside);
    const Vec3 where = Flat(her.Position());
    const Vec3 away = her.Forward();
    const Vec3 feet = where + Flat(away) * 5.0f;
    ItemBase& banana = *Spawn("{ extends: items/food }").Find<ItemBase>();
    banana.PickupHandler()->Rb()->SetKinematic(true);
    hero.PlaceAt(feet, ToEuler(LookRotation(-away)).y);
    banana.GetObject().SetPosition(feet + hero.Controller().GetObject().Right() * 0.5f +
                                   hero.Controller().GetObject().Forward() * 0.6f + kUp * 0.1f);
    hero.AimAt(where + kUp * 1.5f);
    Step(3);
    EXPECT_NE(hero.Interaction().HighlightedItem(), &banana);
    hero.AimAt(banana.Position());
    Step(3);
    EXPECT_EQ(hero.Interaction().HighlightedItem(), &banana);
}

TEST_F(GiversTest, AnEpilogueWaitsForTheHeroAndOneCutShortDoesNotBlockTheNext) {
    LaunchAtQuest(1);
    const auto reachEpilogue = [] {
        Quests().GoToQuestByIndex(1);
        SkipTo("bring");
        Quests().CurrentQuest()->MarkCompleted();
        Quests().ForceNextQuestNow();
    };
    const Text& label = Get<Text>(kChicken + "/~Label");
    const std::string firstLine = Translations::Of("quest_melon_epilogue_say1");
    reachEpilogue();
    Run(0.5);
    EXPECT_TRUE(IsPointedAt(kChicken));
    EXPECT_NE(label.GetText(), firstLine);
    StandBefore(kChicken, 2.3f);
    EXPECT_EQ(label.GetText(), firstLine);

    reachEpilogue();
    Run(2 * kLineSeconds + kBetweenLines - 0.2);
    EXPECT_EQ(Quests().GetCurrentQuestIndex(), 1);
    // Its last line has stood whole for a while before the next quest takes the bubble.
    EXPECT_EQ(label.GetText(), Translations::Of("quest_melon_epilogue_say2"));
    EXPECT_EQ(label.VisibleCount(), std::ssize(label.GetText()));
    Run(0.4);
    EXPECT_EQ(Quests().GetCurrentQuestIndex(), 2);
}

// What she asked for is not left up while her thanks wait for him: players read it as asked for
// again, and went on looking for the hat that they had given.
TEST_F(GiversTest, WhatTheChickenAskedForIsTakenDownWhileHerThanksWait) {
    LaunchAtQuest(5);
    Report(Type2::StartQuest, "OldChicken");
    SkipTo("bring");
    Run(2);
    const Text& label = Get<Text>(kChicken + "/~Label");
    const Object& panel = Get(kChicken).FindInChildren<QuestBubbleInteract>()->QuestPanel();
    ASSERT_TRUE(panel.IsActive());
    EXPECT_EQ(label.GetText(), Translations::Of("quest_hat_bring_say"));
    Quests().CurrentQuest()->MarkCompleted();
    Quests().ForceNextQuestNow();
    Run(0.5);
    EXPECT_FALSE(panel.IsActive());
    StandBefore(kChicken, 2.3f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(label.GetText(), Translations::Of("quest_hat_epilogue_say1"));
}

// A player stands and listens to her: each line is typed quicker than it is read, and stands whole
// long enough to finish it, and the two of them are over in a few seconds.
TEST_F(GiversTest, TheChickenIsHeardOutInAFewSecondsWithEachLineStandingWholeToBeRead) {
    LaunchAtQuest(1);
    Quests().GoToQuestByIndex(1);
    SkipTo("bring");
    Quests().CurrentQuest()->MarkCompleted();
    Quests().ForceNextQuestNow();
    Run(0.5);
    const Text& label = Get<Text>(kChicken + "/~Label");
    const auto isWhole = [&](const char* term) {
        return label.GetText() == Translations::Of(term) &&
               label.VisibleCount() == std::ssize(label.GetText());
    };
    StandBefore(kChicken, 2.3f);
    const double start = Time::Now();
    // The first, that the second follows, for two and a half seconds: players saw lines go before
    // they had read them.
    for (const auto [line, least] :
         {std::pair{"quest_melon_epilogue_say1", 2.5}, {"quest_melon_epilogue_say2", 1.0}}) {
        ASSERT_TRUE(RunUntil([&] { return isWhole(line); }, 2)) << line;
        const double whole = Time::Now();
        RunUntil([&] { return !isWhole(line); }, 4);
        EXPECT_GE(Time::Now() - whole, least) << line;
    }
    ASSERT_TRUE(RunUntil([] { return Quests().GetCurrentQuestIndex() == 2; }, 2));
    EXPECT_LT(Time::Now() - start, 7);
}

TEST_F(GiversTest, AThrowAtAVisitorLightsUpOneOfThem) {
    LaunchAtQuest(2);
    Run(5);
    SkipTo("throw");
    Run(0.5);
    int lit = 0;
    for (const Ref<VisitorBrain>& visitor : VisitorSpawner::Ins().GetActiveVisitors()) {
        for (const Ref<Outline>& outline : visitor->GetObject().FindAll<Outline>()) {
            lit += outline->IsEnabled();
        }
    }
    EXPECT_EQ(lit, 1);
}

TEST_F(GiversTest, ThePlazasFountainLightsUpWhileThePlazaIsWanted) {
    LaunchAtQuest(4);
    const Outline& fountain = Get<Outline>("Plaza/Scenery/Fountain");
    EXPECT_FALSE(fountain.IsEnabled());
    SkipTo("reach");
    Run(0.5);
    EXPECT_TRUE(fountain.IsEnabled());
}

TEST_F(GiversTest, TheChickenRoamsFromHerLastDeliveryOnAndKeepsHerKeepsakes) {
    LaunchAtQuest(20);
    const auto& chicken = Get<OldChickenController>();
    const Vec3 pen = chicken.Position();
    EXPECT_TRUE(Get("Givers/Keepsakes/Bottle").IsActive());
    EXPECT_FALSE(Get("Givers/Keepsakes/Helmet").IsActive());
    // The hat she wears, on her head wherever she goes.
    const Object& hat = Get("Givers/OldChicken/Model/~Head/Hat");
    EXPECT_TRUE(hat.IsActive());
    EXPECT_GT(hat.Position().y, 1);
    EXPECT_LT(Distance(Flat(hat.Position()), Flat(chicken.Position())), 0.5f);
    SkipTo("bring");
    StandBefore(kChicken, 2.3f);
    hero.Hold("items/food").ItemID = "Helmet";
    EXPECT_FALSE(chicken.IsOutside());
    Step();
    Click(Hud().GiveBtn());
    Run(0.5);
    EXPECT_TRUE(chicken.IsOutside());
    EXPECT_TRUE(Get("Givers/Keepsakes/Helmet").IsActive());

    Restart();
    LaunchAtQuest(21);
    frameSeconds = 0.1;
    EXPECT_TRUE(RunUntil([&] { return Distance(Get(kChicken).Position(), pen) > 3; }, 60));
}

using AnimalLookAtTest = GameTest;

TEST_F(AnimalLookAtTest, TheNeckTurnsToATargetInFrontAndLetsGoOfOneBehind) {
    Object& elephant = Spawn(R"(
        model: givers/elephant
        components:
          Animator: { graph: animators/givers/elephant }
          AnimalLookAt: { neckBones: [~Neck, ~Head], target: Target }
        children:
          Target: { position: [4, 1.8, 4] }
    )");
    const auto headYaw = [&] {
        return SignedAngle(kForward, Flat(elephant.FindObject("~Head")->Forward()), kUp);
    };
    Run(1.5);
    EXPECT_NEAR(headYaw(), 36, 8);
    elephant.FindObject("Target")->SetLocalPosition({4, 1.8f, -4});
    Run(1.5);
    EXPECT_NEAR(headYaw(), 0, 10);
}

TEST_F(GiversTest, TheCagedElephantsOfferIsInReachFromEverySideUpClose) {
    LaunchAtQuest(19);
    ASSERT_TRUE(AwaitOffer(kCaged));
    const Vec3 centre = Flat(Get(kCaged + "/Bubble/Claim").Position());
    for (int degrees = 0; degrees < 360; degrees += 45) {
        // Placed inside him, the hero is pushed out to as close as he can stand.
        const Vec3 away = Vec3(std::sin(Radians(degrees)), 0, std::cos(Radians(degrees)));
        hero.PlaceAt(centre + away * 1.2f, static_cast<float>(degrees) + 180);
        Step(2);
        EXPECT_TRUE(Get(kCaged + "/~Aimed").IsActive()) << "from " << degrees << " degrees";
    }
}

// Off the screen, to one side of him or behind him, a giver who calls him to take a mission on
// still calls: her bubble and its button stand together on her side of the view, and the button is
// tapped there. Players turned round and round at each mission's start to find the old chicken.
// Once she has been taken up on it, nothing of hers stands there.
TEST_F(GiversTest, AGiversCallOffTheScreenStandsOnHerSideOfTheViewAndIsTappedThere) {
    for (const float turn : {100.f, 180.f, -100.f}) {
        LaunchAtQuest(0);
        StandBefore(kChicken, 6);
        ASSERT_TRUE(AwaitOffer(kChicken));
        const Vec3 toHer = Flat(Get(kChicken).Position() - hero.Position());
        hero.FollowCamera().ResetToForward(FromEuler({0, turn, 0}) * toHer);
        Run(0.5);
        // A picture learns where it is on the screen when it is drawn.
        Graphics::Screenshot();
        const Vec3 her = Camera::Main()->WorldToScreenPoint(Get(kChicken).Position());
        ASSERT_TRUE(her.z <= 0 || her.x < 0 || her.x > Camera::Main()->PixelSize().x)
            << "turned " << turn;
        const std::optional<Rect> speech = DrawnAt(kChicken + "/Bubble/Speech");
        const std::optional<Rect> offer = DrawnAt(kChicken + "/~Offer");
        ASSERT_TRUE(speech && offer) << "turned " << turn;
        const float middle = Camera::Main()->PixelSize().x / 2;
        const bool onHerRight = Dot(toHer, Camera::Main()->GetObject().Right()) > 0;
        const Vec2 button = (offer->min + offer->max) * 0.5f;
        EXPECT_EQ(button.x > middle, onHerRight) << "turned " << turn;
        // Below the bubble, and across from some of it.
        EXPECT_LT(offer->min.y, speech->min.y) << "turned " << turn;
        EXPECT_TRUE(offer->min.x < speech->max.x && offer->max.x > speech->min.x)
            << "turned " << turn;
        Tap(button);
        EXPECT_EQ(StepName(), "fetch") << "turned " << turn;
        Run(0.5);
        Graphics::Screenshot();
        EXPECT_FALSE(DrawnAt(kChicken + "/Bubble/Speech")) << "turned " << turn;
        Restart();
    }
}

}  // namespace
