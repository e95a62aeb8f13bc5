#pragma once

#include "game/npc/npc_brain.h"
#include "game/people/visitors/visitor_behavior_config.h"

class VisitorSpawner;
class VisitorVoiceController;

enum class DespawnReason { Normal, AfterCrying };

/// The places of the park that a visitor knows. Each is faced along its own forward.
struct VisitorPoints {
    using List = std::vector<Ref<Object>>;

    void Describe(Fields& fields);

    List observePoints;
    /// Where visitors tease the animals and meet the player.
    List interactPoints;
    List despawnPoints;
    // Nobody goes to these: the way into the cage is a link of the navigation mesh.
    List cageEntryPoints;
    List cageExitPoints;
    Ref<Object> toiletPoint;
    Ref<Object> ropePoint;
};

/// The mind of a park visitor. The day's routine runs on `Activity`; flinches, flights and all that
/// follows a knockout on `Reactive`; the knockout itself and burning on `Interrupt`.
class VisitorBrain final : public NPCBrain, public IBurnable {
public:
    void Describe(Fields& fields) override;

    /// May be null.
    const VisitorBehaviorConfig* BehaviorConfig() const { return behaviorConfig; }
    const INPCConfig* BaseConfig() const override { return behaviorConfig; }
    /// Its own, or else the built-in one.
    const VisitorBehaviorConfig& Config() const;
    const VisitorPoints& Points() const { return points; }
    void SetPoints(const VisitorPoints& known) { points = known; }
    /// May be null.
    VisitorVoiceController* Voice() const { return voice; }

    /// Tells one visit from the next of the same pooled visitor. Counts from 1.
    int SpawnId() const { return spawnId; }
    void OnVisitorSpawned(VisitorSpawner& spawnerRef);
    /// Where every way out of the park ends. A visitor without a spawner is destroyed.
    void RequestDespawn();
    void OnBeforeDespawn();

    /// Gives up the point that it holds for a free one of these; null if there is none.
    Object* ReserveFrom(std::span<const Ref<Object>> candidates);
    void ReleaseReservedPoint();
    Object* ReservedPoint() const { return _reservedPoint; }

    void GoIdle();
    void GoObserve();
    void GoObserveAction(Object* point);
    void GoInteract();
    void GoRequesting();
    void GoAnnoy(Object* target);
    void GoPlayerGive();
    void GoEating(ItemBase& item) override;
    void GoPuke();
    void GoHappy();
    void GoDespawn(DespawnReason reason);
    /// Lets the ragdoll rise, and leaves the knockout or the fire behind.
    void GoStandup(bool skipPostFight);
    void GoPostFight();
    void GoLiesCries();
    void GoRunDespawn();
    /// Not while knocked out or on fire.
    void GoPanic();

    /// A knockout that the police do not hear of.
    void OnHitByAnimal();
    void HealKnockout() override;
    bool CanBurn() const override { return NPCBrain::CanBurn(); }
    void OnBurn() override;
    bool IsKnockedOut() const override;

    void SuspendForReaction() override { fsm.ExitLayer(StateLayer::Activity); }
    void ResumeFromReaction() override { GoIdle(); }
    void LeaveAfterPain() override { GoRunDespawn(); }
    void LeaveAfterPoop() override { GoRunDespawn(); }
    std::span<const Ref<Object>> ExitPoints() const override { return points.despawnPoints; }
    bool IsTakingItem() const override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void InitializeFSM() override { GoIdle(); }
    void OnTriggerKnockout() override;
    void OnTriggerHitReaction() override;

    void SpawnRandomEquipment();

    Asset<VisitorBehaviorConfig> behaviorConfig;
    VisitorPoints points;

    Ref<VisitorSpawner> _spawner;
    Ref<VisitorVoiceController> voice;
    int spawnId = 0;
    Ref<Object> _reservedPoint;
};
