/*
 * Runs the guard's behaviour frame by frame: rounds with pauses, breaks at a single point, the
 * chase, the fight and getting up. The states give their orders through the brain, and one that is
 * finished asks the brain for its successor and does nothing more after that call. Chase and
 * combat hand over to each other by distance and by whether the player can be attacked.
 */
#include "game/people/police/security_states.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "game/core/audio_manager.h"
#include "game/core/reference_handler.h"
#include "game/npc/npc_point_manager.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/player/player_interaction.h"

namespace {

using namespace LawEnforcementAnimHash;

constexpr float kQuickFade = 0.1f;
constexpr float kFade = 0.2f;

}  // namespace

void SecurityPatrolState::OnEnter() {
    _points = NPCPointManager::Ins().GetList(brain->Config().patrolPointsKey);
    // Goal indexes into the list, so an empty one has to end the state before any walking starts.
    if (_points.empty()) return Leave();
    if (!_resuming) PickNearestPoint();
    WalkOn();
}

void SecurityPatrolState::PickNearestPoint() {
    const auto distance = [this](const Object* point) {
        return Distance(point->Position(), brain->Position());
    };
    // Needs a list that is not empty, which OnEnter has made sure of. Of points equally near, the
    // first wins.
    beat.index =
        static_cast<int>(std::ranges::min_element(_points, {}, distance) - _points.begin());
    beat.direction = Random::Value() > 0.5f ? 1 : -1;
}

void SecurityPatrolState::WalkOn() {
    // After a pause shorter than the half-second turn, the tween would still be turning him as he
    // walks.
    _lookTween.Kill();
    _isPausing = false;
    waitUntil = Timer() + PoliceBrain::MoveDelayDuration;
    brain->WalkTo(Goal());
}

void SecurityPatrolState::OnUpdate() {
    // Tested before anything else, so the patrol can end in mid-walk or mid-pause. The beat stays
    // as it is, and a resumed patrol makes for the same point.
    if (Timer() >= brain->Config().patrolDuration) return brain->MakeDecision();
    if (Timer() < waitUntil) return;
    if (_isPausing) {
        const int count = static_cast<int>(_points.size());
        // Adding count keeps the sum from going negative, which % would not mend: from point 0 of
        // 4 going backwards, (0 - 1 + 4) % 4 gives 3.
        beat.index = (beat.index + beat.direction + count) % count;
        WalkOn();
    } else if (brain->Body().HasReachedDestination()) {
        StartPause();
    } else {
        brain->KeepWalkingTo(Goal());
    }
}

void SecurityPatrolState::StartPause() {
    constexpr float kTurnSeconds = 0.5f;
    _isPausing = true;
    waitUntil = Timer() + Random::Range(brain->Config().patrolPauseDuration);
    brain->Stand();
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    // Without a player, or with one too close to face, he pauses the way he came to stand.
    if (const std::optional<Quat> facing =
            player ? brain->Facing(player->GetObject()) : std::nullopt) {
        _lookTween = Tween::Rotate(WhileEntered(), brain->GetObject(), *facing, kTurnSeconds)
                         .WithEase(Ease::OutSine);
    }
}

void SecurityBreakState::OnEnter() {
    point = NPCPointManager::Ins().Get(pointKey);
    // MakeDecision looks for the points before it sends him, but GoEatDonut and GoRadio can also
    // be called directly, so a missing point is dealt with here.
    point ? brain->WalkTo(point->Position()) : brain->StartPatrolFromNearest();
}

void SecurityBreakState::OnUpdate() {
    if (arrived) {
        if (Timer() >= duration) brain->StartPatrolFromNearest();
    } else if (Timer() >= PoliceBrain::MoveDelayDuration) {
        brain->Body().HasReachedDestination() ? Arrive() : brain->KeepWalkingTo(point->Position());
    }
}

void SecurityBreakState::Arrive() {
    constexpr float kTurnSeconds = 0.4f;
    arrived = true;
    // From here the timer measures the stay, so a long walk does not eat into the duration.
    RestartTimer();
    brain->Stand();
    brain->Body().PlayAnimation(animation, kFade);
    Tween::Rotate(WhileEntered(), brain->GetObject(), point->Rotation(), kTurnSeconds)
        .WithEase(Ease::OutSine);
}

void SecurityChaseState::OnEnter() {
    NPCBody& body = brain->Body();
    // Off for the whole chase; OnExit turns it on again.
    body.Follower().SetAutoCarvingEnabled(false);
    body.AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
    body.PlayLocomotion(kQuickFade);
    body.SetSpeed(PoliceBrain::RunSpeed);
}

