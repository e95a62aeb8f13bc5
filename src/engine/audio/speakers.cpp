/*
 * Maps the wanted voices onto a fixed set of OpenAL sources. Want gathers a frame's sounds; Flush
 * picks the most important, frees the channels of voices no longer wanted, and has Play adjust or
 * start the rest. Channels are matched by voice id, so a sound that goes on is not restarted. A
 * clip must go through Prepare before it is played.
 */
#include "engine/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr int kChannels = 64;
constexpr int kLoopbackRate = 44100;

}  // namespace

std::unique_ptr<Speakers> Speakers::Open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    const bool loopback = output == AudioOutput::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Only for loopback, where Render counts on stereo floats at this rate. The zero ends the
    // list.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             kLoopbackRate,
                             0};
    ALCcontext* context = alcCreateContext(device, loopback ? format : nullptr);
    if (context) return std::make_unique<Speakers>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), channels(kChannels) {
    alcMakeContextCurrent(context);
    // Audio has already worked distance into the gain; OpenAL would apply it a second time.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels) alGenSources(1, &channel.source);
}

Speakers::~Speakers() {
    // Sources go before buffers, as OpenAL refuses to delete a buffer still attached to one. Both
    // need the context, so it goes after them.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Speakers::Prepare(const AudioClip& clip) {
    const auto [mono, rate] = clip.Decode();
    ALuint& buffer = buffers[&clip];
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so `mono` may go when this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, mono.data(),
                 static_cast<ALsizei>(std::span(mono).size_bytes()), rate);
}

void Speakers::Want(const Sound& sound) {
    // Silent sounds take up no channel. Audio still moves them on, so they can come back at the
    // right place.
    if (sound.gain > 0) wanted.push_back(sound);
}

void Speakers::Flush() {
    if (wanted.size() > channels.size()) {
        // Lower priority numbers come first, then louder sounds: 10 at gain 0.1 beats 128 at 0.9,
        // which beats 128 at 0.2.
        std::ranges::sort(
            wanted, {}, [](const Sound& sound) { return std::pair(sound.priority, -sound.gain); });
        wanted.resize(channels.size());
    }
    // Must precede the calls to Play: with no more wanted voices than channels, and the unwanted
    // ones freed, each new voice finds a free channel.
    for (Channel& channel : channels) {
        if (channel.voice == 0 || std::ranges::count(wanted, channel.voice, &Sound::voice) > 0)
            continue;
        alSourceStop(channel.source);
        channel.voice = 0;
    }
    for (const Sound& sound : wanted) Play(sound);
    wanted.clear();
}

void Speakers::Play(const Sound& sound) {
    auto channel = std::ranges::find(channels, sound.voice, &Channel::voice);
    const bool isNew = channel == channels.end();
    if (isNew) {
        // A finished sound would otherwise wrap around below and be heard again.
        if (!sound.loop && sound.position >= sound.clip->Length()) return;
        channel = std::ranges::find(channels, 0u, &Channel::voice);
        channel->voice = sound.voice;
    }
    const ALuint source = channel->source;
    alSourcef(source, AL_GAIN, sound.gain);
    // OpenAL takes only pitches above zero.
    alSourcef(source, AL_PITCH, std::max(sound.pitch, 0.01f));
    // Two units ahead of the default listener, so a full pan is about 27 degrees to the side. With
    // no distance model, only the direction matters.
    alSource3f(source, AL_POSITION, sound.pan, 0, -2);
    alSourcei(source, AL_LOOPING, sound.loop);
    // A sounding voice keeps its own place; seeking it every frame would be heard.
    if (!isNew) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers.at(sound.clip)));
    // A loop of 3 s that has reached 7.5 s starts at 1.5.
    alSourcef(source, AL_SEC_OFFSET,
              static_cast<float>(std::fmod(sound.position, sound.clip->Length())));
    alSourcePlay(source);
}

std::vector<float> Speakers::Render(float seconds) {
    const int frames = RoundToInt(seconds * kLoopbackRate);
    // Two floats per frame: half a second is 22050 frames, or 44100 values.
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(device, mix.data(), frames);
    return mix;
}
