/*
 * Switches a mixed set of targets as one. Set filters out repeats while Restart goes straight to
 * Apply, which is why only Restart can play effects again when the board is already on.
 */
#include "game/items/abilities/switchboard.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

namespace {

template <class Player>
void SetPlaying(const std::vector<Ref<Player>>& players, bool on) {
    for (Player* player : players) {
        if (player) on ? player->Play() : player->Stop();
    }
}

}  // namespace

void Switchboard::Describe(Fields& fields) {
    fields.Add("targetObjects", targetObjects);
    fields.Add("targetVFX", targetVFX);
    fields.Add("targetAudio", targetAudio);
    std::vector<Ref<Component>> toggleReceiverObjects;
    fields.Add("toggleReceiverObjects", toggleReceiverObjects);
    // The list is local because only the receivers collected from it are kept.
    _toggleReceivers.Add(toggleReceiverObjects);
}

void Switchboard::Set(bool on) {
    if (on != _isOn) Apply(on);
}

void Switchboard::Apply(bool on) {
    // Stored first, so a receiver that asks IsOn during the switch gets the new state.
    _isOn = on;
    for (Object* target : targetObjects) {
        if (target) target->SetActive(on);
    }
    SetPlaying(targetVFX, on);
    SetPlaying(targetAudio, on);
    _toggleReceivers.Tell(on ? &IToggleReceiver::OnToggleOn : &IToggleReceiver::OnToggleOff);
}
