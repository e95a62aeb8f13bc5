/*
 * Feedback that accompanies the use of an item: recoil, a lid, a use counter, a character
 * animation and a sound. Each starts from OnAbilityActivated; the counter alone reaches back to
 * the item, to disable its ability once the uses run out. Recoil, animation and sound share
 * NowOrAfter for their delay. Recoil and lid move parts away from a remembered pose, so that pose
 * must be read while the part is at rest.
 */
#include "game/items/abilities/use_feedback.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio_manager.h"
#include "game/items/item_base.h"
#include "game/player/jxw_character_animation.h"

namespace {

void NowOrAfter(Owner owner, float seconds, Tween::Callback call) {
    // Without a delay the call runs inside the use itself and not through a tween, so it takes
    // effect before this returns.
    if (seconds <= 0) return call();
    Tween::Delay(owner, seconds, std::move(call));
}

}  // namespace

void ItemRecoilAbility::Describe(Fields& fields) {
    fields.Add("recoilTarget", recoilTarget);
    fields.Add("recoilPositionKick", recoilPositionKick);
    fields.Add("recoilPositionDuration", recoilPositionDuration);
    fields.Add("recoilPositionEase", recoilPositionEase);
    fields.Add("returnPositionDuration", returnPositionDuration);
    fields.Add("returnPositionEase", returnPositionEase);
    fields.Add("recoilRotationKick", recoilRotationKick);
    fields.Add("recoilRotationDuration", recoilRotationDuration);
    fields.Add("recoilRotationEase", recoilRotationEase);
    fields.Add("returnRotationDuration", returnRotationDuration);
    fields.Add("returnRotationEase", returnRotationEase);
    fields.Add("recoilDelay", recoilDelay);
    if (!recoilTarget) recoilTarget = GetObject();
}

void ItemRecoilAbility::OnAbilityActivated() {
    // Kick tests _isHeld again, because the item can leave the hand during the delay.
    if (_isHeld) NowOrAfter(this, recoilDelay, [this] { Kick(); });
}

void ItemRecoilAbility::ChangeHands(bool held) {
    // The root's rest pose was a place in the hand that it has just left.
    const bool isRoot = recoilTarget && recoilTarget->Find<ItemPickupHandler>();
    // Completing puts a moving part, such as a slide, back at its rest pose. The root, known by
    // its pickup handler, is only stopped, since completing would move the whole item.
    isRoot ? _recoilSeq.Kill() : _recoilSeq.Complete();
    _isHeld = held;
    // The next hold may place the target elsewhere, so its first kick reads the pose anew.
    rest.reset();
}

void ItemRecoilAbility::Kick() {
    if (!_isHeld || !recoilTarget) return;
    Object& target = *recoilTarget;
    // Read once per hold, before the first kick. Reading it at each kick would take a
    // half-recoiled pose for rest, and rapid use would make the item creep away.
    if (!rest) rest = LocalPose{target.LocalPosition(), ToEuler(target.LocalRotation())};
    _recoilSeq.Complete();

    // Offsets count from rest, not from the current pose: with rest at z 0.3, a kick of -0.1 goes
    // to 0.2, and the return, with an offset of zero, to 0.3.
    const auto move = [&](Vec3 offset, float seconds, Ease ease) {
        return Tween::MoveLocal(this, target, rest->position + offset, seconds).WithEase(ease);
    };
    const auto turn = [&](Vec3 offset, float seconds, Ease ease) {
        return Tween::RotateLocal(this, target, FromEuler(rest->rotation + offset), seconds)
            .WithEase(ease);
    };
    // Each Join runs beside the Append before it, so position and rotation kick together and then
    // return together.
    _recoilSeq = Tween::Sequence(this)
                     .Append(move(recoilPositionKick, recoilPositionDuration, recoilPositionEase))
                     .Join(turn(recoilRotationKick, recoilRotationDuration, recoilRotationEase))
                     .Append(move(kZero, returnPositionDuration, returnPositionEase))
                     .Join(turn(kZero, returnRotationDuration, returnRotationEase));
}

void LidAnimationReceiver::Describe(Fields& fields) {
    fields.Add("_lid", _lid);
    fields.Add("_openRotation", _openRotation);
    fields.Add("_duration", _duration);
    fields.Add("_openEase", _openEase);
    fields.Add("_closeEase", _closeEase);
    fields.Add("_previewItem", _previewItem);
    fields.Add("_previewRiseY", _previewRiseY);
    fields.Add("_previewRiseDur", _previewRiseDur);
}

void LidAnimationReceiver::OnCreate() {
    if (_lid) _closedRotation = _lid->LocalRotation();
    if (_previewItem) _previewOrigin = _previewItem->LocalPosition();
}