void SecurityChaseState::OnUpdate() {
    const bool playerIsOpen = brain->CanAttackPlayer();
    const Object* target = brain->Target(playerIsOpen);
    if (!brain->RepairPath(target) || !target) return brain->StartPatrolFromNearest();
    if (playerIsOpen || LawEnforcementManager::Ins().GetLittleQuiloTransform()) {
        Chase(*target, playerIsOpen);
    } else {
        WaitNear(*target);
    }
}

void SecurityChaseState::Chase(const Object& target, bool isPlayer) {
    _isWaiting = false;
    const bool inRange =
        Distance(brain->Position(), target.Position()) <= brain->Config().combatEngageRange;
    // The delay keeps a chase that begins within range, such as one that combat has just reverted
    // to, from turning into combat on its first frame.
    if (inRange && Timer() >= PoliceBrain::MoveDelayDuration) return brain->EnterCombat(isPlayer);
    brain->RunTo(target.Position());
}

void SecurityChaseState::WaitNear(const Object& player) {
    constexpr float WaitSampleRadius = 10;
    constexpr float kTurnSharpness = 5;
    // The exchange yields false on the first frame of waiting only, so the spot is chosen once and
    // does not follow the player about. Chase clears the flag, and the next wait then picks a new
    // spot.
    if (!std::exchange(_isWaiting, true)) {
        if (const auto spot = brain->Body().TrySampleNavMesh(player.Position(), WaitSampleRadius))
            brain->WalkTo(*spot);
    } else if (brain->Body().HasReachedDestination()) {
        brain->Stand();
        brain->TurnToward(player, kTurnSharpness);
    }
}

void SecurityChaseState::OnExit() {
    brain->Body().Follower().SetAutoCarvingEnabled(true);
    brain->Stand();
    brain->Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
}

void SecurityCombatState::OnEnter() {
    brain->Body().Follower().SetAutoCarvingEnabled(false);
    brain->SetUpperBodyPose(FightPose);
    brain->Body().PlayLocomotion(kQuickFade);
    brain->Body().SetSpeed(0);
    // Made on entry and not with the state, because it takes the facing from the agent for as long
    // as it exists. OnExit drops it before anything else.
    boxing.emplace(*brain);
    ChooseMovement();
    AudioManager::Ins().PlaySFX("PoliceThreat"_sound);
}

void SecurityCombatState::OnUpdate() {
    brain->Body().Follower().SetAutoCarvingEnabled(true);
    const Object* target = brain->Target(targetIsPlayer);
    // The timeout limits this one stay, the engage timer the sum of all stays in the pursuit. With
    // 60 and 30 the sum runs out first. Only that second way out makes him forget the target.
    if (!target || Timer() >= brain->Config().combatTimeout) return brain->StartPatrolFromNearest();
    if (brain->TickEngageTimer(Time::Delta())) return brain->ReturnToPatrol();

    // When the player can no longer be attacked, the chase has to find out whom to go for. When he
    // can be again, a fight with the fallback character turns on him without leaving combat.
    if (targetIsPlayer != brain->CanAttackPlayer()) {
        if (targetIsPlayer) return brain->RevertToChase();
        targetIsPlayer = true;
        ChooseMovement();
    }
    const float distance = Distance(brain->Position(), target->Position());
    if (distance > brain->Config().combatDisengageRange) return brain->RevertToChase();
    boxing->Update(*target);
    TryPunch(distance);
}

void SecurityCombatState::ChooseMovement() {
    if (const Object* target = brain->Target(targetIsPlayer)) boxing->ChooseMovement(*target);
}

void SecurityCombatState::TryPunch(float distance) {
    // A swing from out of reach uses up the cooldown too, and is followed by the same step back.
    if (!cooldown.TryAttack(brain->Config(), distance)) return;
    brain->TriggerPunchAnimation();
    boxing->NoteAttack();
    if (distance <= brain->Config().attackHitRange) brain->LandPunchLater(targetIsPlayer);
}

void SecurityCombatState::OnExit() {
    boxing.reset();
    brain->SetUpperBodyPose(UpperBodyIdle);
    brain->Stand();
}

void SecurityStandupState::OnEnter() {
    brain->Stand();
    brain->Body().PlayLocomotion(kFade);
    // Comes last, so that whatever the base class starts is not overridden by the blend to
    // locomotion.
    StandupState::OnEnter();
}
