#pragma once

#include "engine/scene/component.h"
#include "game/core/quest_contracts.h"

class AudioSource;
class BalloonGroup;
class BalloonHolder;
class BalloonShooterGroup;
class GunTable;
class Image;
class ParticleSystem;

/// Popped by a shot or a thrown item.
class Balloon final : public Component {
public:
    void Describe(Fields& fields) override;
    void Restore();
    void PopByRocket() { Pop("Rocket"); }

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Pop(std::string_view sourceId);

    Ref<ParticleSystem> popVFX;
    Ref<AudioSource> popAudio;  ///< Not on the balloon, which is switched off as it pops.
    Ref<BalloonGroup> _group;
    Ref<BalloonHolder> _holder;
    bool _isPopped = false;
};

/// A bunch of balloons that all come back a while after the first is popped.
class BalloonGroup final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnBalloonPopped();

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Drains the dial from where game time has got to, which goes on while the group is disabled.
    void RunCooldown();
    void CompleteCooldown();
    void ShowDial(bool show);

    Ref<Image> fillCoolDown;
    Ref<Object> canvasCoolDown;
    float cooldownDuration = 60;
    std::vector<Ref<Balloon>> _balloons;
    bool _isCooldownActive = false;
    double _cooldownStartTime = 0;
};

/// One stage of a shooting stand, which is won when all the balloons below it are popped.
class BalloonHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(int index, BalloonShooterGroup& group);
    void OnBalloonPopped();
    void ResetBalloons();

private:
    void OnEnable() override;

    Ref<Object> gunItem;
    Ref<ParticleSystem> completeVFX;
    Ref<AudioSource> completeAudio;
    std::vector<Ref<Balloon>> _balloons;
    int _poppedCount = 0;
    int _holderIndex = 0;
    bool _completed = false;
    bool _hasBeenActivated = false;
    Ref<BalloonShooterGroup> _group;
};

/// The shooting stand: the stage that was enabled last is the only one showing.
class BalloonShooterGroup final : public Component, public IResetable {
public:
    void Describe(Fields& fields) override;
    size_t StageCount() const { return holders.size(); }
    void OnHolderEnabled(BalloonHolder& holder);
    void Reset() override;

private:
    void OnCreate() override;

    std::vector<Ref<BalloonHolder>> holders;
    Ref<GunTable> gunTable;
    Ref<BalloonHolder> _activeHolder;
};
