/*
 * Plays clips through a small audio manager and checks which sources it hands out, reuses and
 * stops. The fixture writes its own clip list before it spawns the manager, with two sources at
 * the start and four at most; the tests count on those numbers.
 */
#include "game/core/audio_manager.h"

#include "support/game_test.h"

namespace {

class Sounds : public GameTest {
protected:
    Sounds() {
        WriteAsset("data/test_sounds.yaml", R"(
audioClips:
  - { id: Short, clip: sfx/pick_up }
  - { id: Long, clip: music/park }
  - { id: Hum, clip: sfx/pick_up, loop: true })");
        Spawn(R"(
components:
  AudioManager: { audioDatabase: test_sounds, audioMixer: audio/mixer, initialPoolSize: 2, maxPoolSize: 4 })");
        Step();
    }

    AudioManager& Audio() { return AudioManager::Ins(); }
    size_t SourcesMade() { return Audio().GetObject().Children().size(); }
};

TEST_F(Sounds, TheRepeatGuardCountsOnlyWhatWasPlayed) {
    EXPECT_FALSE(Audio().PlaySFX("Nothing"));
    EXPECT_EQ(ClaimFaults("Audio clip 'Nothing' not found!"), 1);
    EXPECT_TRUE(Audio().PlaySFX("Short"));
    Run(0.05);
    EXPECT_FALSE(Audio().PlaySFX("Short"));
    // The refused try must not restart the guard: 0.1 seconds after the first play the clip may
    // sound again.
    Run(0.05);
    EXPECT_TRUE(Audio().PlaySFX("Short"));
}

TEST_F(Sounds, AFullPoolTakesOverTheOldestButNeverMusicOrALoop) {
    Audio().PlayBGM("Long", false, 0);
    Audio().PlayLoop("Hum");
    const PooledAudioSource* oldest = Audio().Play("Long");
    Step();
    Audio().Play("Long");
    // Music, loop and two Longs fill all four sources. Hum takes over the older Long, the next Hum
    // the other, and then nothing is left that may be taken.
    EXPECT_EQ(Audio().Play("Hum"), oldest);
    EXPECT_TRUE(Audio().Play("Hum"));
    EXPECT_FALSE(Audio().Play("Short"));
    EXPECT_TRUE(Audio().IsBGMPlaying());
    EXPECT_EQ(SourcesMade(), 4u);
}

TEST_F(Sounds, OnlyAStopCallsBack) {
    int callbacks = 0;
    // Adding 10 here and 1 below tells the callbacks apart: a clip that ends by itself must not
    // call.
    Audio().Play("Short", kZero, [&] { callbacks += 10; });
    Audio().Play("Long", kZero, [&] { ++callbacks; })->Stop(true, 1);
    Run(0.5);
    EXPECT_EQ(callbacks, 0);
    Run(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Audio().GetActiveSourceCount(), 0);
}

TEST_F(Sounds, StopAllGivesItsSourcesBack) {
    for (int round = 0; round < 5; ++round) {
        Audio().Play("Long");
        Audio().PlayLoop("Hum");
        Audio().StopAll();
    }
    EXPECT_EQ(SourcesMade(), 2u);
}

TEST_F(Sounds, ALateStopDoesNotCutTheNextUserOfARecycledSource) {
    Audio().PlayBGM("Short", false, 0);
    Audio().PlayLoop("Short");
    Run(2.1);
    const std::array later{Audio().Play("Long"), Audio().Play("Long")};
    Audio().StopBGM(false);
    Audio().StopLoop("Short", false);
    EXPECT_TRUE(later[0]->IsPlaying() && later[1]->IsPlaying());
}

TEST_F(Sounds, ACrossfadeKeepsTheNewMusicsName) {
    Audio().PlayBGM("Long", false, 0);
    Audio().PlayBGM("Hum", true, 0.5f);
    Run(1);
    EXPECT_EQ(Audio().GetCurrentBGM(), "Hum");
    Audio().StopBGM(false);
    EXPECT_EQ(Audio().GetCurrentBGM(), "");
}

TEST_F(Sounds, VolumesBecomeDecibels) {
    // 20 * log10(0.5) is -6.02; silence stops at -80, and 7 is held to full volume, which is 0.
    for (const auto& [volume, decibels] : {std::pair{0.0f, -80.0f}, {0.5f, -6.02f}, {7.0f, 0.0f}}) {
        Audio().SetSFXVolume(volume);
        EXPECT_NEAR(AudioMixer::Main().Decibels("SFXVolume"), decibels, 0.01);
    }
}

}  // namespace
