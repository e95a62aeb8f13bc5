#pragma once

#include "game/core/item_contracts.h"
#include "game/items/receivers.h"

class AudioSource;
class ParticleSystem;

/// The objects, effects, sounds and receivers that one ability switches together. It begins off.
class Switchboard {
public:
    void Describe(Fields& fields);

    bool IsOn() const { return _isOn; }
    /// Nothing if it is in that state already.
    void Set(bool on);
    /// Starts the effects and sounds again, and tells the receivers again, if it was on.
    void Restart() { Apply(true); }

private:
    void Apply(bool on);

    std::vector<Ref<Object>> targetObjects;
    std::vector<Ref<ParticleSystem>> targetVFX;
    std::vector<Ref<AudioSource>> targetAudio;
    Receivers<IToggleReceiver> _toggleReceivers;
    bool _isOn = false;
};
