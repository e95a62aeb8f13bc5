/*
 * Plays the hero's sounds through two sources, one for single shots and one for the loop of steps
 * or climbing. On each update the speed and the footing choose a loop or silence, and the second
 * source is started or paused to match. Initialize comes first, as it fills in missing sources and
 * sets the second to loop.
 */
#include "game/player/jxw_character_audio_manager.h"

#include "game/player/jxw_character_controller.h"

void CharacterAudioClips::Describe(Fields& fields) {
    fields.Add("footRunstep", footRunstep);
    fields.Add("footWalkStep", footWalkStep);
    fields.Add("jumpSound", jumpSound);
    fields.Add("climbSound", climbSound);
    fields.Add("landSound", landSound);
}

void JXWCharacterAudioManager::Describe(Fields& fields) {
    fields.Add("audioClips", audioClips);
    fields.Add("audioSource", audioSource);
    fields.Add("footstepSource", footstepSource);
    fields.Require("characterController", characterController);
}

void JXWCharacterAudioManager::Initialize() {
    if (!audioSource) audioSource = GetObject().Add<AudioSource>();
    if (!footstepSource) footstepSource = GetObject().Add<AudioSource>();
    footstepSource->loop = true;
    footstepSource->clip = audioClips.footWalkStep;
}

void JXWCharacterAudioManager::UpdateAudio(Vec3 velocity, bool isGrounded) {
    if (const Asset<AudioClip> loop = ChooseLoop(Length(velocity), isGrounded)) {
        footstepSource->clip = loop;
        // Started only when it is not playing, so that calls in a row do not restart the loop.
        if (!footstepSource->IsPlaying()) footstepSource->Play();
    } else {
        footstepSource->Pause();
    }
}

void JXWCharacterAudioManager::PlayOnce(Asset<AudioClip> clip) {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

Asset<AudioClip> JXWCharacterAudioManager::ChooseLoop(float speed, bool isGrounded) const {
    constexpr float kClimbingFrom = 0.1f;
    constexpr float kWalkingFrom = 1;
    constexpr float kRunningFrom = 4;

    // Slow motion silences the loop as well as a pause does.
    if (Time::Scale() != 1) return nullptr;
    // Asked before the footing, so that climbing is heard off the ground.
    if (characterController->IsClimbing()) {
        return speed > kClimbingFrom ? audioClips.climbSound : nullptr;
    }
    if (!isGrounded || speed <= kWalkingFrom) return nullptr;
    // A speed of 1 is silent, 3.9 walks and 4 already runs.
    return speed < kRunningFrom ? audioClips.footWalkStep : audioClips.footRunstep;
}
