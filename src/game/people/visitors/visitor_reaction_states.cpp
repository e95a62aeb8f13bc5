#include "game/people/visitors/visitor_reaction_states.h"

#include "engine/base/random.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/particle_system.h"
#include "game/core/audio_manager.h"
#include "game/core/quest_events.h"
#include "game/people/visitors/visitor_spawner.h"

namespace {

namespace Anim = VisitorAnimHash;
using LawEnforcementAnimHash::UpperBodyLayerIndex;

constexpr float kBoltFade = 0.1f;

void ForceFace(EmotionController& face, Emotion emotion) {
    constexpr float kSeconds = 0.5f;
    face.SetEmotion(emotion, 1, kSeconds, /*forceOverride=*/true);
}

}  // namespace

void VisitorHitReactionState::OnEnter() {
    constexpr float kFlinchFade = 0.05f;
    Body().StopMovement();
    Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 1);
    Body().AnimatorController().PlayHitReactionRight(kFlinchFade);
    Face().SetEmotionBlend({{Emotion::Pain, Random::Range(0.6f, 0.8f)},
                            {Emotion::Surprised, Random::Range(0.3f, 0.5f)}});
}

void VisitorHitReactionState::OnUpdate() {
    if (Timer() >= Config().hitReactDuration) Leave();
}

void VisitorHitReactionState::OnExit() {
    Body().AnimatorController().SetLayerWeight(UpperBodyLayerIndex, 0);
}

void VisitorKnockoutState::OnEnter() {
    KnockoutState::OnEnter();
    Body().SetLookAt(false);
    Say(VisitorLine::KnockedOut);
    ForceFace(Face(), Emotion::Pain);
    VisitorSpawner::NotifyVisitorKnockedOut(*brain);
}

void VisitorKnockoutState::OnLimp() {
    constexpr Vec2 kWakeDelay{3, 10};
    _wakeDelay = Random::Range(kWakeDelay);
    ForceFace(Face(), Emotion::Eyes_Close);
}

void VisitorStandupState::OnEnter() {
    constexpr float kWinceSeconds = 0.8f;
    Body().SetLookAt(false);
    StandupState::OnEnter();
    if (_skipPostFight) return;
    Face().SetEmotionBlend({{Emotion::Pain, 0.7f}, {Emotion::Sad, 0.4f}, {Emotion::Defeat, 0.5f}},
                           kWinceSeconds);
}

void VisitorStandupState::Stood() {
    Leave();
    if (_skipPostFight) return brain->GoIdle();
    brain->GoPostFight();
}

void VisitorPostFightState::OnEnter() {
    _dur = Config().GetRandomDuration(Config().postFightDuration);
    Body().StopMovement();

    const float roll = Random::Value();
    if (roll < 0.3f) {
        Play(Anim::Regret, kSlowFade);
        Face().SetEmotionBlend({{Emotion::Sad, 0.8f}, {Emotion::Defeat, 0.6f}});
    } else if (roll < 0.6f) {
        Play(Anim::Wonder, kSlowFade);
        Face().SetEmotionBlend({{Emotion::Surprised, 0.6f}, {Emotion::O, 0.5f}});
    } else if (roll < 0.9f) {
        brain->GoLiesCries();
    } else {
        Face().SetEmotionBlend({{Emotion::Surprised, 0.8f}, {Emotion::Eyes_Up, 0.3f}});
    }
}

void VisitorPostFightState::OnUpdate() {
    if (Timer() < _dur) return;
    Leave();
    if (Random::Chance(Config().panicAfterFightChance)) return brain->GoPanic();
    brain->GoIdle();
}

void VisitorLiesCriesState::OnEnter() {
    constexpr Vec2 kBuiltInDuration{3, 8};
    constexpr float kBlinkSeconds = 0.2f;

    _dur = brain->BehaviorConfig() ? Config().GetRandomDuration(Config().observeDuration) / 2
                                   : Random::Range(kBuiltInDuration);
    Body().StopMovement();
    Body().SetLookAt(false);
    Play(Anim::LiesCries, kSlowFade);
    Say(VisitorLine::Crying);
    Face().SetEmotionBlend({{Emotion::Sad, 1}, {Emotion::Defeat, 0.6f}});
    for (const float second : {0.0f, 1.0f, 2.0f}) {
        Later(second + Random::Range(1.0f, 3.0f), [&face = Face()] { face.Blink(kBlinkSeconds); });
    }
}

void VisitorLiesCriesState::OnUpdate() {
    constexpr float kLeaveChance = 0.8f;
    if (Timer() < _dur) return;
    Leave();
    if (Random::Chance(kLeaveChance)) return brain->GoDespawn(DespawnReason::AfterCrying);
    brain->GoIdle();
}

void VisitorPanicRunState::OnEnter() {
    if (!HeadFor(NearestExit(), Config().panicSpeed, Anim::Run, kBoltFade)) return;
    Face().SetEmotionBlend({{Emotion::Surprised, 1}, {Emotion::O, 0.7f}, {Emotion::Eyes_Up, 0.4f}},
                           kBoltFade);
    AudioManager::Ins().PlaySFX(Body().Gender() == Gender::Female ? "VisitorPanicFemale"_sound
                                                                  : "VisitorPanicMale"_sound);
}

void VisitorRunToDespawnState::OnEnter() {
    HeadFor(RandomExit(), Config().runSpeed, Anim::Walk, kBoltFade);
}

void VisitorOnFireState::OnEnter() {
    constexpr float StampDuration = 3;
    Body().StopMovement();
    Body().SetLookAt(false);
    Play(Anim::FireStamp, kQuickFade);
    Body().FireVFX().GetObject().SetActive(true);
    Body().FireVFX().Play();
    ForceFace(Face(), Emotion::Pain);
    QuestEvents::OnStepByTypeCompleted(QuestConditionType::BurnVisitor, "");
    AfterReal(StampDuration, [this] {
        _isRunning = HeadFor(RandomExit(), Config().panicSpeed, Anim::Run, kQuickFade);
    });
}

void VisitorOnFireState::OnUpdate() {
    if (_isRunning) VisitorExitState::OnUpdate();
}

void VisitorOnFireState::OnArrived() {
    PutOutFire();
    brain->RequestDespawn();
}

void VisitorOnFireState::OnExit() {
    Body().SetLookAt(true);
    PutOutFire();
}

void VisitorOnFireState::PutOutFire() const {
    Body().FireVFX().Stop();
    Body().FireVFX().GetObject().SetActive(false);
}
