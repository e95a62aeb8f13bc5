/*
 * Plays sounds by id on a pool of reusable sources. A play looks up the database entry, takes a
 * source, starts it in the mixer group for its type and lists it as active; a periodic sweep
 * recycles it once it has finished. Music and named loops also keep a pointer to their source,
 * which recycling has to drop before that source serves another sound. Volumes set here are
 * clamped to between 0 and 1 and reach the mixer as decibels.
 */
#include "game/core/audio_manager.h"

void AudioManager::Describe(Fields& fields) {
    fields.Add("audioDatabase", audioDatabase);
    fields.Add("audioMixer", audioMixer);
    fields.Add("bgmMixerGroup", bgmMixerGroup);
    fields.Add("sfxMixerGroup", sfxMixerGroup);
    fields.Add("voiceMixerGroup", voiceMixerGroup);
    fields.Add("uiMixerGroup", uiMixerGroup);
    fields.Add("initialPoolSize", initialPoolSize);
    fields.Add("maxPoolSize", maxPoolSize);
    fields.Add("masterVolume", masterVolume);
    fields.Add("bgmVolume", bgmVolume);
    fields.Add("sfxVolume", sfxVolume);
    fields.Add("voiceVolume", voiceVolume);
    fields.Add("uiVolume", uiVolume);
    fields.Add("masterVolumeParam", masterVolumeParam);
    fields.Add("bgmVolumeParam", bgmVolumeParam);
    fields.Add("sfxVolumeParam", sfxVolumeParam);
    fields.Add("voiceVolumeParam", voiceVolumeParam);
    fields.Add("uiVolumeParam", uiVolumeParam);
}

void AudioManager::OnCreate() {
    for (int i = 0; i < initialPoolSize; ++i) audioSourcePool.emplace_back(CreateSource());
    lastCleanupTime = Time::Now();
}

void AudioManager::OnFirstFrame() {
    SetMixerVolume(bgmVolumeParam, bgmVolume);
    SetMixerVolume(sfxVolumeParam, sfxVolume);
}

void AudioManager::OnUpdate() {
    if (Time::Now() - lastCleanupTime < CLEANUP_INTERVAL) return;
    lastCleanupTime = Time::Now();
    // Backwards, because recycling erases the source from the list being walked.
    for (int i = GetActiveSourceCount() - 1; i >= 0; --i) {
        if (activeAudioSources[i]->IsFinished()) Recycle(*activeAudioSources[i]);
    }
}

PooledAudioSource* AudioManager::PlaySFX(std::string_view sfxId, Vec3 position, float minInterval) {
    // The interval is shared by all positions of one id, and a refused or failed play does not
    // restart it. With an interval of 0.1 and a play at 1.00, a call at 1.05 is refused and one at
    // 1.10 goes through.
    const auto last = lastPlayedTimes.find(sfxId);
    // The slack lets exactly one interval pass, however the frame times were rounded.
    if (last != lastPlayedTimes.end() && Time::Now() - last->second < minInterval - 1e-6)
        return nullptr;
    PooledAudioSource* source = Play(sfxId, position);
    if (source) {
        lastPlayedTimes[std::string(sfxId)] = Time::Now();
        AudioEvents::OnSFXPlayed(sfxId, position);
    }
    return source;
}

PooledAudioSource* AudioManager::Play(std::string_view audioId, Vec3 position,
                                      Callback onFinished) {
    if (const AudioClipData* entry = FindEntry(audioId))
        return PlayEntry(*entry, position, entry->audioType, std::move(onFinished));
    Log::Warning("Audio clip '{}' not found!", audioId);
    return nullptr;
}

PooledAudioSource* AudioManager::PlayLoop(std::string_view loopId, Vec3 position) {
    // The old loop must give up its name first, since emplace leaves an existing entry as it is.
    StopLoop(loopId, true);
    PooledAudioSource* source = Play(loopId, position);
    if (source) playingLoops.emplace(loopId, source);
    return source;
}

void AudioManager::StopLoop(std::string_view loopId, bool fade) {
    if (const auto loop = playingLoops.extract(std::string(loopId))) loop.mapped()->Stop(fade);
}

void AudioManager::PlayBGM(std::string_view bgmId, bool crossfade, float fadeTime) {
    if (bgmId == currentBGMId && IsBGMPlaying()) return;
    // Looked up before anything stops, so an unknown id leaves the present music playing.
    const AudioClipData* entry = FindEntry(bgmId);
    if (!entry) return Log::Warning("BGM '{}' not found!", bgmId);
    if (currentBGM) currentBGM->Stop(crossfade, fadeTime);

    currentBGMId = entry->id;
    // A track that is fading out is still currentBGM during this call, so TakeSource does not take
    // its source for the new one.
    currentBGM = PlayEntry(*entry, kZero, AudioType::BGM, [this] {
        // Music that fades out under its successor must not take that one's name with it.
        if (currentBGM && currentBGM->CurrentClipId().empty()) ForgetBGM();
        AudioEvents::OnBGMStopped();
    });
    if (!currentBGM) return ForgetBGM();
    if (crossfade) {
        currentBGM->SetVolume(0);
        currentBGM->SetVolume(entry->volume, fadeTime);
    }
    AudioEvents::OnBGMStarted(entry->id);
}

