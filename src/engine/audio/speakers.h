#pragma once

#include <AL/alc.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

/// OpenAL. Each frame it is told all that should be sounding, and makes it so.
class Speakers {
public:
    struct Sound {
        uint64_t voice;
        const AudioClip* clip;
        double position;  ///< Where to begin, if it is not sounding yet.
        float gain;
        float pitch;
        float pan;  ///< -1 is left.
        bool loop;
        int priority;
    };

    /// Null when nothing can be heard.
    static std::unique_ptr<Speakers> Open(AudioOutput output);
    Speakers(ALCdevice* device, ALCcontext* context);
    ~Speakers();

    void Prepare(const AudioClip& clip);
    void Want(const Sound& sound);
    /// Starts and adjusts what was wanted since the last call, and stops everything else.
    void Flush();
    std::vector<float> Render(float seconds);

private:
    struct Channel {
        unsigned source = 0;
        uint64_t voice = 0;  ///< 0 while it is free.
    };

    void Play(const Sound& sound);

    ALCdevice* device;
    ALCcontext* context;
    std::unordered_map<const AudioClip*, unsigned> buffers;
    std::vector<Channel> channels;
    std::vector<Sound> wanted;
};
