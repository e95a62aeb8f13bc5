/*
 * Supplies the movement, aiming and fighting steps that police states are built from. PoliceBrain
 * picks a target, walks, runs, repairs its path and turns. Boxing drives a brain through short
 * timed moves around an opponent, and must be updated each frame while it holds the agent's
 * rotation. AttackCooldown decides separately when a blow may fall.
 */
#include "game/people/police/police_brain.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/player/knockout_manager.h"

bool PoliceBrain::CanAttackPlayer() const {
    const KnockoutManager* player = LawEnforcementManager::Ins().PlayerKnockout();
    // With no knockout manager there is nothing to forbid an attack, so the player counts as open
    // to one.
    return !player || player->CanAttack();
}

Object* PoliceBrain::Target(bool isPlayer) const {
    Object* fallback = LawEnforcementManager::Ins().GetLittleQuiloTransform();
    // The player's target also serves when the fallback is missing, so asking for the other target
    // does not by itself give null.
    return isPlayer || !fallback ? playerTarget.Get() : fallback;
}

void PoliceBrain::WalkTo(Vec3 position) {
    constexpr float kFade = 0.2f;
    Body().SetDestination(position, Config().walkSpeed);
    Body().PlayLocomotion(kFade);
    Body().SetSpeed(WalkSpeed);
}

void PoliceBrain::KeepWalkingTo(Vec3 position) {
    // Fit for repeated calls: the walk is ordered again only when the follower needs a
    // destination, so its fade is not restarted each time.
    if (Body().Follower().NeedsDestination()) WalkTo(position);
}

void PoliceBrain::RunTo(Vec3 position) {
    Body().SetDestination(position, Config().chaseSpeed);
    Body().SetSpeed(RunSpeed);
}

void PoliceBrain::Stand() {
    Body().StopMovement();
    Body().SetSpeed(0);
}

bool PoliceBrain::RepairPath(const Object* target) {
    if (!Body().IsStranded()) return true;
    // False means he is still off the mesh and cannot move yet. After a successful warp the
    // destination is set again, unless there is no target.
    if (!Body().TryWarpToNavMesh()) return false;
    if (target) Body().Agent().SetDestination(target->Position());
    return true;
}

std::optional<Quat> PoliceBrain::Facing(const Object& target) const {
    constexpr float kTooClose = 0.1f;
    const Vec3 offset = Flat(target.Position() - Position());
    // An offset of nearly zero gives no dependable direction, so within 0.1 there is no answer and
    // TurnToward leaves the rotation alone.
    return Length(offset) > kTooClose ? std::optional(LookRotation(offset)) : std::nullopt;
}

void PoliceBrain::TurnToward(const Object& target, float sharpness) {
    // Covers a share of the remaining angle each frame, so the turn slows as it nears its goal.
    // Sharpness 8 with a frame of 0.02 seconds gives 0.16 of it.
    if (const std::optional<Quat> facing = Facing(target))
        GetObject().SetRotation(Slerp(Rotation(), *facing, sharpness * Time::Delta()));
}

void PoliceBrain::SetUpperBodyPose(NameHash pose) {
    using namespace LawEnforcementAnimHash;
    constexpr float kFade = 0.2f;
    // The idle pose takes the layer's weight away, so the arms follow the base animation again.
    Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, pose == UpperBodyIdle ? 0 : 1);
    Body().PlayAnimation(pose, kFade, UpperBodyLayerIndex);
}

Boxing::Boxing(PoliceBrain& brain) : fighter(brain) {
    // Update turns the fighter toward the opponent, even while stepping back or sideways, so the
    // agent must not turn him along his path. The destructor gives rotation back if the fighter
    // still exists.
    fighter->Body().Agent().SetUpdateRotation(false);
}

Boxing::~Boxing() {
    if (fighter) fighter->Body().Agent().SetUpdateRotation(true);
}

void Boxing::ChooseMovement(const Object& target) {
    constexpr float kRecoilSeconds = 0.6f;
    constexpr Vec2 kStepSeconds{0.6f, 1.2f};
    // Reading the flag also clears it, so one attack causes one recoil of 0.6 seconds, and the
    // next move is drawn by distance.
    const bool recoils = std::exchange(_justAttacked, false);
    _movement = recoils ? BoxingMovement::Retreat
                        : DrawMovement(Distance(fighter->Position(), target.Position()));
    _movementTimer = recoils ? kRecoilSeconds : Random::Range(kStepSeconds);
}

Boxing::BoxingMovement Boxing::DrawMovement(float distance) const {
    using enum BoxingMovement;
    const SecurityBrainConfig& config = fighter->Config();
    const float roll = Random::Value();
    if (distance < config.minDistance)
        return roll < 0.7f ? Retreat : roll < 0.85f ? CircleLeft : CircleRight;

    const float advance = config.advanceWeight * (distance > config.idealDistance ? 2 : 1);
    const float retreat = advance + config.retreatWeight;
    const float circle = retreat + config.circleWeight;
    // The weights are stacked into running sums. With advance 3, retreat 2, circle 4 and idle 1,
    // beyond the ideal distance the bounds are 6, 8, 12 and 13; a roll of 0.5 gives 6.5, which is
    // Retreat.
    const float drawn = roll * (circle + config.idleWeight);
    if (drawn < advance) return Advance;
    if (drawn < retreat) return Retreat;
    if (drawn < circle) return Random::Value() > 0.5f ? CircleLeft : CircleRight;
    return Idle;
}

void Boxing::Update(const Object& target) {
    constexpr float kTurnSharpness = 8;
    _movementTimer -= Time::Delta();
    if (_movementTimer <= 0) ChooseMovement(target);
    ExecuteMovement(target);
    fighter->TurnToward(target, kTurnSharpness);
}

void Boxing::ExecuteMovement(const Object& target) {
    constexpr float kStride = 1.5f;
    const Vec3 ahead = Flat(Normalized(target.Position() - fighter->Position()));
    // The circles are named as the opponent sees them.
    const Vec3 right = Normalized(Cross(kUp, ahead));
    Vec3 direction = kZero;
    switch (_movement) {
        case BoxingMovement::Advance:
            direction = ahead;
            break;
        case BoxingMovement::Retreat:
            direction = -ahead;
            break;
        case BoxingMovement::CircleLeft:
            direction = right;
            break;
        case BoxingMovement::CircleRight:
            direction = -right;
            break;
        case BoxingMovement::Idle:
            // Returns before a destination is set, so Idle really stands still.
            return fighter->Stand();
    }
    const float speed = fighter->Config().boxingMoveSpeed;
    // The goal lies one stride from where he is now and is renewed with each update, so a move
    // lasts until its timer runs out and bends as the opponent moves.
    fighter->Body().SetDestination(fighter->Position() + direction * kStride, speed);
    fighter->Body().SetSpeed(speed);
}

bool AttackCooldown::TryAttack(const SecurityBrainConfig& config, float distance) {
    // A refused attempt leaves the timer alone, so being out of range costs no waiting.
    if (Time::Now() < _nextAttackTime || distance > config.attackRangeMax) return false;
    // The drawn factor scales the wait: a cooldown of 2 seconds with a factor of 0.9 allows the
    // next attack after 1.8.
    _nextAttackTime =
        Time::Now() + config.attackCooldownSec * Random::Range(config.attackCooldownVariation);
    return true;
}
