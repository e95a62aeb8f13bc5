/*
 * Works through a schedule of errands and breaks it off to chase the player. Visitor knockouts, an
 * owner knocked out by the player and getting up after a fall all lead to TriggerChase, which
 * enters DogChaseState. That state pursues, sits or bites, and hands control back through
 * StartNextCycle. The set of knocked-out visitors and its timer are filled by the event handler
 * and expire in OnUpdate.
 */
#include "game/animals/farm/dog_brain.h"

#include "game/people/staff/owner_farmer_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/player/knockout_manager.h"

namespace {

struct DogActivityEntry : AnimalActivityEntry {
    void Describe(Fields& fields) {
        // Assigned before the base call, as assigning it afterwards would overwrite whatever that
        // call reads.
        duration = {4, 8};
        AnimalActivityEntry::Describe(fields);
        DogActivityType type = DogActivityType::Wander;
        fields.Add("type", type);
        switch (type) {
            case DogActivityType::Wander:
                isWander = true;
                return;
            case DogActivityType::Sleep:
                return SetErrand(FarmPointType::DogKennelPoint, "Sleep"_state);
            case DogActivityType::Eat:
                return SetErrand(FarmPointType::DogFoodBowlPoint, "Eat"_state);
            case DogActivityType::ScratchDoor:
                return SetErrand(FarmPointType::DogToiletPoint, "ScratchDoor"_state);
            case DogActivityType::Drink:
                return SetErrand(FarmPointType::WaterTrough, "Drink"_state);
        }
    }
};

}  // namespace

void DogBrainConfig::Describe(Fields& fields) {
    DescribeShared<DogActivityEntry>(fields);
    fields.Add("runSpeed", runSpeed);
    fields.Add("idleDuration", idleDuration);
    breaks.Describe(fields);
    fields.Add("visitorKoThreshold", visitorKoThreshold);
    fields.Add("visitorCounterResetTime", visitorCounterResetTime);
    fields.Add("chaseDuration", chaseDuration);
    fields.Add("attackDistance", attackDistance);
    fields.Add("chaseEngageDistanceXZ", chaseEngageDistanceXZ);
    fields.Add("climbYThreshold", climbYThreshold);
    fields.Add("attackAnimDuration", attackAnimDuration);
}

void DogBrain::OnEnable() {
    Listen(VisitorSpawner::OnVisitorKnockedOut, &DogBrain::OnVisitorKnockedOut);
    Listen(OwnerFarmerBrain::OnOwnerKnockedOut, &DogBrain::OnOwnerKnockedOutHandler);
}

void DogBrain::OnUpdate() {
    AnimalBrain::OnUpdate();
    // The timer stands still while the dog is down. Each counted knockout sets it back to 0, so
    // the default 60 seconds run from the latest one.
    if (_koSpawnIds.empty() || IsRagdolled()) return;
    _visitorCounterResetTimer += Time::Delta();
    if (_visitorCounterResetTimer >= Config().visitorCounterResetTime) _koSpawnIds.clear();
}

bool DogBrain::IsChasing() const {
    return State<DogChaseState>() != nullptr;
}

void DogBrain::StartNextCycle() {
    if (schedule.IsEmpty() || !TryStart(schedule.Next())) StartIdle(Config().idleDuration);
}

void DogBrain::OnGotUp() {
    TriggerChase();
    // TriggerChase starts nothing when there is no player, so the dog then falls back on its
    // schedule.
    if (!IsChasing()) StartNextCycle();
}

void DogBrain::OnVisitorKnockedOut(VisitorBrain& visitor) {
    if (IsChasing()) return;
    // A set counts each spawn id once, so the default threshold of 5 takes five different
    // visitors.
    _koSpawnIds.insert(visitor.SpawnId());
    _visitorCounterResetTimer = 0;
    if (std::ssize(_koSpawnIds) >= Config().visitorKoThreshold) TriggerChase();
}

void DogBrain::OnOwnerKnockedOutHandler(bool byPlayer) {
    if (byPlayer && !IsChasing()) TriggerChase();
}

void DogBrain::TriggerChase() {
    _koSpawnIds.clear();
    // A dog that is down gives chase as it gets up anyway.
    if (Object* player = Player(); player && !IsRagdolled()) Start<DogChaseState>(*player);
}

void DogChaseState::OnUpdate() {
    const DogBrainConfig& config = brain->Config();
    // Both phases use the same timer: up to 20 seconds of chase by default, then 1.2 for the bite,
    // since PerformAttack restarts it.
    const float timeAllowed = _isAttacking ? config.attackAnimDuration : config.chaseDuration;
    if (!_target || Timer() >= timeAllowed) return brain->StartNextCycle();
    if (_isAttacking) return;
    if (Distance(brain->Position(), _target->Position()) <= config.attackDistance) {
        return PerformAttack();
    }
    Pursue(_target->Position());
}

void DogChaseState::Pursue(Vec3 target) {
    const DogBrainConfig& config = brain->Config();
    const Vec3 way = target - brain->Position();
    // A player 3 units away on the flat and 2 units up is out of reach by default, as 3 <= 8 and 2
    // > 1.2.
    const bool outOfReach = Length(Flat(way)) <= config.chaseEngageDistanceXZ &&
                            std::abs(way.y) > config.climbYThreshold;
    // The animation changes only when the answer does, so it is not restarted every frame. The
    // initial false matches the run begun in OnEnter.
    if (std::exchange(_isSitting, outOfReach) != outOfReach) {
        brain->PlayAnim(outOfReach ? "Sit"_state : "Run"_state);
    }
    outOfReach ? brain->StopMovement() : brain->SetDestination(target, config.runSpeed);
    brain->TurnToward(target);
}

void DogChaseState::PerformAttack() {
    _isAttacking = true;
    RestartTimer();
    brain->StopMovement();
    brain->PlayAnim("Attack"_state);
    AfterReal(brain->Config().attackAnimDuration / 2, [this] {
        // The target is looked up when the bite lands, as it may have gone since the attack began.
        if (auto* player = _target ? _target->Find<KnockoutManager>() : nullptr) player->TakeHit();
    });
}
