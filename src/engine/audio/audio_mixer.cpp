/*
 * Turns a tree of decibel values into linear gains, and reads or changes single values by their
 * parameter name.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Add("parent", parent);
    fields.Add("parameter", parameter);
    fields.Add("decibels", decibels);
}

float AudioMixerGroup::Gain() const {
    // An exact zero, which also silences every group below, and lets Speakers leave the sound out.
    if (decibels <= AudioMixer::kSilence) return 0;
    // Decibels add up where gains multiply: -20 under a parent at -6 is 0.1 times 0.5, or 0.05.
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

void AudioMixer::Describe(Fields& fields) {
    fields.Require("groups", groups);
    fields.Require("defaultGroup", defaultGroup);
}

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    if (AudioMixerGroup* group = FindGroup(parameter)) group->decibels = decibels;
}

float AudioMixer::Decibels(std::string_view parameter) const {
    const AudioMixerGroup* group = FindGroup(parameter);
    // An unknown name reads as 0 decibels, the same as an unchanged gain.
    return group ? group->decibels : 0;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view parameter) const {
    for (AudioMixerGroup* group : groups) {
        if (group->parameter == parameter) return group;
    }
    Log::Warning("The mixer has no parameter '{}'", parameter);
    return nullptr;
}
