#include "playtest/soak.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/scene/pool.h"
#include "engine/ui/widget.h"
#include "game/core/ui_manager.h"
#include "game/items/item_base.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/player_interaction.h"
#include "game/screens/ui_fade_screen.h"
#include "support/carryables.h"
#include "support/hero.h"

namespace {

constexpr int kFramesPerLook = 30;
constexpr double kLitterSeconds = 20;

struct WeightedPrank {
    int weight;
    std::function<bool(Soak&)> play;
};
struct Watch {
    std::function<void(Soak&)> look, begin;
};

// By name, so that a seed's run does not depend on the order of linking.
std::map<std::string, WeightedPrank>& Pranks() {
    static std::map<std::string, WeightedPrank> pranks;
    return pranks;
}
std::map<std::string, Watch>& Checks() {
    static std::map<std::string, Watch> checks;
    return checks;
}
std::vector<const Soak::Invariant*>& Invariants() {
    static std::vector<const Soak::Invariant*> invariants;
    return invariants;
}

size_t CountActive(std::span<Object* const> objects) {
    size_t count = 0;
    for (const Object* object : objects) {
        if (object->IsActive()) count += 1 + CountActive(object->Children());
    }
    return count;
}

Vec2 RandomPixel() {
    return Vec2(Display::Size()) * Vec2{Random::Value(), Random::Value()};
}

const Soak::Prank kTouch("touch the screen", 3, [](Soak& soak) {
    for (int touches = Random::Range(1, 6); touches > 0; --touches) {
        const Vec2 from = RandomPixel();
        soak.game.Drag(from, Random::Chance(0.5f) ? from : RandomPixel(), Random::Range(1, 20));
    }
    soak.BackOut();
    return true;
});

const Soak::Prank kRun("run about", 2, [](Soak& soak) {
    soak.RunAbout(Random::Range(1.0f, 4.0f));
    return true;
});

const Soak::Invariant kHeroNowhere("hero", "is nowhere");
const Soak::Invariant kHeroUnder("hero", "is under the ground", 3);
/// Every prank moves him, and a knockout lasts seconds.
const Soak::Invariant kHeroStill("hero", "stands still", 60, Soak::Bound::State);

const Soak::Check kHero("hero", [](Soak& soak) {
    const PlayerInteraction& hero = soak.Hero();
    const Vec3 feet = hero.Position();
    soak.Require(kHeroNowhere, hero, IsFinite(feet));
    soak.Limit(kHeroUnder, hero, Soak::IsUnderTheGround(feet, 0.3f));
    soak.Limit(kHeroStill, hero, soak.IsLingering(hero, 0.2f));
});

const Soak::Invariant kItemNowhere("items", "is nowhere");
const Soak::Invariant kItemUnder("items", "is under the ground", 10);

const Soak::Check kItems("items", [](Soak& soak) {
    for (const ItemBase* item : Scene::FindAll<ItemBase>()) {
        soak.Require(kItemNowhere, *item, IsFinite(item->Position()));
        soak.Limit(kItemUnder, *item, Soak::IsUnderTheGround(item->Position(), 0.25f));
    }
});

}  // namespace

Soak::Prank::Prank(std::string name, int weight, std::function<bool(Soak&)> play) {
    Pranks()[std::move(name)] = {weight, std::move(play)};
}

Soak::Check::Check(std::string name, std::function<void(Soak&)> look,
                   std::function<void(Soak&)> begin) {
    Checks()[std::move(name)] = {std::move(look), std::move(begin)};
}

Soak::Invariant::Invariant(std::string_view check, std::string_view otherwise, double seconds,
                           Bound bound)
    : name(fmt::format("{}: {}", check, otherwise)),
      otherwise(otherwise),
      seconds(seconds),
      bound(bound) {
    Invariants().push_back(this);
}

Soak::Soak(const SoakOptions& options) : game({.seed = options.seed}), options(options) {
    game.LaunchAtQuest(kOpenParkQuest);
    hero = game.Get<PlayerInteraction>();
    ListItemKinds();
    PlayerInteraction::OnItemPickedUp.Subscribe(
        hero, [this](ItemBase& item) { litter.emplace_back(item, Time::Now()); });
    for (const auto& [name, check] : Checks()) {
        if (check.begin) check.begin(*this);
    }
}

