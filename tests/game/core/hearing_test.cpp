#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "support/game_test.h"

namespace {

/// Listens to what the speakers would play.
class Hearing : public GameTest {
protected:
    Hearing() {
        options.audio = AudioOutput::Loopback;
        Restart();
    }

    /// The loudest sample on the left and on the right over the next half second.
    Vec2 Listen() {
        Step();
        Audio::Get().RenderMix(0.02f);  // What was just stopped takes a moment to die away.
        Vec2 peak{0};
        for (int frame = 0; frame < 30; ++frame) {
            const std::vector<float> mix = Audio::Get().RenderMix(static_cast<float>(frameSeconds));
            for (size_t i = 0; i < mix.size(); ++i)
                peak[i % 2] = std::max(peak[i % 2], std::abs(mix[i]));
            Step();
        }
        return peak;
    }
    bool HearsSomething() { return Length(Listen()) > kAudible; }

    static constexpr float kAudible = 0.005f;
};

TEST_F(Hearing, TheSoundAndMusicSwitchesEachSilenceTheirOwn) {
    for (const auto& [sound, music] : {std::pair{true, false}, {false, true}, {false, false}}) {
        DataManager::Ins().SetSoundState(sound);
        DataManager::Ins().SetMusicState(music);
        Relaunch();
        if (!sound) EXPECT_EQ(HearsSomething(), music);

        // With the tune stopped, all that can be heard is the effect.
        if (music) Get<AudioSource>("Music").Stop();
        AudioManager::Ins().PlaySFX("Notify");
        AudioManager::Ins().PlayUI("ButtonClick");
        EXPECT_EQ(HearsSomething(), sound) << "with the music " << (music ? "on" : "off");
    }
}

TEST_F(Hearing, ASourceIsHeardFromItsSideAndNotBeyondItsReach) {
    Spawn("components: { Camera: }");
    Object& radio = Spawn(R"(
position: [3, 0, 0]
components:
  AudioSource: { clip: music/park, playOnEnable: true, spatialBlend: 1, maxDistance: 20 })");
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);
    radio.SetPosition({21, 0, 0});
    EXPECT_FALSE(HearsSomething());
    radio.SetPosition(kZero);
    Time::SetScale(0);
    EXPECT_TRUE(HearsSomething());
    radio.SetActive(false);
    EXPECT_FALSE(HearsSomething());
}

}  // namespace
