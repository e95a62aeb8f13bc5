/*
 * Abilities that the use button drives while an item is held, each with an on/off state that
 * ReleaseReceiver brings back to off through one hook for both drop and throw. Two of them pass
 * that state on to a Switchboard, which fans it out to objects, effects, sounds and receivers. The
 * lamp has no board and keeps its own flag beside the tween that fades it.
 */
#pragma once

#include "game/items/abilities/release_receiver.h"
#include "game/items/abilities/switchboard.h"

class Renderer;

// What the use button switches on. None of them stays on once it is dropped or thrown.

/// Each use turns it on or off.
class ActivateObjectsOnToggleAbility final : public Component,
                                             public IAbility,
                                             public ReleaseReceiver {
public:
    void Describe(Fields& fields) override { targets.Describe(fields); }

    // The board is the only holder of the state. After a release has switched it off, the next use
    // therefore turns it on instead of needing two presses.
    void Activate() override { targets.Set(!targets.IsOn()); }
    bool CanActivate() const override { return true; }
    float GetCooldown() const override { return 0; }

private:
    // Disabling the item is not a release, so it needs its own switch-off. If both happen, the
    // second Set(false) finds the board off and does nothing.
    void OnDisable() override { targets.Set(false); }
    void OnItemReleased() override { targets.Set(false); }

    Switchboard targets;
};

/// Each use starts it anew.
class ActivateObjectsOnUseAbility final : public Component,
                                          public IAbility,
                                          public ReleaseReceiver {
public:
    void Describe(Fields& fields) override;

    void Activate() override;
    bool CanActivate() const override { return true; }
    float GetCooldown() const override { return 0; }

private:
    void OnDisable() override { SwitchOff(); }
    void OnItemReleased() override { SwitchOff(); }
    void SwitchOff();

    Switchboard targets;
    bool autoDeactivate = false;
    float autoDeactivateDelay = 1;
    Tween _deactivateTimer;
};

/// A lamp: one material fades into a glow and out again.
class EmissionToggleAbility final : public Component, public IAbility, public ReleaseReceiver {
public:
    void Describe(Fields& fields) override;

    void Activate() override { Set(!_isOn); }
    // Either target is enough, so an item with a glow sphere and no renderer can still be used.
    bool CanActivate() const override { return targetRenderer || glowSphere; }
    float GetCooldown() const override { return 0; }

private:
    void OnCreate() override;
    void OnItemReleased() override { Set(false); }
    void Set(bool on);
    void ShowIntensity();

    Ref<Renderer> targetRenderer;
    int materialIndex = 0;
    Ref<Object> glowSphere;
    Color emissionColor{1, 0.95f, 0.6f, 1};
    float emissionIntensity = 1.5f;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.3f;

    bool _isOn = false;
    float _currentIntensity = 0;
    Tween _tween;
};
