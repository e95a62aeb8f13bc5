/*
 * Starts, stops and reports on the voices of one source, while Audio moves them along. There is at
 * most one main voice, which plays `clip`, beside the one-shots. Start gets each voice its id from
 * Audio, which lists the source for updates in the same call.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("output", output);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("spatialBlend", spatialBlend);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Add("priority", priority);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    const auto isMain = [](const Voice& voice) { return !voice.isOneShot; };
    const auto main = std::ranges::find_if(voices, isMain);
    // The exchange comes first so that the pause ends in any case. Only a paused main voice still
    // on the same clip goes on; otherwise it starts over.
    if (std::exchange(paused, false) && main != voices.end() && IsCurrent(*main)) return;
    std::erase_if(voices, isMain);
    Start(clip, false, 1);
}

void AudioSource::PlayOneShot(Asset<AudioClip> oneShot, float volumeScale) {
    Start(oneShot, true, volumeScale);
}

void AudioSource::Start(Asset<AudioClip> sound, bool isOneShot, float volumeScale) {
    // Not IsActiveAndEnabled: a neighbour's enable hook may play it before its own has run.
    if (!sound || !IsEnabled() || !GetObject().IsActive()) return;
    // The pause belongs to the whole source, so a one-shot also sets a paused main voice going.
    paused = false;
    voices.push_back({.clip = sound,
                      .isOneShot = isOneShot,
                      .volumeScale = volumeScale,
                      .id = Audio::Get().Admit(*this)});
}

void AudioSource::Stop() {
    // The channels fall silent at the next Flush, when nobody wants these voices.
    voices.clear();
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused &&
           std::ranges::any_of(voices, [this](const Voice& voice) { return IsCurrent(voice); });
}
