/*
 * Keeps the position of each voice and reports it to the speakers every frame. A source joins the
 * list through Admit when it starts a voice, and leaves it in Update once it has none. For each
 * source that is not held, Update lets Sound state what should be heard and Advance move the
 * voices on; one Flush then applies it all. Without speakers the positions still move, so sounds
 * end on time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speakers.h"

namespace {

/// Falls with distance as sound does, but reaches nothing at the source's limit.
float DistanceGain(const AudioSource& source, float distance) {
    // Also keeps a distance of zero out of the division.
    if (distance <= source.minDistance) return 1;
    // From 4 to 50, a distance of 27 gives 4/27 times 0.5, about 0.07.
    return source.minDistance / distance *
           (1 - InverseLerp(source.minDistance, source.maxDistance, distance));
}

}  // namespace

Audio::Audio(AudioOutput output) : speakers(Speakers::Open(output)) {
    ComponentTypes::Register<AudioSource>();
    Assets::Register<AudioMixer, AudioMixerGroup>();
}

// Defined here because the header only declares Speakers, which the unique_ptr must see whole to
// delete.
Audio::~Audio() = default;

void Audio::Prepare(const AudioClip& clip) {
    if (speakers) speakers->Prepare(clip);
}

uint64_t Audio::Admit(AudioSource& source) {
    if (std::ranges::count(sources, &source) == 0) sources.emplace_back(source);
    // Ids start at 1, as 0 marks a free channel in Speakers.
    return ++lastVoice;
}

void Audio::Update(const Object* listener) {
    std::erase_if(sources,
                  [](const AudioSource* source) { return !source || source->voices.empty(); });
    for (AudioSource* source : sources) {
        // Ends a main voice whose source has been given another clip.
        std::erase_if(source->voices, [&](const auto& voice) { return !source->IsCurrent(voice); });
        // Held voices are not asked for, so Flush stops their channels; their positions stay, to
        // go on from later.
        if (source->paused || Time::IsSuspended()) continue;
        if (speakers) Sound(*source, listener);
        Advance(*source);
    }
    if (speakers) speakers->Flush();
}

void Audio::Advance(AudioSource& source) {
    // Looping voices run on past the clip's length; Speakers wraps the position when it starts
    // one.
    std::erase_if(source.voices, [&](const AudioSource::Voice& voice) {
        return voice.position >= voice.clip->Length() && (voice.isOneShot || !source.loop);
    });
    for (AudioSource::Voice& voice : source.voices)
        voice.position += Time::Delta(Clock::Real) * source.pitch;
}

void Audio::Sound(const AudioSource& source, const Object* listener) {
    float gain =
        source.volume * (source.output ? source.output : AudioMixer::Main().DefaultGroup())->Gain();
    float pan = 0;
    if (listener && source.spatialBlend > 0) {
        const Vec3 offset = source.Position() - listener->Position();
        // Half blended, a distance gain of 0.2 becomes 0.6.
        gain *= Lerp(1, DistanceGain(source, Length(offset)), source.spatialBlend);
        pan = Dot(Normalized(offset), listener->Right()) * source.spatialBlend;
    }
    for (const AudioSource::Voice& voice : source.voices) {
        speakers->Want({.voice = voice.id,
                        .clip = voice.clip,
                        .position = voice.position,
                        .gain = gain * voice.volumeScale,
                        .pitch = source.pitch,
                        .pan = pan,
                        .loop = source.loop && !voice.isOneShot,
                        .priority = source.priority});
    }
}

std::vector<float> Audio::RenderMix(float seconds) {
    return speakers ? speakers->Render(seconds) : std::vector<float>();
}