void Soak::ListItemKinds() {
    Object& shelf = Scene::Create("Samples");
    for (const std::string& path : CarryableTemplates()) {
        const Asset<Template> source = Assets::Load<Template>(path);
        kinds.push_back({source, source->InstantiateInactive(&shelf).Find<ItemBase>()});
    }
}

int Soak::Run() {
    const double end = Time::Now() + options.minutes * 60;
    // Game time may be stopped for good, which is a violation of its own.
    const double mostFrames = 2 * options.minutes * 60 / game.frameSeconds;
    while (Time::Now() < end && frames < mostFrames) {
        PlayPrank();
        Wait(Random::Range(0.5f, 3.0f));
    }

    CheckGrowth();
    for (const auto& [what, count] : tallies) fmt::print("{:7} {}\n", count, what);
    PrintExamined();
    const std::vector<std::string> unexercised = Unexercised();
    Report report;
    if (!violations.empty()) report.Fail("the park did not take it");
    if (!unexercised.empty()) report.Fail("some checks examined nothing");
    report.Add("violations", violations.size());
    report.Add("unexercised", unexercised);
    report.Add("liveObjects", CountActive(Scene::Roots()));
    report.Add("hash", WorldHash());
    return report.Finish(game);
}

void Soak::PlayPrank() {
    // Nothing that he does lands while he is out cold and the screen is black.
    for (int waits = 0; waits < 40 && UIManager::Ins().IsOpened<UIFadeScreen>(); ++waits) Wait(0.2);
    BackOut();
    // The first round of pranks, and every other one after it, comes from a deck that holds each
    // once, so that even a short soak plays the lightest; the others are drawn by weight.
    const bool fromDeck = pranksPlayed < Pranks().size() || pranksPlayed % 2 == 1;
    ++pranksPlayed;
    if (fromDeck) {
        if (deck.empty()) {
            for (const auto& [name, prank] : Pranks()) deck.push_back(name);
            Random::Shuffle(deck);
        }
        const std::string name = deck.back();
        deck.pop_back();
        return Play(name);
    }
    int total = 0;
    for (const auto& [name, prank] : Pranks()) total += prank.weight;
    int roll = Random::Range(0, total);
    for (const auto& [name, prank] : Pranks()) {
        if ((roll -= prank.weight) < 0) return Play(name);
    }
}

void Soak::BackOut() {
    // The quest screen, the missions panel, a reward and an offer leave the game running, and would
    // cover the buttons that the pranks press; where the game stands still, the back key is what a
    // player tries.
    constexpr std::array kWaysOut{"Close", "FreeClaim", "Skip", "Resume"};
    for (int presses = 0; presses < 4; ++presses) {
        const Widget* close = nullptr;
        for (const Widget* widget : Scene::FindAll<Widget>()) {
            if (std::ranges::count(kWaysOut, widget->GetObject().Name()) > 0 &&
                Harness::CanTouch(*widget)) {
                close = widget;
                break;
            }
        }
        if (close) {
            game.Click(*close);
        } else if (Time::Scale() == 0) {
            game.TapKey(Key::Escape);
        } else {
            return;
        }
        Wait(1);
    }
}

void Soak::Play(const std::string& name) {
    if (Pranks().at(name).play(*this)) Tally("played: " + name);
}

void Soak::Wait(double seconds) {
    for (; seconds > 0; seconds -= game.frameSeconds) {
        game.Step();
        if (++frames % kFramesPerLook == 0) Look();
    }
}

void Soak::Look() {
    TidyUp();
    CheckTimeRuns();
    CheckPiles();
    CheckGrowth();
    for (const auto& [name, check] : Checks()) {
        if (check.look) check.look(*this);
    }
    // Whoever was not looked at has gone, and starts afresh if the pool lends them out again.
    std::erase_if(spells, [](const auto& spell) { return spell.second.lastSeen < Time::Now(); });
}

void Soak::TidyUp() {
    std::erase_if(litter, [this](const auto& entry) {
        const auto& [item, since] = entry;
        if (!item || item->IsEquipped()) return true;
        if (item == hero->CurrentItem() || Time::Now() - since < kLitterSeconds) return false;
        Pool::Return(item->GetObject());
        return true;
    });
}

