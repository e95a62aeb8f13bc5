#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/per_run.h"

class Speakers;

enum class AudioOutput {
    None,
    Device,    ///< Falls back to None where there is no sound device.
    Loopback,  ///< Mixes only when asked to, so that a test can listen.
};

/// Moves every source along by the engine's own clock, whether or not anything can be heard, and
/// keeps the speakers in step.
class Audio : public System<Audio> {
public:
    explicit Audio(AudioOutput output);
    ~Audio();

    /// `listener` may be null, which makes every source flat.
    void Update(const Object* listener);
    /// The next `seconds` of a Loopback's mix: left and right in turn, -1..1.
    std::vector<float> RenderMix(float seconds);

private:
    friend class AudioClip;
    friend class AudioSource;

    void Prepare(const AudioClip& clip);
    /// Answers the id of a new voice.
    uint64_t Admit(AudioSource& source);
    void Advance(AudioSource& source);
    void Sound(const AudioSource& source, const Object* listener);

    std::unique_ptr<Speakers> speakers;
    std::vector<Ref<AudioSource>> sources;
    uint64_t lastVoice = 0;
};
