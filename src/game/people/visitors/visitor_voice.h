#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;

/// The numbers, in every profile, of the lines that the visitor's states speak.
enum class VisitorLine {
    Observing = 1,
    Mooning = 4,
    Leaving = 5,
    LeavingHurt = 6,
    RattlingCage = 7,
    Asking = 8,
    KnockedOut = 11,
    PullingFaces = 12,
    Crying = 13
};

/// One voice's lines, in the order of their numbers.
class VisitorVoiceProfile final : public DataAsset {
public:
    void Describe(Fields& fields) override { fields.Add("clips", clips); }

    std::vector<Asset<AudioClip>> clips;
};

/// Which skin speaks with which voice.
class VisitorVoiceDatabase final : public DataAsset {
public:
    void Describe(Fields& fields) override { fields.Add("entries", entries); }

    /// That of the last entry with the name; null without one.
    Asset<VisitorVoiceProfile> GetProfile(std::string_view skinName) const;

private:
    struct VoiceProfileEntry {
        void Describe(Fields& fields);

        std::string skinName;
        Asset<VisitorVoiceProfile> profile;
    };

    std::vector<VoiceProfileEntry> entries;
};

class VisitorVoiceController final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnSkinChanged(std::string_view skinName);
    /// Counts from 1, and is clamped to the profile. Dropped while another line plays.
    void PlayVoice(int clipIndex);
    /// Only the first call of a visit counts.
    void PlayVoiceOnce(int clipIndex);
    void ResetVoiceFlags() { hasPlayedArrival = false; }

private:
    Ref<AudioSource> audioSource;
    Asset<VisitorVoiceDatabase> database;
    Asset<VisitorVoiceProfile> profile;
    bool hasPlayedArrival = false;
};
