/*
 * Spawns a person with a brain that tests can steer and read, and sets up the lawn they stand on.
 * SpawnPerson builds the object from a template and adds the brain afterwards. Tests then set the
 * brain's public fields to choose its answers and read asked for what was requested of it. The
 * fixture's members are built in the order they are declared, so the lawn has to come before the
 * body, and the body before the brain that is looked up on it.
 */
#pragma once

#include <fmt/format.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/ragdoll.h"
#include "game/npc/npc_brain.h"
#include "support/game_test.h"

/// Has no routine, and writes down what it is asked to do.
class NotingBrain final : public NPCBrain {
public:
    // Hands out the address of the public field, so a test can change the settings at any point
    // without replacing the brain.
    const INPCConfig* BaseConfig() const override { return &config; }
    // Must clear the same layer that OnTriggerKnockout fills, or the person would stay knocked
    // out.
    void HealKnockout() override { fsm.ExitLayer(StateLayer::Interrupt); }
    void OnBurn() override { asked.push_back("burn"); }
    void SuspendForReaction() override { asked.push_back("suspend"); }
    void ResumeFromReaction() override { asked.push_back("resume"); }
    void LeaveAfterPain() override { asked.push_back("leave after pain"); }
    void LeaveAfterPoop() override { asked.push_back("leave after poop"); }
    std::span<const Ref<Object>> ExitPoints() const override { return exits; }
    bool IsTakingItem() const override { return holdsOutHand; }
    void GoEating(ItemBase&) override { asked.push_back("eat"); }

    NPCBrainConfig config;
    std::vector<Ref<Object>> exits;
    bool holdsOutHand = false;
    std::vector<std::string> asked;

private:
    void InitializeFSM() override {}
    void OnTriggerKnockout() override {
        asked.push_back("knockout");
        // A state that does nothing is enough to keep the Interrupt layer occupied for as long as
        // the knockout lasts.
        fsm.ChangeState(std::make_shared<INPCState>(), StateLayer::Interrupt);
    }
    void OnTriggerHitReaction() override { asked.push_back("flinch"); }
};

inline NPCBody& SpawnPerson(Harness& game, Vec3 at) {
    // Braces that belong to the template are doubled, because the formatter reads a single pair as
    // a placeholder. The three single pairs take the coordinates.
    Object& root = game.Spawn(fmt::format(R"(
extends: people/single_skin_base
position: [{}, {}, {}]
children:
  Character: {{ components: {{ NavMeshAgent: {{ areaMask: all }} }} }}
  ~Skin: {{ components: {{ SkinnedMeshRenderer: {{ model: people/tourist }} }} }}
  ~Fresnel: {{ components: {{ SkinnedMeshRenderer: {{ model: people/tourist }} }} }}
)",
                                          at.x, at.y, at.z));
    NPCBody& spawned = *root.FindInChildren<NPCBody>();
    spawned.GetObject().Add<NotingBrain>();
    return spawned;
}

/// One person, at the middle of a lawn that can be walked on.
class PersonFixture : public GameTest {
protected:
    NPCBody& SpawnPerson(Vec3 at) { return ::SpawnPerson(*this, at); }

    // Steps a few frames after the blow so that the fall has begun by the time the caller looks.
    void Punch() {
        body.PuppetMaster().Muscles()[1]->Hit(30, kForward * 15.0f, body.Position() + kUp * 1.3f);
        Step(3);
    }

    Object& audio = Spawn("components: { AudioManager: { audioDatabase: audio/database } }");
    /// A wall from side to side at z = 8 has one gap, which is crossed as the cage's bars are.
    Object& lawn = Spawn(R"(
static: true
layer: Ground
components:
  NavMeshSurface: { size: [30, 10, 30] }
  BoxCollider: { size: [30, 1, 30], center: [0, -0.5, 0] }
children:
  Wall:
    position: [0, 0, 8]
    components:
      BoxCollider: { size: [30, 6, 0.3] }
      NavMeshLink: { area: CageLink, startPoint: [0, 0, 1.1], endPoint: [0, 0, -1.1] }
      NavMeshLinkLock:
)");
    NPCBody& body = SpawnPerson(kZero);
    NotingBrain& brain = *body.Find<NotingBrain>();
};
