/*
 * Runs a farm animal as one slot of pooled states. Each schedule entry either starts on the spot
 * or first becomes a walk to a reserved point, and that walk hands the point back through
 * StartActivity, so the reservation travels from state to state. A melee hit empties the slot and
 * switches the agent off, and a real-time countdown leads to GetUp. Only when the animal is back
 * on its feet does OnGotUp let the species start a state again.
 */
#include "game/animals/farm/animal_brain.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/animals/farm/animal_ragdoll.h"
#include "game/animals/farm/animal_states.h"
#include "game/core/reference_handler.h"
#include "game/player/player_interaction.h"

void AnimalBrain::Describe(Fields& fields) {
    fields.AddOrFind("_animator", _animator);
    fields.AddOrFind("_agent", _agent);
    fields.Add("_ragdoll", _ragdoll);
}

void AnimalBrain::OnFirstFrame() {
    schedule = AnimalSchedule(Config().activities);
    // A hit can come before the first frame, and a state started then would drive an agent that is
    // switched off.
    if (!_isRagdolled) StartNextCycle();
}

void AnimalBrain::WarnIfWeightless() const {
    if (!schedule.IsWeightless()) return;
    Log::Warning("[{}] All weights are 0 on '{}', falling back to equal distribution.",
                 TypeNameOf(*this), GetObject().Name());
}

Object* AnimalBrain::Player() {
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    return player ? &player->GetObject() : nullptr;
}

void AnimalBrain::AdvanceSchedule() {
    constexpr int MaxRetries = 3;
    // An entry whose points are all taken is passed over, not waited for. An empty schedule goes
    // straight to waiting.
    for (int attempt = 0; attempt < MaxRetries && !schedule.IsEmpty(); ++attempt) {
        if (TryStart(schedule.Next())) return;
    }
    // The wait state asks again every frame, so a running one is left alone; otherwise "Idle"
    // would be started afresh each time.
    if (!State<AnimalWaitState>()) Start<AnimalWaitState>();
}

bool AnimalBrain::TryStart(const AnimalActivityEntry& entry) {
    if (!entry.requiresPoint) return StartActivity(entry, {});
    FarmPoint point = FarmPoint::Reserve(entry.pointType);
    if (!point) return false;
    Start<AnimalGoToState>(entry, std::move(point));
    return true;
}

bool AnimalBrain::StartActivity(const AnimalActivityEntry& entry, FarmPoint point) {
    const float seconds = Random::Range(entry.duration);
    if (entry.isIdle) {
        Start<AnimalIdleState>(seconds, std::move(point));
    } else if (entry.isWander) {
        // The wander reserves its first point while the entry's own is still held, so it cannot be
        // given the same one.
        const bool started = TryStartWander(seconds);
        point.Release();
        return started;
    } else {
        Start<AnimalDoActivityState>(entry.animStateName, seconds, std::move(point));
    }
    return true;
}

void AnimalBrain::StartIdle(float seconds) {
    Start<AnimalIdleState>(seconds, FarmPoint());
}

bool AnimalBrain::TryStartWander(float seconds) {
    FarmPoint first = FarmPoint::Reserve(species.wanderPoints);
    if (!first) return false;
    Start<AnimalWanderState>(seconds, std::move(first));
    return true;
}

void AnimalBrain::PlayAnim(NameHash state) const {
    constexpr float kTransition = 0.15f;
    if (_animator) _animator->CrossFade(state, kTransition);
}

void AnimalBrain::SetDestination(Vec3 position, float speed) const {
    // Undoes StopMovement, which leaves the agent stopped.
    _agent->SetStopped(false);
    _agent->SetSpeed(speed);
    _agent->SetDestination(position);
}

void AnimalBrain::WalkTo(Vec3 position) const {
    SetDestination(position, Config().walkSpeed);
    PlayAnim("Walk"_state);
}

void AnimalBrain::StopMovement() const {
    if (!_agent) return;
    _agent->SetStopped(true);
    _agent->ResetPath();
}

void AnimalBrain::Stand() const {
    StopMovement();
    PlayAnim("Idle"_state);
}

void AnimalBrain::TurnToward(Vec3 position) const {
    constexpr float kTurnRate = 10;
    constexpr float kTooNearToFace = 0.1f;
    const Vec3 way = Flat(position - Position());
    if (Length(way) <= kTooNearToFace) return;
    // At 60 frames a second, each call covers about a sixth of the angle that is left, so the turn
    // slows as it closes.
    GetObject().SetRotation(Slerp(Rotation(), LookRotation(way), Time::Delta() * kTurnRate));
}

void AnimalBrain::OnMeleeRagdollHit(Vec3 force, Vec3 hitPoint) {
    if (!std::exchange(_isRagdolled, true)) {
        // The state leaves while the agent is still on, because its exit may stop the agent and
        // clear its path. Further hits while the animal is down skip this.
        _currentState.Exit();
        _agent->SetEnabled(false);
    }
    if (_ragdoll) _ragdoll->EnableRagdoll(force, hitPoint);
    // With a recovery time of 2, hits at 0 and 1.5 seconds bring it up at 3.5, not at 2.
    _ragdollTween.Kill();
    _ragdollTween = AfterReal(Config().ragdollRecoverTime, [this] { GetUp(); });
}

void AnimalBrain::GetUp() {
    const auto standing = [this] {
        _isRagdolled = false;
        // The agent has to be on again before OnGotUp, which may start a state that sends it
        // somewhere.
        ReturnToMesh();
        OnGotUp();
    };
    _ragdoll ? _ragdoll->DisableRagdoll(standing) : standing();
}

void AnimalBrain::ReturnToMesh() {
    constexpr float kSearchRadius = 5;
    _agent->SetEnabled(true);
    if (_agent->IsOnNavMesh()) return;
    if (const auto ground = Navigation::SamplePosition(Position(), kSearchRadius)) {
        _agent->Warp(*ground);
    }
}
