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
///     const Soak::Invariant kHenDown("hens", "is down", 30, Soak::Bound::State);
///     const Soak::Check kHens("hens", [](Soak& soak) {
///         for (ChickenBrain* hen : Scene::FindAll<ChickenBrain>()) {
///             soak.Limit(kHenDown, *hen, hen->IsRagdoll());
///         }
///     });
class Soak {
public:
    /// Drawn by `weight`, or dealt in turn with every other. It may take its time with `Wait`, and
    /// answers false if it found no victim.
    struct Prank {
        Prank(std::string name, int weight, std::function<bool(Soak&)> play);
    };
    /// `look` runs twice a second; `begin` once, for those that listen to an event.
    struct Check {
        Check(std::string name, std::function<void(Soak&)> look,
              std::function<void(Soak&)> begin = nullptr);
    };
    /// What an invariant's `seconds` bound, and so which subjects it has examined.
    enum class Bound {
        /// A fault, forgiven for that long on end as a limb may dip into the ground for a step:
        /// every subject that it was given.
        Fault,
        /// A state that must end within that time, as a knockout must: only the subjects seen in
        /// it, since the others prove nothing of its end.
        State,
    };
    /// One thing that must hold, named "check: otherwise". It counts the subjects that it examined:
    /// one that examines none in a run, or whose limit is as long as the run, proves nothing and is
    /// reported as `unexercised`.
    struct Invariant {
        Invariant(std::string_view check, std::string_view otherwise, double seconds = 0,
                  Bound bound = Bound::Fault);

        std::string name;
        std::string otherwise;
        double seconds;
        Bound bound;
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
    /// Closes what covers the park, as a player does: by its close button, or the back key.
    void BackOut();
    /// Stands by `target` with his paws empty, or F would use what he holds, and punches; then
    /// lets the game run a while. False without room.
    bool PunchAt(Vec3 target);
    /// Runs a random way by the keys.
    void RunAbout(double seconds);
    /// Swaps what he holds for a new copy of a random carryable item that passes `fits`. Whatever
    /// he has held is tidied away after a while.
    ItemBase* Produce(const std::function<bool(const ItemBase&)>& fits = nullptr);

    // For checks. Each violation is printed once for its subject; `detail` follows its name.
    /// Examines the subject.
    void Require(const Invariant& rule, const Component& subject, bool holds,
                 std::string_view detail = {});
    /// Of the park as a whole.
    void Require(const Invariant& rule, bool holds, std::string_view detail = {});
    /// A violation once `isFaulty` has been true for the rule's seconds on end.
    void Limit(const Invariant& rule, const Component& subject, bool isFaulty,
               std::string_view detail = {});
    /// Whether it is within `radius` of where it was when this last answered false for that
    /// radius: one who is both a person and an officer is measured by each rule on its own.
    bool IsLingering(const Component& subject, float radius);
    /// Whether no walkable ground lies below a point `tolerance` above it.
    static bool IsUnderTheGround(Vec3 position, float tolerance);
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

    struct Pile {
        Ref<Object> parent;
        int size = 0;
        /// When the park had filled, or when it first appeared after that.
        int baseline = -1;
    };

    void ListItemKinds();
    void PlayPrank();
    void Play(const std::string& name);
    void Look();
    void TidyUp();
    void CheckTimeRuns();
    void CheckPiles();
    void CountPiles(Object* parent, std::span<Object* const> children);
    void CheckGrowth();
    void Violate(const std::string& what);
    /// Says first where the subject stands.
    void Violate(const Component& subject, const std::string& what);
    void PrintExamined() const;
    std::vector<std::string> Unexercised() const;

    SoakOptions options;
    Ref<PlayerInteraction> hero;
    std::vector<Kind> kinds;
    /// With the time at which he took each.
    std::vector<std::pair<Rental<ItemBase>, double>> litter;
    int frames = 0;
    size_t pranksPlayed = 0;
    /// What is left of the deck of pranks, by name.
    std::vector<std::string> deck;
    double lastGameTime = 0;
    int looksWithoutTime = 0;
    std::map<std::pair<Lifetime, const Invariant*>, Spell> spells;
    std::map<std::pair<Lifetime, float>, Vec3> anchors;
    std::set<std::string> violations;
    std::map<std::string, int> tallies;
    std::map<const Invariant*, int> examined;
    /// The longest that each limit's fault has lasted.
    std::map<const Invariant*, double> longest;
    /// By parent (empty for the roots) and name.
    std::map<std::pair<Lifetime, std::string>, Pile> piles;
    /// Game time at which the visitors had first all come, and the park was full.
    std::optional<double> filledAt;
    /// The fewest live objects in each minute since then.
    std::vector<size_t> liveFloors;
};
