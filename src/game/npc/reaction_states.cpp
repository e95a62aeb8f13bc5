/*
 * Plays out a person's reaction to a hit or to filth: stand still with a fitting face and clip,
 * then carry on or leave the park. The pain states share Hurt, which sets the face and the timer
 * that ends them, while each subclass adds its clip. The dirty state instead advances in OnUpdate,
 * from holding the nose to running for an exit. Each way out calls Leave() before it tells the
 * brain what comes next.
 */
#include "game/npc/reaction_states.h"

#include "engine/base/random.h"

namespace {

using LawEnforcementAnimHash::UpperBodyLayerIndex;

constexpr float kQuickFade = 0.15f;
constexpr float kFade = 0.2f;

void StandWithFace(NPCBrain& brain, Emotion face) {
    brain.SuspendForReaction();
    brain.Body().StopMovement();
    brain.Body().SetEmotion(face, 1, /*forceOverride=*/true, /*resetOther=*/true);
}

}  // namespace

// Sets the timer that ends the state, so a subclass only has to add its animation. A `braveChance`
// of 0.25 lets about one in four stay and sends the others away.
void NPCPainState::Hurt(Emotion face, float seconds, float braveChance) {
    StandWithFace(*brain, face);
    AfterReal(seconds, [this, braveChance] {
        Leave();
        // Someone who left the park meanwhile has nothing to go back to.
        if (!brain->IsActiveAndEnabled()) return;
        if (Random::Chance(braveChance)) {
            brain->ResumeFromReaction();
        } else {
            brain->LeaveAfterPain();
        }
    });
}

void NPCPainState::OnExit() {
    brain->Body().Emotion().ResetToNeutral();
}

// A null config fails the cast just as one of another kind does, and both fall back on `defaults`.
// That object is static, so the returned reference stays valid.
const NPCBrainConfig& NPCPainState::Config() const {
    static const NPCBrainConfig defaults;
    const auto* own = dynamic_cast<const NPCBrainConfig*>(brain->BaseConfig());
    return own ? *own : defaults;
}

void NPCUpperBodyPainState::OnEnter() {
    constexpr float PainFaceIdleDur = 3.633f;
    // Idle fills the body while the pain clip plays on the upper-body layer, which shows only
    // while it has weight. OnExit takes that weight away again.
    Hurt(Emotion::Pain, PainFaceIdleDur, Config().upperBodyBraveChance);
    VisitorAnimatorController& animator = brain->Body().AnimatorController();
    animator.PlayIdle(kQuickFade);
    animator.SetLayerWeight(UpperBodyLayerIndex, 1);
    animator.PlayAnimation(VisitorAnimHash::PainFaceIdle, kQuickFade, UpperBodyLayerIndex);
}

void NPCUpperBodyPainState::OnExit() {
    // The override hides the base version, so without this call the pained face would stay.
    NPCPainState::OnExit();
    brain->Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
}

void NPCLowerBodyPainState::OnEnter() {
    constexpr float PainAssDur = 2.3f;
    constexpr float PainGroinDur = 3.133f;
    if (_hitFromBehind) {
        Hurt(Emotion::Surprised, PainAssDur, Config().lowerBodyBraveChance);
        brain->Body().PlayAnimation(VisitorAnimHash::PainAss, kQuickFade);
    } else {
        Hurt(Emotion::Pain, PainGroinDur, Config().lowerBodyBraveChance);
        brain->Body().PlayAnimation(VisitorAnimHash::PainGroin, kQuickFade);
    }
}

void PoopDirtyState::OnEnter() {
    StandWithFace(*brain, Emotion::Sad);
    brain->Body().PlayAnimation(VisitorAnimHash::HoldNose, kFade);
}

void PoopDirtyState::OnUpdate() {
    constexpr float HoldNoseDuration = 3;
    const NPCBody& body = brain->Body();
    if (!_running) {
        if (Timer() >= HoldNoseDuration) StartRunning();
    } else if (!_despawnTarget || body.IsStranded() || body.HasReachedDestination()) {
        // The target is tested first because RunToExit dereferences it. One that has vanished ends
        // the run just as arrival or being stranded does.
        RequestDespawn();
    } else if (body.Follower().NeedsDestination()) {
        RunToExit();
    }
}

void PoopDirtyState::OnExit() {
    brain->Body().AnimatorController().PlayWalk(kFade);
    brain->Body().Emotion().ResetToNeutral();
}

void PoopDirtyState::StartRunning() {
    _running = true;
    const std::span<const Ref<Object>> exits = brain->ExitPoints();
    // With no exit to run to, the person goes as soon as the nose-holding ends.
    if (exits.empty()) return RequestDespawn();
    _despawnTarget = Random::Pick(exits);
    brain->Body().ExitDock();
    RunToExit();
}

void PoopDirtyState::RunToExit() {
    constexpr float kDefaultRunSpeed = 4;
    const INPCConfig* config = brain->BaseConfig();
    const float speed = config && config->RunSpeed() > 0 ? config->RunSpeed() : kDefaultRunSpeed;
    NPCBody& body = brain->Body();
    // OnUpdate comes back here whenever the follower needs a destination, and a new fade would
    // start the running clip from its beginning.
    if (!body.AnimatorController().IsPlaying(VisitorAnimHash::RunSmell)) {
        body.PlayAnimation(VisitorAnimHash::RunSmell, kQuickFade);
    }
    body.SetDestination(_despawnTarget->Position(), speed);
}

void PoopDirtyState::RequestDespawn() {
    Leave();
    brain->LeaveAfterPoop();
}
