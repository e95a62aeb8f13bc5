/*
 * Hands out sounds by text id: a caller gets back the pooled source that plays, or null, and need
 * not own it. Music keeps one source and its id, loops are kept by id, and the active list holds
 * sources too, so one source can be named in several fields at once and Recycle has to clear them
 * together. The events in AudioEvents are static, so they exist apart from the manager and
 * listeners can subscribe before there is one.
 */
#pragma once

#include <deque>
#include <map>

#include "game/core/pooled_audio_source.h"
#include "game/core/singleton.h"

struct AudioEvents {
    // The id comes as a string_view, so a listener that keeps it beyond the call must copy the
    // text.
    static inline Event<std::string_view> OnBGMStarted;
    static inline Event<> OnBGMStopped;
    static inline Event<std::string_view, Vec3> OnSFXPlayed;
    static inline Event<float> OnVolumeChanged;
};

/// Plays sounds by id on a pool of sources. Whatever answers a source answers null when nothing
/// was played.
class AudioManager final : public Singleton<AudioManager> {
public:
    using Callback = PooledAudioSource::Callback;

    void Describe(Fields& fields) override;

    /// Refuses an id that it played less than `minInterval` seconds of game time ago.
    PooledAudioSource* PlaySFX(std::string_view sfxId, Vec3 position = kZero,
                               float minInterval = 0.1f);
    PooledAudioSource* Play(std::string_view audioId, Vec3 position = kZero,
                            Callback onFinished = nullptr);
    // Takes the defaults of Play, so the position is kZero and no callback is passed.
    PooledAudioSource* PlayUI(std::string_view uiId) { return Play(uiId); }
    PooledAudioSource* PlayLoop(std::string_view loopId, Vec3 position = kZero);
    void StopLoop(std::string_view loopId, bool fade);

    void PlayBGM(std::string_view bgmId, bool crossfade, float fadeTime);
    void StopBGM(bool fade);
    void PauseBGM();
    void ResumeBGM();

    void StopAllSFX();
    void StopAll();

    // Linear, clamped to 0..1.
    void SetMasterVolume(float volume);
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);

    bool IsBGMPlaying() const { return currentBGM && currentBGM->IsPlaying(); }
    // Refers to the member itself, so the text changes under a caller that holds on to it; copy it
    // to remember an id.
    const std::string& GetCurrentBGM() const { return currentBGMId; }
    bool IsSFXPlaying(std::string_view id) const;
    int GetActiveSourceCount() const { return static_cast<int>(activeAudioSources.size()); }
    Asset<AudioMixerGroup> GetMixerGroup(AudioType type) const;
    Asset<AudioDatabase> Database() const { return audioDatabase; }

private:
    static constexpr float CLEANUP_INTERVAL = 2;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    const AudioClipData* FindEntry(std::string_view id) const;
    PooledAudioSource* PlayEntry(const AudioClipData& entry, Vec3 position, AudioType type,
                                 Callback onFinished);
    PooledAudioSource& CreateSource();
    // Answers a pointer where CreateSource answers a reference, so check it for null before use.
    PooledAudioSource* TakeSource();
    /// Takes it out of use, and out of everything that still names it.
    void Recycle(PooledAudioSource& source);
    void ForgetBGM();
    void SetMixerVolume(const std::string& param, float volume);

    Asset<AudioDatabase> audioDatabase;
    Asset<AudioMixer> audioMixer;
    Asset<AudioMixerGroup> bgmMixerGroup, sfxMixerGroup, voiceMixerGroup, uiMixerGroup;
    int initialPoolSize = 15;
    int maxPoolSize = 50;
    float masterVolume = 1, bgmVolume = 1, sfxVolume = 1, voiceVolume = 1, uiVolume = 1;
    std::string masterVolumeParam = "MasterVolume";
    std::string bgmVolumeParam = "BGMVolume";
    std::string sfxVolumeParam = "SFXVolume";
    std::string voiceVolumeParam = "VoiceVolume";
    std::string uiVolumeParam = "UIVolume";

    std::deque<Ref<PooledAudioSource>> audioSourcePool;
    std::vector<Ref<PooledAudioSource>> activeAudioSources;
    // Tested before each use, as in IsBGMPlaying, because it is empty while no music has a source.
    Ref<PooledAudioSource> currentBGM;
    std::string currentBGMId;
    double lastCleanupTime = 0;
    // The transparent std::less<> lets a string_view be looked up without building a std::string
    // first; adding a new id still needs one.
    std::map<std::string, double, std::less<>> lastPlayedTimes;
    std::map<std::string, Ref<PooledAudioSource>, std::less<>> playingLoops;
};
