#pragma once

#include "game/npc/npc_brain.h"
#include "game/people/staff/activity_schedule.h"

class FarmActivityState;
class FarmNPCSpawner;

/// A member of the staff. Whenever all its layers are empty it takes up the next activity of its
/// schedule; after a knockout it carries on or runs off. A kind adds only its own activities.
class FarmNPCBrain : public NPCBrain {
public:
    void Describe(Fields& fields) override;
    const INPCConfig* BaseConfig() const override { return config.Get(); }
    /// Its own, or what holds for a member without one.
    const NPCBrainConfig& BrainConfig() const;

    /// In place of whatever it is busy with.
    void StartActivity(const ActivityEntry& entry);
    /// Walks on `Activity`, above the state that asked.
    void GoToPoint(Object* point, Tween::Callback onReached = nullptr);
    bool IsWalking() const;
    /// How long it takes to slide between the mesh and a place of work.
    float DockSeconds(Vec3 to) const;

    void HealKnockout() override;
    void OnStandupComplete() override;
    void OnBurn() override {}
    void SuspendForReaction() override { ReturnActivityStates(); }
    void LeaveAfterPain() override { RequestDespawn(); }
    void LeaveAfterPoop() override { RequestDespawn(); }
    void ResumeRoutine();
    void GoDespawnRun();

    void SetSpawner(FarmNPCSpawner& spawner);
    /// On the spot.
    void RequestDespawn();
    /// From then on it stays away for as long as its configuration says.
    void RequestDespawnAndRespawn();
    void OnBeforeDespawn();

protected:
    /// Null for an entry that only names an animator state.
    virtual std::shared_ptr<FarmActivityState> CreateActivityState(const ActivityEntry& entry) = 0;
    static float DurationOr(const ActivityEntry& entry, float seconds) {
        return entry.duration > 0 ? entry.duration : seconds;
    }
    void OnTriggerKnockout() override;
    /// False when it is down already.
    bool EnterKnockout();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void InitializeFSM() override;
    void OnTriggerHitReaction() override;

    void AdvanceSchedule();
    void Activate(const ActivityEntry& entry, Object* destination);
    void StartIdle();
    void Undock();
    void ReturnActivityStates();
    void AbortActivity();

    Asset<NPCBrainConfig> config;

    ActivitySchedule schedule;
    Ref<FarmNPCSpawner> _spawner;
    Tween _undocking;
    bool _fsmInitialized = false;
};
