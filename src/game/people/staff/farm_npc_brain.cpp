/*
 * Keeps a member of the staff busy: whenever an update finds no state active and no slide back to
 * the mesh under way, AdvanceSchedule takes the next entry, walks to its point if there is one,
 * and activates it. An entry becomes a state of the member's own on SubActivity or a plain one on
 * Activity, after ReturnActivityStates has cleared both. A flinch and the recovery run on
 * Reactive, a knockout on Interrupt. HealKnockout leads through standing up to
 * OwnerPostFightState, which calls ResumeRoutine or GoDespawnRun.
 */
#include "game/people/staff/farm_npc_brain.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/npc/npc_point_manager.h"
#include "game/people/staff/farm_activity_state.h"
#include "game/people/staff/farm_npc_spawner.h"
#include "game/people/staff/farm_reaction_states.h"
#include "game/people/staff/farm_routine_states.h"
#include "game/people/visitors/npc_grab_point.h"
#include "game/people/visitors/visitor_spawner.h"

namespace {

struct MissingConfig final : NPCBrainConfig {
    MissingConfig() {
        runSpeed = 4;
        despawnChance = 0.5f;
    }
};

}  // namespace

void FarmNPCBrain::Describe(Fields& fields) {
    fields.Add("config", config);
}

const NPCBrainConfig& FarmNPCBrain::BrainConfig() const {
    static const MissingConfig missing;
    if (config) return *config;
    return missing;
}

// Does nothing until InitializeFSM has run once. After that, being enabled again means a fresh
// start: old states are dropped, the schedule is rebuilt and an idle comes first.
void FarmNPCBrain::OnEnable() {
    if (!_fsmInitialized) return;
    fsm.ExitAll();
    InitializeFSM();
}

void FarmNPCBrain::InitializeFSM() {
    _fsmInitialized = true;
    schedule.Build(BrainConfig().activities);
    StartIdle();
}

void FarmNPCBrain::OnUpdate() {
    NPCBrain::OnUpdate();
    // The base update may run a state that despawns this member, and an object already given back
    // must not start another activity.
    const bool hasJustLeft = !IsActiveAndEnabled();
    // The slide off a dock occupies no layer, so it needs its own test; without it the next frame
    // would begin another.
    if (!hasJustLeft && !_undocking.IsActive() && !fsm.ActiveState()) AdvanceSchedule();
}

void FarmNPCBrain::AdvanceSchedule() {
    if (Body().IsDocked()) return Undock();
    if (schedule.IsEmpty()) return StartIdle();
    // The index comes from BrainConfig(), so config is set here as long as MissingConfig lists no
    // activities.
    StartActivity(config->activities[schedule.Next()]);
}

void FarmNPCBrain::StartActivity(const ActivityEntry& entry) {
    const Ref<Object> point = NPCPointManager::Ins().Get(entry.destinationKey);
    if (!point) return Activate(entry, nullptr);
    ReturnActivityStates();
    // The walk keeps a reference to the entry, which must therefore outlive it; the rows of the
    // configuration do.
    GoToPoint(point, [this, &entry, point] { Activate(entry, point); });
}

void FarmNPCBrain::Activate(const ActivityEntry& entry, Object* destination) {
    // An entry without a point comes straight here from StartActivity, with the old states still
    // running.
    ReturnActivityStates();
    if (std::shared_ptr<FarmActivityState> own = CreateActivityState(entry)) {
        fsm.ChangeState(std::move(own), StateLayer::SubActivity);
    } else {
        Transition<FarmDoActionState>(StateLayer::Activity, entry, destination);
    }
}

void FarmNPCBrain::StartIdle() {
    ReturnActivityStates();
    Transition<FarmIdleState>(StateLayer::Activity, Random::Range(BrainConfig().idleDuration));
}

void FarmNPCBrain::GoToPoint(Object* point, Tween::Callback onReached) {
    Transition<FarmGoToPointState>(StateLayer::Activity, point, std::move(onReached));
}

