/*
 * Follows a schedule until someone enters the trigger sphere, then may charge and butt them. The
 * trigger callbacks keep _targetsInRange, from which SheepChargeState takes a new target when its
 * own leaves. A charge goes from SetChargeDestination through StartButt to a delayed LandButt. It
 * ends in OnChargeDone when it is declined or loses its target, and in OnChargeDoneWithCooldown
 * after a butt or a timeout.
 */
#include "game/animals/farm/sheep_brain.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "game/core/jxw_caches.h"
#include "game/people/police/police_brain.h"
#include "game/people/staff/owner_farmer_brain.h"
#include "game/people/visitors/visitor_brain.h"
#include "game/player/knockout_manager.h"

namespace {

constexpr float AttackAnimDuration = 1.633f;

struct SheepActivityEntry : AnimalActivityEntry {
    void Describe(Fields& fields) {
        DescribeFreely(fields);
        fields.Add("isWander", isWander);
    }
};

/// Null for the police, and for what is no person.
NPCBrain* CivilianOf(Collider& collider) {
    NPCBrain* person = JXWCaches::GetNPCBrain(collider);
    // A null person fails the cast too and comes back as null, so callers need only one test.
    return dynamic_cast<PoliceBrain*>(person) ? nullptr : person;
}

/// Someone who is switched off or pooled leaves no trigger, and so must be noticed this way.
bool IsGone(const Object* target) {
    return !target || !target->IsActive();
}

void KnockOut(NPCBrain& person) {
    if (auto* visitor = dynamic_cast<VisitorBrain*>(&person)) return visitor->OnHitByAnimal();
    if (auto* owner = dynamic_cast<OwnerFarmerBrain*>(&person)) return owner->OnKnockoutByAnimal();
    person.OnHit();
}

}  // namespace

void SheepBrainConfig::Describe(Fields& fields) {
    DescribeShared<SheepActivityEntry>(fields);
    fields.Add("runSpeed", runSpeed);
    fields.Add("attackTriggerRadius", attackTriggerRadius);
    fields.Add("attackExitRadius", attackExitRadius);
    fields.Add("targetLayerMask", targetLayerMask);
    fields.Add("chargeStopDistance", chargeStopDistance);
    fields.Add("chargeBackOffset", chargeBackOffset);
    fields.Add("attackChance", attackChance);
    fields.Add("attackOverlapRadius", attackOverlapRadius);
    fields.Add("attackOverlapOffset", attackOverlapOffset);
    fields.Add("attackOverlapOffsetY", attackOverlapOffsetY);
    fields.Add("hitLayerMask", hitLayerMask);
    fields.Add("unpinForce", unpinForce);
    fields.Add("muscleHitForce", muscleHitForce);
    fields.Add("attackCooldown", attackCooldown);
    fields.Add("chaseGiveUpDuration", chaseGiveUpDuration);
}

SheepBrain::SheepBrain() : ConfiguredAnimalBrain({.idleSound = "SheepIdle"_sound}) {}

void SheepBrain::OnCreate() {
    if (auto* senses = Find<SphereCollider>()) {
        senses->SetTrigger(true);
        // The config's radius replaces the one that the collider came with.
        senses->SetRadius(Config().attackTriggerRadius);
    }
}

void SheepBrain::OnFirstFrame() {
    AnimalBrain::OnFirstFrame();
    WarnIfWeightless();
}

bool SheepBrain::IsCharging() const {
    return State<SheepChargeState>() != nullptr;
}

void SheepBrain::OnTriggerEnter(Collider& other) {
    if (!_config || IsRagdolled() || !_config->targetLayerMask.Has(other.GetLayer())) return;
    // The player is recognised by the KnockoutManager, and anyone else must be a civilian, so
    // police and loose objects are not listed.
    if (!other.FindInParents<KnockoutManager>() && !CivilianOf(other)) return;

    Object& target = other.GetObject();
    std::erase_if(_targetsInRange, IsGone);
    // An object with several colliders can enter more than once but is listed once. New arrivals
    // go to the back, which is why FindAlternativeTarget finds the longest present at the front.
    if (std::ranges::count(_targetsInRange, &target, &Rental<Object>::Get) == 0)
        _targetsInRange.emplace_back(target);
    // Someone who enters during a charge or the cooldown is still listed, and can serve as an
    // alternative target.
    if (!IsCharging() && Time::Now() >= _attackCooldownEnd) Start<SheepChargeState>(target, false);
}

void SheepBrain::OnTriggerExit(Collider& other) {
    // Erased before the charge hears of it, as NotifyTargetExited picks from this list and could
    // otherwise get the leaver back.
    std::erase(_targetsInRange, &other.GetObject());
    if (auto* charge = State<SheepChargeState>()) charge->NotifyTargetExited(other.GetObject());
}

Object* SheepBrain::FindAlternativeTarget() {
    std::erase_if(_targetsInRange, IsGone);
    return _targetsInRange.empty() ? nullptr : _targetsInRange.front().Get();
}

void SheepBrain::OnChargeDoneWithCooldown() {
    _attackCooldownEnd = Time::Now() + Config().attackCooldown;
    OnChargeDone();
}

