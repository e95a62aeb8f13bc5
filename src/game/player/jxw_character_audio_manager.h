/*
 * Keeps the hero's clips together with the sources that play them, and offers one call for each
 * single sound and one for the continuous loop.
 */
#pragma once

#include "engine/audio/audio_source.h"

class JXWCharacterController;

struct CharacterAudioClips {
    void Describe(Fields& fields);

    Asset<AudioClip> footRunstep, footWalkStep, jumpSound, climbSound, landSound;
};

/// The hero's footsteps, climbing, jumps and landings.
class JXWCharacterAudioManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds whichever source is missing.
    void Initialize();
    void PlayJumpSound() { PlayOnce(audioClips.jumpSound); }
    void PlayLandSound() { PlayOnce(audioClips.landSound); }
    void UpdateAudio(Vec3 velocity, bool isGrounded);

private:
    void PlayOnce(Asset<AudioClip> clip);
    /// None for silence.
    Asset<AudioClip> ChooseLoop(float speed, bool isGrounded) const;

    CharacterAudioClips audioClips;
    // For single shots, apart from the loop, so that pausing the steps does not pause a jump or a
    // landing.
    Ref<AudioSource> audioSource;
    Ref<AudioSource> footstepSource;
    // Asked only whether he is climbing.
    Ref<JXWCharacterController> characterController;
};
