/*
 * Picks a voice profile by skin name and plays its numbered lines through one audio source, one at
 * a time.
 */
#include "game/people/visitors/visitor_voice.h"

#include "engine/audio/audio_source.h"

void VisitorVoiceDatabase::VoiceProfileEntry::Describe(Fields& fields) {
    fields.Require("skinName", skinName);
    fields.Require("profile", profile);
}

Asset<VisitorVoiceProfile> VisitorVoiceDatabase::GetProfile(std::string_view skinName) const {
    const auto entry =
        std::ranges::find(entries.rbegin(), entries.rend(), skinName, &VoiceProfileEntry::skinName);
    return entry == entries.rend() ? nullptr : entry->profile;
}

void VisitorVoiceController::Describe(Fields& fields) {
    fields.AddOrFind("audioSource", audioSource);
    fields.Add("database", database);
    fields.Add("profile", profile);
}

// A skin without an entry clears the profile, so the visitor falls silent and does not keep the
// former voice.
void VisitorVoiceController::OnSkinChanged(std::string_view skinName) {
    profile = database ? database->GetProfile(skinName) : nullptr;
}

void VisitorVoiceController::PlayVoice(int clipIndex) {
    if (!profile || profile->clips.empty() || audioSource->IsPlaying()) return;
    const int count = static_cast<int>(profile->clips.size());
    // With 10 clips, 13 plays the tenth and 0 the first. The clamp needs a count of at least 1,
    // hence the test for empty above.
    if (const Asset<AudioClip> clip = profile->clips[std::clamp(clipIndex, 1, count) - 1]) {
        audioSource->PlayOneShot(clip);
    }
}

void VisitorVoiceController::PlayVoiceOnce(int clipIndex) {
    // The flag is set even if PlayVoice drops the line.
    if (!std::exchange(hasPlayedArrival, true)) PlayVoice(clipIndex);
}
