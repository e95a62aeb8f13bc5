/*
 * Holds the sound entries and finds them by id or by type. Loading builds the id index out of
 * pointers into the entry list, so that list must not grow or move afterwards.
 */
#include "game/core/audio_database.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

void AudioClipData::Describe(Fields& fields) {
    fields.Add("id", id);
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("pitchVariation", pitchVariation);
    fields.Add("loop", loop);
    fields.Add("is3D", is3D);
    fields.Add("maxDistance", maxDistance);
    fields.Add("priority", priority);
    fields.Add("audioType", audioType);
    fields.Add("variations", variations);
}

Asset<AudioClip> AudioClipData::GetRandomClip() const {
    if (variations.empty()) return clip;
    // This counts on the integer range leaving out its upper end: 3 variations give 0 to 3, where
    // 0 is the main clip and 1 to 3 are variations 0 to 2.
    const int choice = Random::Range(0, static_cast<int>(variations.size()) + 1);
    return choice == 0 ? clip : variations[choice - 1];
}

float AudioClipData::GetRandomPitch() const {
    // Pitch 1 with a variation of 0.1 gives 0.9 to 1.1.
    return pitchVariation > 0 ? pitch + Random::Range(-pitchVariation, pitchVariation) : pitch;
}

void AudioDatabase::Describe(Fields& fields) {
    fields.Add("audioClips", audioClips);
}

void AudioDatabase::OnLoaded(const Data&) {
    for (const AudioClipData& entry : audioClips) {
        // An entry without an id can be reached only by its type.
        if (!entry.id.empty()) clipMap[entry.id] = &entry;
    }
}

const AudioClipData* AudioDatabase::GetClipData(std::string_view id) const {
    const auto found = clipMap.find(id);
    return found == clipMap.end() ? nullptr : found->second;
}

std::vector<const AudioClipData*> AudioDatabase::GetClipsByType(AudioType type) const {
    std::vector<const AudioClipData*> entries;
    for (const AudioClipData& entry : audioClips) {
        if (entry.audioType == type) entries.push_back(&entry);
    }
    return entries;
}