void AudioManager::StopBGM(bool fade) {
    if (currentBGM) currentBGM->Stop(fade);
}

void AudioManager::PauseBGM() {
    if (currentBGM) currentBGM->Pause();
}

void AudioManager::ResumeBGM() {
    if (currentBGM) currentBGM->Resume();
}

void AudioManager::StopAllSFX() {
    // Spares the current music alone; loops, voices and interface sounds stop too.
    for (PooledAudioSource* source : std::vector(activeAudioSources)) {
        if (source != currentBGM) source->Stop();
    }
}

void AudioManager::StopAll() {
    // Recycling erases from the active list, so the loop walks a copy.
    for (PooledAudioSource* source : std::vector(activeAudioSources)) {
        source->Stop();
        Recycle(*source);
    }
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    SetMixerVolume(masterVolumeParam, masterVolume);
    AudioEvents::OnVolumeChanged(masterVolume);
}

void AudioManager::SetBGMVolume(float volume) {
    bgmVolume = Clamp01(volume);
    SetMixerVolume(bgmVolumeParam, bgmVolume);
}

void AudioManager::SetSFXVolume(float volume) {
    sfxVolume = Clamp01(volume);
    SetMixerVolume(sfxVolumeParam, sfxVolume);
}

bool AudioManager::IsSFXPlaying(std::string_view id) const {
    return std::ranges::any_of(activeAudioSources, [&](const PooledAudioSource* source) {
        // A finished source stays listed until the next sweep, so being listed is not enough.
        return source != currentBGM && source->CurrentClipId() == id && source->IsPlaying();
    });
}

Asset<AudioMixerGroup> AudioManager::GetMixerGroup(AudioType type) const {
    switch (type) {
        case AudioType::BGM:
            return bgmMixerGroup;
        case AudioType::Voice:
            return voiceMixerGroup;
        case AudioType::UI:
            return uiMixerGroup;
        default:
            return sfxMixerGroup;
    }
}

const AudioClipData* AudioManager::FindEntry(std::string_view id) const {
    return audioDatabase ? audioDatabase->GetClipData(id) : nullptr;
}

// The type comes from the caller, so music goes to the music group whatever its entry says. Null
// means that no source could be had.
PooledAudioSource* AudioManager::PlayEntry(const AudioClipData& entry, Vec3 position,
                                           AudioType type, Callback onFinished) {
    PooledAudioSource* source = TakeSource();
    if (!source) return nullptr;
    source->Play(entry, position, GetMixerGroup(type), std::move(onFinished));
    activeAudioSources.emplace_back(source);
    return source;
}

PooledAudioSource& AudioManager::CreateSource() {
    auto& source = Scene::Create("PooledAudioSource", &GetObject()).Add<PooledAudioSource>();
    source.Initialize();
    return source;
}

PooledAudioSource* AudioManager::TakeSource() {
    if (audioSourcePool.empty()) {
        // A new source goes straight to the caller and joins the pool only when it is recycled.
        if (GetActiveSourceCount() < maxPoolSize) return &CreateSource();
        PooledAudioSource* oldest = nullptr;
        for (PooledAudioSource* source : activeAudioSources) {
            // Music and loops are not cut off for a new sound; if nothing else is active, the new
            // sound is not played.
            if (source == currentBGM || source->IsLooping()) continue;
            if (!oldest || source->PlayStartTime() < oldest->PlayStartTime()) oldest = source;
        }
        if (!oldest) return nullptr;
        Recycle(*oldest);
    }
    PooledAudioSource* source = audioSourcePool.front();
    audioSourcePool.pop_front();
    return source;
}

void AudioManager::Recycle(PooledAudioSource& source) {
    // A source no longer listed is left alone; pooling it twice would let two sounds share it.
    if (std::erase(activeAudioSources, &source) == 0) return;
    std::erase_if(playingLoops, [&](const auto& loop) { return loop.second == &source; });
    if (currentBGM == &source) ForgetBGM();
    source.Reset();
    audioSourcePool.emplace_back(source);
}

void AudioManager::ForgetBGM() {
    currentBGM = nullptr;
    currentBGMId.clear();
}

void AudioManager::SetMixerVolume(const std::string& param, float volume) {
    if (!audioMixer || param.empty()) return;
    // A volume of 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. The logarithm of 0 is minus
    // infinity, so silence has a value of its own.
    audioMixer->SetDecibels(param, volume > 0 ? 20 * std::log10(volume) : AudioMixer::kSilence);
}
