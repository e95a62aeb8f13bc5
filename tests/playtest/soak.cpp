#include "playtest/soak.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/character_motor.h"
#include "engine/platform/display.h"
#include "engine/scene/pool.h"
#include "game/items/item_base.h"
#include "game/player/player_interaction.h"
#include "support/carryables.h"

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
    // Backs out of whatever that has opened.
    for (int presses = 0; presses < 3 && Time::Scale() == 0; ++presses) {
        soak.game.TapKey(Key::Escape);
        soak.Wait(1);
    }
    return true;
});

const Soak::Prank kRun("run about", 2, [](Soak& soak) {
    soak.RunAbout(Random::Range(1.0f, 4.0f));
    return true;
});

const Soak::Check kHero("hero", [](Soak& soak) {
    const Vec3 position = soak.Hero().Position();
    soak.Require(soak.Hero(), "has left the world", IsFinite(position) && position.y > -1);
});

const Soak::Check kItems("items", [](Soak& soak) {
    for (const ItemBase* item : Scene::FindAll<ItemBase>()) {
        soak.Require(*item, "is nowhere", IsFinite(item->Position()));
        soak.Limit(*item, "is under the ground", item->Position().y < -1, 10);
    }
});

/// What is rented and never given back shows as ever more roots of one name.
const Soak::Check kPiles("piles", [](Soak& soak) {
    constexpr int kMostCopies = 80;
    std::map<std::string_view, int> copies;
    for (const Object* root : Scene::Roots()) {
        if (++copies[root->Name()] > kMostCopies) soak.Violate(root->Name() + " piles up");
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
        Wait(Random::Range(0.5f, 5.0f));
    }

    for (const auto& [what, count] : tallies) fmt::print("{:7} {}\n", count, what);
    Report report;
    if (!violations.empty()) report.Fail("the park did not take it");
    report.Add("violations", violations.size());
    report.Add("liveObjects", CountActive(Scene::Roots()));
    report.Add("hash", WorldHash());
    return report.Finish(game);
}

void Soak::PlayPrank() {
    int total = 0;
    for (const auto& [name, prank] : Pranks()) total += prank.weight;
    int roll = Random::Range(0, total);
    for (const auto& [name, prank] : Pranks()) {
        if ((roll -= prank.weight) >= 0) continue;
        if (prank.play(*this)) Tally("played: " + name);
        return;
    }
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
    constexpr int kLongestPause = 120;
    const bool hasRun = std::exchange(lastGameTime, Time::Now()) < Time::Now();
    looksWithoutTime = hasRun ? 0 : looksWithoutTime + 1;
    if (looksWithoutTime > kLongestPause) Violate("time has stopped");
}

bool Soak::IsInPark(Vec3 position) {
    // The inner faces of the walls round the hedge.
    constexpr float kHalfWidth = 42.2f, kSouth = -38.2f, kNorth = 42.2f;
    return std::abs(position.x) < kHalfWidth && position.z > kSouth && position.z < kNorth;
}

bool Soak::StandBy(Vec3 target, float distance) {
    const Vec3 side = AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kForward;
    const std::optional<Vec3> ground =
        Navigation::SamplePosition(Flat(target) + side * distance, 1);
    if (!ground || !IsInPark(*ground)) return false;
    hero->Find<CharacterMotor>()->Teleport(*ground, LookRotation(Flat(target - *ground)));
    game.Step(2);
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

void Soak::Require(const Component& subject, std::string_view otherwise, bool holds) {
    if (holds) return;
    const Vec3 at = subject.Position();
    const std::string what = fmt::format("{} {}", subject.GetObject().Path(), otherwise);
    if (!violations.contains(what)) fmt::print("at ({:.1f}, {:.1f}, {:.1f}), ", at.x, at.y, at.z);
    Violate(what);
}

void Soak::Limit(const Component& subject, std::string_view what, bool holds, double seconds) {
    if (!holds) return;
    const double now = Time::Now();
    Spell& spell = spells.try_emplace({subject.GetLifetime(), std::string(what)}, Spell{now, now})
                       .first->second;
    spell.lastSeen = now;
    Require(subject, fmt::format("{} for over {} s", what, seconds), now - spell.began <= seconds);
}

bool Soak::IsLingering(const Component& subject, float radius) {
    Vec3& anchor = anchors.try_emplace(subject.GetLifetime(), kInfinity).first->second;
    if (Distance(anchor, subject.Position()) <= radius) return true;
    anchor = subject.Position();
    return false;
}

void Soak::Violate(const std::string& what) {
    if (violations.insert(what).second) fmt::print("{:.1f} s: {}\n", Time::Now(), what);
}

int RunSoak(const SoakOptions& options) {
    return Soak(options).Run();
}
