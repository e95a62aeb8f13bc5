/*
 * An item's uses reach these components through `OnAbilityActivated`, which
 * `ItemBase::ActivateAbility` calls on the entries of its `abilityReceiverObjects`, in list order.
 * Each one answers with its own side effect: a recoil, a moving lid, a count of uses, a character
 * motion or a sound. The recoil and the lid also listen for the item's release, so that their
 * state follows the hand as well as the use.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/items/abilities/release_receiver.h"

class AudioSource;
class ItemBase;
class ItemPickupHandler;

// What goes with each use of a held item, just before its ability runs.

class ItemRecoilAbility final : public Component,
                                public IAbilityEventReceiver,
                                public ReleaseReceiver {
public:
    void Describe(Fields& fields) override;
    void OnAbilityActivated() override;
    // Pick-up and release share `ChangeHands` and differ only in the flag, so a rule for one side
    // should be checked against the other.
    void OnItemPickedUp(Object*) override { ChangeHands(true); }

private:
    // Relative to the parent, so a pose taken once stays valid while the hand carries the item
    // about.
    struct LocalPose {
        Vec3 position;
        Vec3 rotation;  ///< Euler degrees.
    };

    void OnItemReleased() override { ChangeHands(false); }
    void ChangeHands(bool held);
    void Kick();

    Ref<Object> recoilTarget;
    Vec3 recoilPositionKick{0, 0, -0.1f};
    float recoilPositionDuration = 0.05f;
    Ease recoilPositionEase = Ease::OutQuad;
    float returnPositionDuration = 0.1f;
    Ease returnPositionEase = Ease::InOutQuad;
    Vec3 recoilRotationKick{-5, 0, 0};
    // The default times add up to 0.05 + 0.1 = 0.15 s for the position and 0.05 + 0.12 = 0.17 s
    // for the rotation, so the two parts have different lengths.
    float recoilRotationDuration = 0.05f;
    Ease recoilRotationEase = Ease::OutQuad;
    float returnRotationDuration = 0.12f;
    Ease returnRotationEase = Ease::InOutQuad;
    float recoilDelay = 0;

    /// Taken at the first kick after a pick-up.
    std::optional<LocalPose> rest;
    Tween _recoilSeq;
    bool _isHeld = false;
};

/// One use opens the lid and the next closes it, unless it is still moving.
class LidAnimationReceiver final : public Component,
                                   public IAbilityEventReceiver,
                                   public ReleaseReceiver {
public:
    void Describe(Fields& fields) override;
    void OnAbilityActivated() override;

private:
    void OnCreate() override;
    void OnDisable() override { SnapShut(); }
    void OnItemReleased() override { SnapShut(); }
    void RaisePreview();
    void LowerPreview();
    void SnapShut();

    Ref<Object> _lid;
    // A quaternion keeps an orientation and not the turns that led to it: -320 degrees about z is
    // the same pose as -320 + 360 = 40.
    Quat _openRotation = FromEuler({0, 0, -320});
    float _duration = 0.5f;
    Ease _openEase = Ease::OutBack;
    Ease _closeEase = Ease::InBack;
    /// Rises out of the open box.
    Ref<Object> _previewItem;
    float _previewRiseY = 0.04f;
    float _previewRiseDur = 0.3f;

    Quat _closedRotation = kNoRotation;
    Vec3 _previewOrigin = kZero;
    bool _isOpen = false;
    Tween _lidTween, _previewTween;
};

/// The use that empties the item still runs. Enabling refills it.
class ReduceAmountOfUsableTimesAbility final : public Component, public IAbilityEventReceiver {
public:
    void Describe(Fields& fields) override;
    // `ItemBase::ActivateAbility` tests whether the ability is usable before it tells its
    // receivers and not again after, so disabling the ability during this call stops the next use
    // and not the current one.
    void OnAbilityActivated() override;

private:
    void OnEnable() override;
    void HideLastVisual();

    int maxUses = 6;
    bool hideVisualOnUse = false;
    std::vector<Ref<Object>> visualObjects;
    // Starts at 0 and not at `maxUses`; the refill on enabling gives it its first real value.
    int _remainingUses = 0;
};

/// Only the hero has these motions.
class UseAnimationAbility final : public Component, public IAbilityEventReceiver {
public:
    enum class UseAnimType { Shoot, Slice, Hit, None };

    void Describe(Fields& fields) override;
    void OnAbilityActivated() override;

private:
    void Play() const;

    Ref<ItemPickupHandler> pickupHandler;
    UseAnimType animType = UseAnimType::Shoot;
    float delay = 0;
};

class UseSFXAbility final : public Component, public IAbilityEventReceiver {
public:
    // Selects which of the two sources below applies: a key for the audio manager, or an audio
    // source of the item's own.
    enum class SFXMode { AudioManagerKey, AudioSource };

    void Describe(Fields& fields) override;
    void OnAbilityActivated() override;

private:
    void Play() const;

    SFXMode mode = SFXMode::AudioManagerKey;
    std::string sfxKey;
    Ref<AudioSource> audioSource;
    float delay = 0;
};
