#pragma once

#include <map>
#include <set>

#include "engine/base/random.h"
#include "playtest/playtest.h"

class ItemBase;
class PlayerInteraction;

/// Plays random pranks all over the open park, and keeps checking that the park takes them. Unlike
/// the campaign's bot it may teleport the hero and call game code. A file adds its own with:
///
///     const Soak::Prank kScare("scare a hen", 2, [](Soak& soak) {
///         ChickenBrain* hen = soak.AnyInPark<ChickenBrain>();
///         if (!hen || !soak.StandBy(hen->Position())) return false;
///         soak.game.TapKey(Key::F);
///         return true;
///     });
///     const Soak::Check kHens("hens", [](Soak& soak) {
///         for (ChickenBrain* hen : Scene::FindAll<ChickenBrain>()) {
///             soak.Limit(*hen, "is down", hen->IsRagdoll(), 30);
///         }
///     });
class Soak {
public:
    /// Drawn by `weight`. It may take its time with `Wait`, and answers false if it found no
    /// victim.
    struct Prank {
        Prank(std::string name, int weight, std::function<bool(Soak&)> play);
    };
    /// `look` runs twice a second; `begin` once, for those that listen to an event.
    struct Check {
        Check(std::string name, std::function<void(Soak&)> look,
              std::function<void(Soak&)> begin = nullptr);
    };

    explicit Soak(const SoakOptions& options);
    int Run();

    // For pranks.
    /// Lets the game and the checks run.
    void Wait(double seconds);
    PlayerInteraction& Hero() const { return *hero; }
    /// A random active one within the hedge that passes `fits`; null if there is none.
    template <class T>
    T* AnyInPark(const std::function<bool(T&)>& fits = nullptr) const {
        std::vector<Ref<T>> all = Scene::FindAll<T>();
        std::erase_if(all,
                      [&](T* one) { return !IsInPark(one->Position()) || (fits && !fits(*one)); });
        return all.empty() ? nullptr : Random::Pick(all).Get();
    }
    /// Puts the hero on the ground about that far from `target`, facing it. False without room.
    bool StandBy(Vec3 target, float distance = 1.3f);
    /// Runs a random way by the keys.
    void RunAbout(double seconds);
    /// Swaps what he holds for a new copy of a random carryable item that passes `fits`. Whatever
    /// he has held is tidied away after a while.
    ItemBase* Produce(const std::function<bool(const ItemBase&)>& fits = nullptr);

    // For checks. Each violation is printed once for its subject.
    void Require(const Component& subject, std::string_view otherwise, bool holds);
    /// A violation once `holds` has been true for that many game seconds on end.
    void Limit(const Component& subject, std::string_view what, bool holds, double seconds);
    /// Whether it is within `radius` of where it was when this last answered false.
    bool IsLingering(const Component& subject, float radius);
    void Violate(const std::string& what);
    /// Counts something for the summary.
    void Tally(const std::string& what) { ++tallies[what]; }

    static bool IsInPark(Vec3 position);

    Harness game;

private:
    struct Kind {
        Asset<Template> source;
        /// Never activated.
        Ref<ItemBase> sample;
    };
    struct Spell {
        double began;
        double lastSeen;
    };

    void ListItemKinds();
    void PlayPrank();
    void Look();
    void TidyUp();
    void CheckTimeRuns();

    SoakOptions options;
    Ref<PlayerInteraction> hero;
    std::vector<Kind> kinds;
    /// With the time at which he took each.
    std::vector<std::pair<Rental<ItemBase>, double>> litter;
    int frames = 0;
    double lastGameTime = 0;
    int looksWithoutTime = 0;
    std::map<std::pair<Lifetime, std::string>, Spell> spells;
    std::map<Lifetime, Vec3> anchors;
    std::set<std::string> violations;
    std::map<std::string, int> tallies;
};
