#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"

/// Picks the mixer group.
enum class AudioType { BGM, SFX, Voice, UI };
/// Handed to the source as its priority number.
enum class AudioPriority { Low = 0, Normal = 128, High = 256 };

struct AudioClipData {
    void Describe(Fields& fields);
    /// The main clip or one of the variations, each as likely.
    Asset<AudioClip> GetRandomClip() const;
    float GetRandomPitch() const;

    std::string id;
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float pitchVariation = 0;
    bool loop = false;
    bool is3D = false;
    float maxDistance = 50;
    AudioPriority priority = AudioPriority::Normal;
    AudioType audioType = AudioType::SFX;
    std::vector<Asset<AudioClip>> variations;
};

class AudioDatabase final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded(const Data& source) override;

    /// The last entry with that id, or null.
    const AudioClipData* GetClipData(std::string_view id) const;
    std::vector<const AudioClipData*> GetClipsByType(AudioType type) const;

private:
    std::vector<AudioClipData> audioClips;
    std::map<std::string, const AudioClipData*, std::less<>> clipMap;
};
