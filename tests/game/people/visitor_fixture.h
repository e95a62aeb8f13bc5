/*
 * Sets up a small test park, a 30 by 30 lawn with one entrance, one viewpoint, one set of bars and
 * two exits, where visitors appear only when a test asks. OpenPark writes the assets, spawns the
 * spawner and begins recording departures, quest reports and sounds; Admit then brings in a
 * visitor and must come after it. The other helpers step the game until a visitor is in a given
 * state or has left.
 */
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"
#include "game/people/visitors/visitor_activity_states.h"
#include "game/people/visitors/visitor_reaction_states.h"
#include "game/people/visitors/visitor_spawner.h"
#include "support/game_test.h"
#include "support/hero.h"

/// Quilo at the middle of a lawn, and a spawner whose entrance is just in front of him.
class VisitorFixture : public GameTest {
protected:
    using Report = std::pair<QuestConditionType, std::string>;

    // These repeat the child positions in the spawner template below; a point moved in one place
    // has to be moved in the other.
    static constexpr Vec3 kEntrance{0, 0, 1.6f};
    static constexpr Vec3 kViewpoint{-6, 0, 2};
    static constexpr Vec3 kBars{2, 0, 2};
    static constexpr Vec3 kNearExit{0, 0, 12};
    static constexpr Vec3 kFarExit{13, 0, -13};

    /// Unless told otherwise the visitors idle for good, and come only when they are called.
    VisitorSpawner& OpenPark(std::string_view behaviour = "", std::string_view spawning = "") {
        // The crowd config extends this one, so a test's own text overrides single values and the
        // rest stays quiet. Both files must be written before the spawner is created.
        WriteAsset("data/test/quiet.yaml", "type: VisitorBehaviorConfig\nidleDuration: [900, 900]");
        WriteAsset("data/visitors/crowd.yaml",
                   fmt::format("{{ extends: test/quiet, {} }}", behaviour));
        WriteAsset("templates/test/spawner.yaml", R"(
static: true
layer: Ground
components:
  NavMeshSurface: { size: [30, 10, 30] }
  BoxCollider: { size: [30, 1, 30], center: [0, -0.5, 0] }
  VisitorSpawner:
    visitorPrefab: people/visitor
    autoSpawn: false
    maxActiveVisitors: 2
    spawnPoints: [Entrance]
    observePoints: [Viewpoint]
    interactPoints: [Bars]
    despawnPoints: [FarExit, NearExit]
children:
  Entrance: { position: [0, 0, 1.6], rotation: [0, 180, 0] }
  Viewpoint: { position: [-6, 0, 2], rotation: [0, 90, 0] }
  Bars: { position: [2, 0, 2], rotation: [0, 225, 0] }
  NearExit: { position: [0, 0, 12] }
  FarExit: { position: [13, 0, -13] }
)");
        // The overrides are merged into the VisitorSpawner component alone. Doubled braces are
        // fmt's escape for single ones in the YAML.
        VisitorSpawner& spawner =
            *Spawn(fmt::format(
                       "{{ extends: test/spawner, components: {{ VisitorSpawner: {{ {} }} }} }}",
                       spawning))
                 .Find<VisitorSpawner>();
        spawner.OnVisitorDespawned.Subscribe(
            spawner, [this](VisitorBrain& leaving) { departures.push_back(leaving.Position()); });
        QuestEvents::OnStepByTypeCompleted.Subscribe(
            spawner, [this](QuestConditionType type, std::string_view id) {
                reports.emplace_back(type, id);
            });
        AudioEvents::OnSFXPlayed.Subscribe(
            spawner, [this](std::string_view id, Vec3) { sounds.emplace_back(id); });
        Step();
        return spawner;
    }

    // The template allows two active visitors at once. The result is dereferenced unchecked, so a
    // test must not ask for more than the spawner will give.
    VisitorBrain& Admit() {
        VisitorBrain& visitor = *VisitorSpawner::Ins().SpawnVisitor();
        visitor.Body().SetPlayerReference(hero.Interaction());
        Step(2);
        return visitor;
    }

    template <class State>
    static bool IsIn(const VisitorBrain& visitor) {
        // A state derived from State matches too, and having no active state counts as false.
        return dynamic_cast<State*>(visitor.Fsm().ActiveState()) != nullptr;
    }
    template <class State>
    bool Reaches(const VisitorBrain& visitor, double seconds) {
        return RunUntil([&] { return IsIn<State>(visitor); }, seconds);
    }
    bool LeavesByAnExit(double seconds) {
        if (!RunUntil([this] { return !departures.empty(); }, seconds)) return false;
        // Empties the whole list but judges the first departure alone, so that a later call waits
        // for a new one instead of seeing an old one.
        const Vec3 at = std::exchange(departures, {}).front();
        return Distance(at, kNearExit) < 0.5f || Distance(at, kFarExit) < 0.5f;
    }

    Hero hero = Hero::OnALawn(*this);
    std::vector<Vec3> departures;
    std::vector<Report> reports;
    std::vector<std::string> sounds;
};