void Soak::CheckTimeRuns() {
    static const Invariant kTime("time", "has stopped");
    constexpr int kLongestPause = 120;
    const bool hasRun = std::exchange(lastGameTime, Time::Now()) < Time::Now();
    looksWithoutTime = hasRun ? 0 : looksWithoutTime + 1;
    Require(kTime, looksWithoutTime <= kLongestPause);
}

/// What is rented and never given back, or made and never destroyed, shows as ever more children
/// of one name under one parent, or as ever more roots.
void Soak::CheckPiles() {
    static const Invariant kGrows("piles", "piles up");
    // Pools keep what they have lent at its most, and that may still rise now and then: by nine
    // eggs at most in twenty minutes of play.
    constexpr int kSlack = 20;

    for (auto& [key, pile] : piles) pile.size = 0;
    CountPiles({}, Scene::Roots());
    std::erase_if(piles, [](const auto& entry) { return entry.second.size == 0; });
    if (!filledAt) {
        const VisitorSpawner& spawner = VisitorSpawner::Ins();
        if (spawner.GetActiveVisitorCount() < spawner.MaxActiveVisitors()) return;
        filledAt = Time::Now();
    }
    for (auto& [key, pile] : piles) {
        if (pile.baseline < 0) pile.baseline = pile.size;
        const int most = pile.baseline + std::max(kSlack, pile.baseline);
        const std::string where = pile.parent ? pile.parent->Path() : "the roots";
        // Once for each pile, however far it goes on growing.
        Require(
            kGrows, pile.size <= most,
            fmt::format("{} among {}, over {} from {}", key.second, where, most, pile.baseline));
    }
}

void Soak::CountPiles(Object* parent, std::span<Object* const> children) {
    for (Object* child : children) {
        Pile& pile = piles[{parent ? parent->GetLifetime() : Lifetime{}, child->Name()}];
        pile.parent = parent;
        ++pile.size;
        CountPiles(child, child->Children());
    }
}

/// Once the park has filled, the count of what is live should go up and down about a level.
void Soak::CheckGrowth() {
    static const Invariant kGrowth("live objects", "keep growing");
    constexpr double kMinute = 60;
    if (!filledAt) return;
    const size_t live = CountActive(Scene::Roots());
    const auto minute = static_cast<size_t>((Time::Now() - *filledAt) / kMinute);
    if (minute >= liveFloors.size()) liveFloors.resize(minute + 1, live);
    liveFloors[minute] = std::min(liveFloors[minute], live);
    if (liveFloors.size() < 3) return;
    // The floor of the minute under way may yet fall.
    const size_t first = liveFloors.front(), last = liveFloors[liveFloors.size() - 2];
    Require(kGrowth, last <= first + first / 10, fmt::format("from {} to {}", first, last));
}

bool Soak::IsInPark(Vec3 position) {
    // The inner faces of the walls round the hedge.
    constexpr float kHalfWidth = 42.2f, kSouth = -38.2f, kNorth = 42.2f;
    return std::abs(position.x) < kHalfWidth && position.z > kSouth && position.z < kNorth;
}

bool Soak::StandBy(Vec3 target, float distance) {
    // Beside a wall or a pen, most sides have no ground to stand on.
    constexpr int kSides = 4;
    std::optional<Vec3> ground;
    for (int tries = 0; tries < kSides && !(ground && IsInPark(*ground)); ++tries) {
        const Vec3 side = AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kForward;
        ground = Navigation::SamplePosition(Flat(target) + side * distance, 1);
    }
    if (!ground || !IsInPark(*ground)) return false;
    const Vec3 facing = Flat(target - *ground);
    hero->Find<CharacterMotor>()->Teleport(*ground, LookRotation(facing));
    // He faces where the camera looks, so the camera is turned too.
    if (auto* camera = Scene::FindFirst<JXWCharacterCamera>()) camera->ResetToForward(facing);
    game.Step(2);
    return true;
}

bool Soak::PunchAt(Vec3 target) {
    if (!StandBy(target)) return false;
    hero->OnDropButton();
    // A punch goes toward where he looks, so the view is put on the target, as a player puts it.
    ::Hero(game).AimAt(target + kUp * 0.5f);
    game.TapKey(Key::F);
    Wait(Random::Range(1.0f, 6.0f));
    return true;
}

