#pragma once

#include "game/animals/farm/animal_brain_config.h"
#include "game/core/combat_contracts.h"
#include "game/npc/npc_state.h"
#include "game/npc/npc_state_pool.h"

class AnimalRagdoll;
class Animator;
class NavMeshAgent;

/// What is fixed for a kind of animal.
struct Species {
    std::string_view idleSound = {};
    FarmPointType wanderPoints = FarmPointType::NeutralWanderPoints;
    /// It still holds an activity's point while it picks the next, and so never gets it twice
    /// running.
    bool lingersOnPoint = false;
};

/// What the five farm animals share: they work through a schedule at reserved points, fall over
/// when they are hit, and get up again. A species says what comes next and how it takes a fall.
class AnimalBrain : public Component, public IMeleeRagdollReactable {
public:
    void Describe(Fields& fields) override;

    bool CanReactToMelee() const override { return true; }
    /// Each hit adds its impulse and puts the get-up off.
    void OnMeleeRagdollHit(Vec3 force, Vec3 hitPoint) override;
    /// From the first hit until it stands again.
    bool IsRagdolled() const { return _isRagdolled; }
    /// The current state, if it is a `T`. There is none while it is down.
    template <class T = INPCState>
    T* State() const {
        return _currentState.As<T>();
    }

    // For its states.
    virtual const AnimalBrainConfig& Config() const = 0;
    const Species& Kind() const { return species; }
    NavMeshAgent& Agent() const { return *_agent; }
    void PlayAnim(NameHash state) const;
    void SetDestination(Vec3 position, float speed) const;
    void WalkTo(Vec3 position) const;
    void StopMovement() const;
    /// Stops, and plays "Idle".
    void Stand() const;
    /// One frame's share of a quick turn.
    void TurnToward(Vec3 position) const;

    /// Chooses what to do next.
    virtual void StartNextCycle() = 0;
    virtual void OnIdleDone() { StartNextCycle(); }
    virtual void OnWanderDone() { StartNextCycle(); }
    /// Does the entry where it stands. False if that is a wander with nowhere to go.
    bool StartActivity(const AnimalActivityEntry& entry, FarmPoint point);
    /// Takes the animal over the link that its agent is on, and then calls `across`. False if it
    /// leaves that to the agent.
    virtual bool CrossLink(Owner /*walk*/, Tween::Callback /*across*/) { return false; }

protected:
    explicit AnimalBrain(Species species) : species(species) {}

    void OnFirstFrame() override;
    void OnUpdate() override { _currentState.Update(); }
    void OnDestroy() override { _currentState.Exit(); }
    /// It stands on the mesh again, with no state.
    virtual void OnGotUp() = 0;

    /// Starts a pooled `T`, constructed from `arguments`, even in place of another `T`.
    template <class T, class... Args>
    void Start(Args&&... arguments) {
        _currentState.Change(pools.Rent<T>(*this, std::forward<Args>(arguments)...));
    }
    void StartIdle(float seconds);
    // These two answer false, and change nothing, when no point of the kind is free.
    bool TryStartWander(float seconds);
    bool TryStart(const AnimalActivityEntry& entry);
    /// Starts the first of the next three entries that it can, or else tries again next frame.
    void AdvanceSchedule();
    void WarnIfWeightless() const;
    /// Null in a scene without one.
    static Object* Player();

    AnimalSchedule schedule;

private:
    void GetUp();
    void ReturnToMesh();

    Species species;
    Ref<Animator> _animator;
    Ref<NavMeshAgent> _agent;
    Ref<AnimalRagdoll> _ragdoll;  ///< Without one, a hit only pauses the animal.

    NPCStatePools pools;
    StateSlot _currentState;
    bool _isRagdolled = false;
    Tween _ragdollTween;
};

/// An AnimalBrain with its species' configuration, whose defaults apply when it is given none.
template <class Settings>
class ConfiguredAnimalBrain : public AnimalBrain {
public:
    void Describe(Fields& fields) override {
        AnimalBrain::Describe(fields);
        fields.Add("_config", _config);
    }
    const Settings& Config() const final {
        static const Settings defaults;
        return _config ? *_config : defaults;
    }

protected:
    using AnimalBrain::AnimalBrain;

    Asset<Settings> _config;
};
