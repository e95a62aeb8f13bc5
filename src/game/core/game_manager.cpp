/*
 * Sets up the game scene on its first frame from the saved switches and quest flags.
 */
#include "game/core/game_manager.h"

#include "engine/runtime/runtime.h"
#include "game/core/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "game/monetization/manager_ads.h"
#include "game/screens/ui_game_play.h"

void MusicSwitch::Describe(Fields& fields) {
    fields.Add("audioMixer", audioMixer);
    fields.Add("musicVolumeParam", musicVolumeParam);
}

void MusicSwitch::Apply(bool on) const {
    // 0 dB leaves the music at its own level, so switching it back on needs no remembered volume.
    if (audioMixer) audioMixer->SetDecibels(musicVolumeParam, on ? 0 : AudioMixer::kSilence);
}

void GameManager::OnFirstFrame() {
    Runtime::Get().SetTargetFrameRate(60);
    UIManager::Ins().OpenUI<UIGamePlay>();
    AudioManager::Ins().SetSFXVolume(DataManager::Ins().GetSoundState() ? 1 : 0);
    music.Apply(DataManager::Ins().GetMusicState());
    // ManagerAds may be absent, hence the null check before its use.
    if (TutorialFlags::IsQuest1Done() && ManagerAds::ins()) ManagerAds::ins()->ShowBanner();
}
