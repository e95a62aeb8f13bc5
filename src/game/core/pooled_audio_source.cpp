/*
 * Plays one clip at a time on an AudioSource that is reused. Initialize must come first, as it
 * finds or adds the source that the other methods use. Play copies the clip's settings onto it,
 * and Stop or Reset returns it to a neutral state. Volume changes over time go through FadeTo,
 * which keeps a single running tween in fade.
 */
#include "game/core/pooled_audio_source.h"

void PooledAudioSource::Initialize() {
    audioSource = Find<AudioSource>();
    if (!audioSource) audioSource = GetObject().Add<AudioSource>();
    Reset();
}

void PooledAudioSource::Play(const AudioClipData& clipData, Vec3 position,
                             Asset<AudioMixerGroup> mixerGroup, Callback onFinished) {
    const Asset<AudioClip> clip = clipData.GetRandomClip();
    // Without a clip nothing is changed, and onFinished is dropped uncalled.
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->volume = clipData.volume;
    audioSource->pitch = clipData.GetRandomPitch();
    audioSource->loop = clipData.loop;
    audioSource->spatialBlend = clipData.is3D ? 1 : 0;
    audioSource->maxDistance = clipData.maxDistance;
    audioSource->priority = static_cast<int>(clipData.priority);
    audioSource->output = mixerGroup;
    GetObject().SetPosition(position);
    audioSource->Play();

    isLooping = clipData.loop;
    playStartTime = Time::Now();
    currentClipId = clipData.id;
    onFinishedCallback = std::move(onFinished);
}

// A free source is left as a new one would be, so that nothing of its last sound lingers.
void PooledAudioSource::Reset() {
    // A fade left running would go on writing the volume after it is set back to 1 below.
    fade.Kill();
    isLooping = false;
    playStartTime = 0;
    currentClipId.clear();
    onFinishedCallback = nullptr;
    audioSource->Stop();
    audioSource->clip = nullptr;
    audioSource->loop = false;
    audioSource->volume = 1;
    audioSource->pitch = 1;
    audioSource->spatialBlend = 0;
    audioSource->maxDistance = 50;
    audioSource->priority = static_cast<int>(AudioPriority::Normal);
    audioSource->output = nullptr;
}

void PooledAudioSource::Stop(bool fadeOut, float fadeTime) {
    if (fadeOut && IsPlaying()) {
        // When the fade ends, Stop runs again with fadeOut false and so takes the path below,
        // which resets and calls back.
        FadeTo(0, fadeTime).OnComplete([this] { Stop(); });
        return;
    }
    // Reset first: the callback may start a sound that takes over this very source.
    const Callback onFinished = std::move(onFinishedCallback);
    Reset();
    if (onFinished) onFinished();
}

void PooledAudioSource::SetVolume(float volume, float fadeTime) {
    if (fadeTime > 0) {
        FadeTo(volume, fadeTime);
    } else {
        audioSource->volume = volume;
    }
}

Tween PooledAudioSource::FadeTo(float volume, float fadeTime) {
    // Two tweens on one volume would fight, so the newer replaces the older and starts from the
    // volume reached so far.
    fade.Kill();
    return fade =
               Tween::To(audioSource, audioSource->volume, volume, fadeTime).WithEase(Ease::Linear);
}

bool PooledAudioSource::IsFinished() const {
    if (isLooping) return false;
    // The order matters: a source that is not playing returns true before the clip is read, and
    // Reset leaves that clip null.
    return !IsPlaying() || Time::Now() - playStartTime >= audioSource->clip->Length();
}