void Soak::RunAbout(double seconds) {
    constexpr Key kWays[] = {Key::W, Key::A, Key::S, Key::D};
    const Key way = Random::Pick(kWays);
    game.SetKey(way, true);
    Wait(seconds / 2);
    if (Random::Chance(0.3f)) game.TapKey(Key::Space);
    Wait(seconds / 2);
    game.SetKey(way, false);
}

ItemBase* Soak::Produce(const std::function<bool(const ItemBase&)>& fits) {
    std::vector<Kind> fitting = kinds;
    if (fits) std::erase_if(fitting, [&](const Kind& kind) { return !fits(*kind.sample); });
    if (fitting.empty()) return nullptr;

    hero->OnDropButton();
    Object& copy = Pool::Rent(*Random::Pick(fitting).source, hero->Position() + kUp, kNoRotation);
    hero->PickupItem(copy.Find<ItemBase>());
    return hero->CurrentItem();
}

void Soak::Require(const Invariant& rule, const Component& subject, bool holds,
                   std::string_view detail) {
    ++examined[&rule];
    if (holds) return;
    Violate(subject, fmt::format("{} {}{}", subject.GetObject().Path(), rule.otherwise, detail));
}

void Soak::Require(const Invariant& rule, bool holds, std::string_view detail) {
    ++examined[&rule];
    if (!holds) Violate(fmt::format("{}{}{}", rule.name, detail.empty() ? "" : ", ", detail));
}

void Soak::Limit(const Invariant& rule, const Component& subject, bool isFaulty,
                 std::string_view detail) {
    if (rule.bound == Bound::Fault || isFaulty) ++examined[&rule];
    if (!isFaulty) return;
    const double now = Time::Now();
    Spell& spell =
        spells.try_emplace({subject.GetLifetime(), &rule}, Spell{now, now}).first->second;
    spell.lastSeen = now;
    double& most = longest[&rule];
    most = std::max(most, now - spell.began);
    if (now - spell.began <= rule.seconds) return;
    Violate(subject, fmt::format("{} {} for over {} s{}", subject.GetObject().Path(),
                                 rule.otherwise, rule.seconds, detail));
}

bool Soak::IsLingering(const Component& subject, float radius) {
    Vec3& anchor = anchors.try_emplace({subject.GetLifetime(), radius}, kInfinity).first->second;
    if (Distance(anchor, subject.Position()) <= radius) return true;
    anchor = subject.Position();
    return false;
}

bool Soak::IsUnderTheGround(Vec3 position, float tolerance) {
    static const LayerMask kFooting = LayerMask::Named({"Default", "Ground", "Climbable"});
    constexpr float kDeepest = 1000;
    // A ray skips what it starts in, so from inside the ground it finds nothing below.
    const Ray down{position + kUp * tolerance, -kUp};
    return !Physics::Raycast(down, kDeepest, kFooting, Triggers::Ignore);
}

void Soak::Violate(const std::string& what) {
    if (violations.insert(what).second) fmt::print("{:.1f} s: {}\n", Time::Now(), what);
}

void Soak::Violate(const Component& subject, const std::string& what) {
    const Vec3 at = subject.Position();
    if (!violations.contains(what)) fmt::print("at ({:.1f}, {:.1f}, {:.1f}), ", at.x, at.y, at.z);
    Violate(what);
}

void Soak::PrintExamined() const {
    for (const Invariant* rule : Invariants()) {
        const auto count = examined.find(rule);
        const auto most = longest.find(rule);
        fmt::print("{:7} examined by {}", count == examined.end() ? 0 : count->second, rule->name);
        if (most != longest.end())
            fmt::print(", at most {:.1f} of {} s", most->second, rule->seconds);
        fmt::print("\n");
    }
}

std::vector<std::string> Soak::Unexercised() const {
    const double length = options.minutes * 60;
    std::vector<std::string> names;
    for (const Invariant* rule : Invariants()) {
        if (!examined.contains(rule) || rule->seconds >= length) names.push_back(rule->name);
    }
    return names;
}

int RunSoak(const SoakOptions& options) {
    return Soak(options).Run();
}
