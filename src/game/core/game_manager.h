#pragma once

#include "engine/audio/audio_mixer.h"
#include "game/core/singleton.h"

/// Switches the music on and off at a gain of its own, apart from its volume.
struct MusicSwitch {
    void Describe(Fields& fields);
    /// Does nothing without a mixer.
    void Apply(bool on) const;

    Asset<AudioMixer> audioMixer;
    std::string musicVolumeParam = "MusicVolume";
};

/// Starts the game scene: opens the HUD, applies the saved sound switches and shows the banner.
class GameManager final : public Singleton<GameManager> {
public:
    void Describe(Fields& fields) override { music.Describe(fields); }

private:
    void OnFirstFrame() override;

    MusicSwitch music;
};
