#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"

/// One gain of the mixer's tree; sources play into it.
class AudioMixerGroup final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    /// Linear, through this group and all above it.
    float Gain() const;

private:
    friend class AudioMixer;

    Asset<AudioMixerGroup> parent;
    std::string parameter;
    float decibels = 0;
};

/// The tree of named gains over every source.
class AudioMixer final : public DataAsset {
public:
    /// At or below this, a gain is silence.
    static constexpr float kSilence = -80;

    /// The game's mixer, `assets/data/audio/mixer.yaml`.
    static AudioMixer& Main() { return *Assets::Load<AudioMixer>("audio/mixer"); }

    void Describe(Fields& fields) override;
    /// An unknown parameter is logged.
    void SetDecibels(std::string_view parameter, float decibels);
    float Decibels(std::string_view parameter) const;
    /// Where a source plays that names no group.
    Asset<AudioMixerGroup> DefaultGroup() const { return defaultGroup; }

private:
    AudioMixerGroup* FindGroup(std::string_view parameter) const;

    std::vector<Asset<AudioMixerGroup>> groups;
    Asset<AudioMixerGroup> defaultGroup;
};