bool SheepBrain::CrossLink(Owner walk, Tween::Callback across) {
    constexpr float kSeconds = 0.4f;
    constexpr float kHeight = 0.9f;

    Agent().SetStopped(true);
    PlayAnim("Walk"_state);
    const Vec3 landing = Agent().CurrentLink()->end;
    // The path rises to a point above the middle of the link: between two ends at height 0 it
    // peaks at 0.9.
    const Vec3 top = Lerp(Position(), landing, 0.5f) + kUp * kHeight;
    Tween::Path(walk, GetObject(), {top, landing}, kSeconds)
        .WithEase(Ease::Linear)
        .OnRealTime()
        .OnComplete(std::move(across));
    return true;
}

void SheepBrain::OnGotUp() {
    Object* player = Player();
    // Passing true skips the roll against attackChance, and the cooldown is not consulted here
    // either.
    player&& _config ? Start<SheepChargeState>(*player, true) : AdvanceSchedule();
}

void SheepChargeState::OnEnter() {
    // A declined charge sets no cooldown, so the next one to enter causes a new roll.
    if (!_forceAttack && Random::Value() > brain->Config().attackChance) {
        return brain->OnChargeDone();
    }
    brain->PlayAnim("Run"_state);
    SetChargeDestination();
}

void SheepChargeState::OnUpdate() {
    constexpr float TargetMoveThreshold = 0.2f;

    // This test comes first because the lines below read the target's position.
    if (IsGone(_target)) return brain->OnChargeDone();
    const SheepBrainConfig& config = brain->Config();
    const Vec3 target = _target->Position();
    const float distance = Length(Flat(target - brain->Position()));
    // Matters for a forced charge above all: the player may be outside the sphere, and then no
    // trigger exit would end it.
    if (distance > config.attackExitRadius) return brain->OnChargeDone();
    // StartButt restarts the timer, so by default the sheep has 10 seconds to reach its target and
    // then 1.633 for the butt.
    if (Timer() >= (_attacked ? AttackAnimDuration : config.chaseGiveUpDuration)) {
        return brain->OnChargeDoneWithCooldown();
    }
    if (_attacked) return;
    if (distance <= config.chargeStopDistance) return StartButt();

    // A new path is set only once the target has moved more than 0.2 units or the old path is used
    // up, not every frame.
    if (Length(Flat(target - _lastTargetPos)) > TargetMoveThreshold ||
        brain->Agent().HasArrived()) {
        SetChargeDestination();
    }
    brain->TurnToward(target);
}

void SheepChargeState::NotifyTargetExited(const Object& leaver) {
    if (&leaver != _target.Get()) return;
    _target = brain->FindAlternativeTarget();
    if (!_target) brain->OnChargeDone();
}

void SheepChargeState::SetChargeDestination() {
    const SheepBrainConfig& config = brain->Config();
    _lastTargetPos = _target->Position();
    const Vec3 heading = Normalized(Flat(_lastTargetPos - brain->Position()));
    // For a target 5 units away the path ends at 4.2 by default. The remaining 0.8 is less than
    // chargeStopDistance, so the butt starts before the path runs out.
    brain->SetDestination(_lastTargetPos - heading * config.chargeBackOffset, config.runSpeed);
}

void SheepChargeState::StartButt() {
    constexpr float AttackHitPercent = 0.64f;
    _attacked = true;
    RestartTimer();
    brain->StopMovement();
    brain->PlayAnim("Attack"_state);
    // The blow lands about 1.05 seconds in (1.633 * 0.64), before OnUpdate ends the state at
    // 1.633.
    AfterReal(AttackAnimDuration * AttackHitPercent, [this] { LandButt(); });
}

void SheepChargeState::LandButt() const {
    constexpr size_t kMostColliders = 128;

    const SheepBrainConfig& config = brain->Config();
    const Vec3 center = brain->Position() + brain->Forward() * config.attackOverlapOffset +
                        kUp * config.attackOverlapOffsetY;
    std::array<Collider*, kMostColliders> buffer;
    // The buffer limits one butt to 128 colliders. Butt runs for each collider, so a person made
    // of several can be met several times.
    for (Collider* victim : Physics::Overlap(
             buffer, Solid::Sphere(center, config.attackOverlapRadius), config.hitLayerMask)) {
        Butt(*victim);
    }
}

void SheepChargeState::Butt(Collider& victim) const {
    if (auto* player = victim.FindInParents<KnockoutManager>()) return player->TakeHit();
    NPCBrain* person = CivilianOf(victim);
    if (!person) return;
    // Someone already interrupted is not knocked out again, but the muscle that was met still gets
    // its push.
    if (!person->IsInterrupted()) KnockOut(*person);

    RigidBody* body = victim.Body();
    if (Muscle* muscle = body ? JXWCaches::GetBroadcaster(*body) : nullptr) {
        const SheepBrainConfig& config = brain->Config();
        const Vec3 away = Normalized(victim.Position() - brain->Position());
        muscle->Hit(config.unpinForce, away * config.muscleHitForce, victim.Position());
    }
}
