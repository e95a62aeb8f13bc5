#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

/// Plays one `clip`, and any number of one-shots over it, on real time. It is silent while it is
/// disabled. Its members may be changed while it plays.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, or goes on where it was paused.
    void Play();
    void PlayOneShot(Asset<AudioClip> oneShot, float volumeScale = 1);
    // These three include the one-shots.
    void Stop();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const;

    /// Changing it stops the old one at the end of the frame.
    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// From flat (0) to heard from where its object is (1).
    float spatialBlend = 0;
    /// At full volume within the first, and silent beyond the second.
    float minDistance = 4;
    float maxDistance = 50;
    /// When the channels run out, lower numbers are heard first.
    int priority = 128;

private:
    friend class Audio;

    struct Voice {
        Asset<AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1;
        double position = 0;  ///< In seconds of the clip.
        uint64_t id = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Start(Asset<AudioClip> sound, bool isOneShot, float volumeScale);
    bool IsCurrent(const Voice& voice) const { return voice.isOneShot || voice.clip == clip; }

    std::vector<Voice> voices;
    bool paused = false;
};
