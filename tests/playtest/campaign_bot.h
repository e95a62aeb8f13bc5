#pragma once

#include <functional>

#include "playtest/playtest.h"
#include "support/walker.h"

class Button;
class ItemBase;
class NPCBody;
class QuestInstance;
class QuestStepSO;
class UIGamePlay;

/// Plays the quests as a player does. It may read the park to decide, but it acts only through
/// fingers on the screen and the keys that the HUD turns into fingers: it never moves anything
/// itself, raises a quest signal or calls the game. It knows no route: each step's flags and
/// target say what to do, and the navigation mesh says which way to walk.
class Bot {
public:
    enum class Victims { Anyone, Visitors, Guards };

    Bot(Harness& game, bool watchesAds);

    /// One decision and what follows from it, which takes a frame or more. Answers what it is
    /// doing, for when it is stuck.
    std::string Play();
    /// After a relaunch every finger has gone with the old run.
    void Forget();

    /// Consent forms that it has answered.
    int ConsentForms() const { return consentForms; }
    /// App-open ads that it has closed: the one kind of ad that comes over the loading bar.
    int AppOpenAds() const { return appOpenAds; }

    /// `watcher` is called after each frame that the bot plays; it watches, and changes nothing.
    void AfterEachFrame(std::function<void()> watcher) { walker.afterFrame = std::move(watcher); }

private:
    /// Chooses the verb that serves the step, from its flags and target.
    std::string Act(const QuestInstance& quest, const QuestStepSO& step);

    // Screens. Each presses a button of its screen if it can, and answers whether it did.
    bool HandleAd();
    /// Answers the consent form if it is up and a finger can get to it.
    bool AnswerConsent();
    std::string WaitOnTheLoadingBar();
    bool HandleRewardPopup();
    bool HandleQuestScreen();
    bool HandleSmallScreens();
    bool AnyScreenUp() const;
    void DoTutorial();
    /// The visible button of that name under the screen, if a finger could press it.
    Button* Pressable(const Object& screen, std::string_view name) const;
    /// The claim that this player makes: free, after an ad, or else the skip.
    bool Claim(const Object& screen);

    // The hands besides the walker's: the look pad and taps on the screen, each of which posts
    // its finger's moves and then runs the walker's frame; and the walker's walks, with what the
    // bot minds on the way.
    void Look(Vec2 pixels);
    void LiftLook();
    void Tap(Vec2 pixel);
    void Click(const Button& button);
    /// False if it could not get there, or the step changed on the way.
    bool WalkTo(Vec3 goal, float within, double patience = 40);
    /// Turns the view until `viewer` points at `point`.
    bool Aim(const Object& viewer, Vec3 point, int frames = 40, float tolerance = 1.5f);
    /// Turns the camera and Quilo with it round to the point, and tilts his gaze to it.
    void Face(Vec3 point);
    /// Comes nearer to `at` by stages, facing a point `height` above it, until `ready`.
    bool ApproachUntil(Vec3 at, float height, const std::function<bool()>& ready);
    /// Follows someone who may be walking away, and passes over one who gets away.
    bool Chase(const Ref<Component>& target, float within, double patience);

    // What it senses: the hero, the step, the people and items about, and whom it failed.
    static UIGamePlay& Hud();
    /// Whether it is up and a finger on its middle would get to it.
    static bool Shown(const Component& component);
    Vec3 Hero() const;
    ItemBase* Held() const;
    bool StepChanged() const;
    static bool Matches(const ItemBase& item, std::string_view id);
    ItemBase* NearestItem(std::string_view id) const;
    NPCBody* NearestVictim(Victims victims) const;
    Component* NearestChicken() const;
    /// Whether he could walk to within `within` of it.
    bool Reachable(Vec3 place, float within) const;
    /// Whether a ray from the middle of the screen meets that person first.
    bool ScreenMiddleIsOn(const NPCBody& body) const;
    Object* GiverBubble(std::string_view giver) const;
    /// The hand's icon hovers over someone who would take what Quilo holds.
    bool OffersToGive() const;
    /// Where the guidance's outline is, if it is on something.
    std::optional<Vec3> Guided() const;
    /// Whether a chase or a walk to it failed a short while ago.
    bool IsPassedOver(const Component& someone) const;
    void PassOver(Component& unreached);

    // Verbs on items, places and games.
    /// Frees the hand of anything but `keep`.
    void EmptyHandUnless(std::string_view keep);
    std::string Fetch(std::string_view id);
    std::string Take(ItemBase& item, std::string_view name);
    /// Presses it in place.
    std::string Use(ItemBase& item, std::string_view name);
    std::string UseInPlace(std::string_view id);
    std::string ThrowAtBoard(std::string_view board);
    std::string Bowl();
    std::string ShootBalloons();
    std::string FillBottle(std::string_view id);
    /// Runs the water if it does not run, and steps into it.
    std::string Wash(std::string_view tapButton);
    /// Walks until within `within` of the middle of a volume that counts on entry.
    std::string Enter(Vec3 place, std::string_view what, float within);

    // Verbs on people and the givers.
    std::string Accept(std::string_view giver);
    std::string Report();
    std::string Deliver(const QuestInstance& quest, std::string_view id);
    std::string ThrowAtSomebody(std::string_view id, Victims victims);
    /// With `tool` empty, bare-pawed.
    std::string Strike(std::string_view tool, Victims victims, bool jumping);
    std::string Punch(std::string_view id);
    /// Hands, feeds or puts it on a visitor, by whichever slot takes it.
    std::string GiveToVisitor(std::string_view id, bool intoOpenHand);
    /// Waits where a visitor is about to come up, holding what he would give.
    std::string AwaitOpenHand();
    /// Presses the give button once it offers the held item to somebody.
    std::string PressGive(std::string_view id);
    std::string Photograph(std::string_view id);
    std::string Steal(std::string_view id);
    /// With `id` empty, with whatever spray is held, or else the cream.
    std::string Spray(std::string_view id);
    std::string PlayEpilogue();

    Harness& game;
    bool watchesAds;
    Walker walker;
    const QuestStepSO* step = nullptr;
    const QuestInstance* quest = nullptr;
    /// Whether `quest` was completed when the bot chose what to do.
    bool completed = false;

    /// Whether something stood between the gun and the one it was aimed at, the last time.
    bool aimBlocked = false;
    static constexpr double kPassOverSeconds = 30;
    /// Whom or what it could not reach, and until when they are passed over.
    std::vector<std::pair<Ref<Component>, double>> passedOver;
    int consentForms = 0;
    int appOpenAds = 0;
};