bool FarmNPCBrain::IsWalking() const {
    return fsm.GetState<FarmGoToPointState>(StateLayer::Activity) != nullptr;
}

float FarmNPCBrain::DockSeconds(Vec3 to) const {
    constexpr float DockSlideSpeed = 1.2f;
    constexpr float MinDockDuration = 0.2f;
    constexpr float MaxDockDuration = 0.7f;
    // A distance of 0.12 would take 0.1 seconds and is raised to 0.2; 0.6 takes 0.5; 1.2 would
    // take 1 and is cut to 0.7.
    return std::clamp(Distance(Position(), to) / DockSlideSpeed, MinDockDuration, MaxDockDuration);
}

void FarmNPCBrain::Undock() {
    const Vec3 onMesh = Body().DockReturnPos();
    _undocking = Tween::Move(this, GetObject(), onMesh, DockSeconds(onMesh))
                     .WithEase(Ease::InOutSine)
                     .OnComplete([this] { Body().ExitDock(); });
}

void FarmNPCBrain::ReturnActivityStates() {
    _undocking.Kill();
    // The sub-activity goes first, as it may be the one that asked for the walk on Activity.
    // Reactive is left alone, so a reaction can call this for what lies below it.
    fsm.ExitLayer(StateLayer::SubActivity);
    fsm.ExitLayer(StateLayer::Activity);
}

void FarmNPCBrain::AbortActivity() {
    Body().ClearDock();
    fsm.ExitLayer(StateLayer::Reactive);
    ReturnActivityStates();
}

void FarmNPCBrain::OnTriggerHitReaction() {
    // A further hit neither restarts the flinch nor cuts short a standup or the pause after a
    // fight, which share this layer.
    if (!fsm.IsLayerActive(StateLayer::Reactive))
        Transition<FarmHitReactionState>(StateLayer::Reactive);
}

void FarmNPCBrain::OnTriggerKnockout() {
    EnterKnockout();
    VisitorSpawner::Ins().OnVisitorHitted(nullptr);
}

bool FarmNPCBrain::EnterKnockout() {
    if (IsInterrupted()) return false;
    AbortActivity();
    Transition<FarmKnockoutState>(StateLayer::Interrupt);
    return true;
}

void FarmNPCBrain::HealKnockout() {
    NPCGrabPoint::ForceDetachFrom(*this);
    EndKnockout();
    ReturnActivityStates();
    Transition<FarmStandupState>(StateLayer::Reactive);
}

void FarmNPCBrain::OnStandupComplete() {
    Transition<OwnerPostFightState>(StateLayer::Reactive);
}

void FarmNPCBrain::ResumeRoutine() {
    // OwnerPostFightState calls this from its own update, so this line exits the very state that
    // is calling.
    fsm.ExitLayer(StateLayer::Reactive);
    ReturnActivityStates();
    AdvanceSchedule();
}

void FarmNPCBrain::GoDespawnRun() {
    Transition<OwnerDespawnRunState>(StateLayer::Reactive);
}

void FarmNPCBrain::SetSpawner(FarmNPCSpawner& spawner) {
    _spawner = spawner;
}

void FarmNPCBrain::RequestDespawn() {
    if (_spawner) return _spawner->DespawnNPC(this);
    // The ragdoll is beside this object, and would stay behind as an unseen obstacle.
    FindInParents<NPCRoot>()->GetObject().SetActive(false);
}

void FarmNPCBrain::RequestDespawnAndRespawn() {
    FarmNPCSlot* slot = _spawner ? _spawner->FindSlotForBrain(*this) : nullptr;
    // Written before the despawn, because DespawnNPC reads the delay when it sets the timer. It
    // stays in the slot: with 30 there and 60 in the configuration, later returns wait 60 as well.
    if (slot && config) slot->respawnDelay = config->despawnRespawnDelay;
    RequestDespawn();
}

void FarmNPCBrain::OnBeforeDespawn() {
    AbortActivity();
    fsm.ExitAll();
    Body().ReturnAllEquipmentToPool();
}
