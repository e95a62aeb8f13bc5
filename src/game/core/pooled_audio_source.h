#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/audio_database.h"

/// One of the audio manager's sources.
class PooledAudioSource final : public Component {
public:
    using Callback = std::function<void()>;

    void Initialize();
    /// `onFinished` is called by `Stop`, and not when the sound ends by itself.
    void Play(const AudioClipData& clipData, Vec3 position, Asset<AudioMixerGroup> mixerGroup,
              Callback onFinished);
    /// Silences it and forgets everything, without calling back.
    void Reset();
    void Stop(bool fade = false, float fadeTime = 0.5f);
    void SetVolume(float volume, float fadeTime = 0);
    void Pause() { audioSource->Pause(); }
    void Resume() { audioSource->Resume(); }

    bool IsPlaying() const { return audioSource->IsPlaying(); }
    bool IsFinished() const;
    bool IsLooping() const { return isLooping; }
    /// On game time.
    double PlayStartTime() const { return playStartTime; }
    const std::string& CurrentClipId() const { return currentClipId; }

private:
    Tween FadeTo(float volume, float fadeTime);

    Ref<AudioSource> audioSource;
    bool isLooping = false;
    double playStartTime = 0;
    std::string currentClipId;
    Tween fade;
    Callback onFinishedCallback;
};