void LidAnimationReceiver::OnAbilityActivated() {
    // A use while the lid is moving is ignored, so it does not turn round halfway.
    if (!_lid || _lidTween.IsActive()) return;
    _isOpen = !_isOpen;
    _lidTween =
        Tween::RotateLocal(this, *_lid, _isOpen ? _openRotation : _closedRotation, _duration)
            .WithEase(_isOpen ? _openEase : _closeEase);
    if (_isOpen) {
        // The preview waits for the open lid before it rises. On closing it drops at once, without
        // a tween, so that it is down before the lid is.
        _lidTween.OnComplete([this] { RaisePreview(); });
    } else {
        LowerPreview();
    }
}

void LidAnimationReceiver::RaisePreview() {
    if (!_previewItem) return;
    _previewTween =
        Tween::MoveLocal(this, *_previewItem, _previewOrigin + kUp * _previewRiseY, _previewRiseDur)
            .WithEase(_openEase);
}

void LidAnimationReceiver::LowerPreview() {
    // A rise still under way would otherwise lift the preview again after it has been put back.
    _previewTween.Kill();
    if (_previewItem) _previewItem->SetLocalPosition(_previewOrigin);
}

void LidAnimationReceiver::SnapShut() {
    // The tweens are stopped before the pose is set, or they would go on moving the lid away from
    // it.
    _lidTween.Kill();
    LowerPreview();
    if (_lid) _lid->SetLocalRotation(_closedRotation);
    _isOpen = false;
}

void ReduceAmountOfUsableTimesAbility::Describe(Fields& fields) {
    fields.Add("maxUses", maxUses);
    fields.Add("hideVisualOnUse", hideVisualOnUse);
    fields.Add("visualObjects", visualObjects);
}

void ReduceAmountOfUsableTimesAbility::OnEnable() {
    // Enabling the item again refills it: the count and, where they are used, the visuals start
    // full.
    _remainingUses = maxUses;
    if (!hideVisualOnUse) return;
    for (Object* visual : visualObjects) {
        if (visual) visual->SetActive(true);
    }
}

void ReduceAmountOfUsableTimesAbility::OnAbilityActivated() {
    if (hideVisualOnUse) HideLastVisual();
    // With maxUses at 3, the count goes 2, 1, 0, and the third use disables the ability. A maxUses
    // of 1 or less allows a single use.
    if (--_remainingUses > 0) return;
    if (ItemBase* item = FindInParents<ItemBase>()) item->SetAbilityDisabled(true);
}

void ReduceAmountOfUsableTimesAbility::HideLastVisual() {
    // Searching from the back hides the visuals last to first. Of three whose third is already
    // hidden, the second goes; null entries are passed over.
    const auto last = std::find_if(visualObjects.rbegin(), visualObjects.rend(),
                                   [](Object* visual) { return visual && visual->IsActiveSelf(); });
    if (last != visualObjects.rend()) (*last)->SetActive(false);
}

void UseAnimationAbility::Describe(Fields& fields) {
    fields.AddOrFind("pickupHandler", pickupHandler);
    fields.Add("animType", animType);
    fields.Add("delay", delay);
}

void UseAnimationAbility::OnAbilityActivated() {
    NowOrAfter(this, delay, [this] { Play(); });
}

void UseAnimationAbility::Play() const {
    // The holder is looked up when the animation plays, not when the use began, so after a delay
    // it is whoever has the item then. With nobody holding it, nothing plays.
    JXWCharacterAnimation* holder = pickupHandler->GetAnim();
    if (!holder) return;
    switch (animType) {
        case UseAnimType::Shoot:
            return holder->CharacterShoot();
        case UseAnimType::Slice:
            return holder->CharacterSlice();
        case UseAnimType::Hit:
            return holder->CharacterHit();
        case UseAnimType::None:
            return;
    }
}

void UseSFXAbility::Describe(Fields& fields) {
    fields.Add("mode", mode);
    fields.Add("sfxKey", sfxKey, NameKind::Sound);
    fields.Add("audioSource", audioSource);
    fields.Add("delay", delay);
}

void UseSFXAbility::OnAbilityActivated() {
    NowOrAfter(this, delay, [this] { Play(); });
}

void UseSFXAbility::Play() const {
    // In this mode sfxKey is ignored, even if no source is set; otherwise the audio manager plays
    // the key, and an empty one stays silent.
    if (mode == SFXMode::AudioSource) {
        if (audioSource) audioSource->Play();
    } else if (!sfxKey.empty()) {
        AudioManager::Ins().PlaySFX(sfxKey);
    }
}
