/*
 * Base fixture for tests of single screens, which spawns the camera, audio and game manager and
 * gives short access to the screens and the sounds playing.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "support/game_test.h"

/// The shipped screens over an empty world, at one pixel to a layout unit.
class ScreenTest : public GameTest {
protected:
    ScreenTest() { SetStage(); }

    // Apart from the constructor, so that a test can set the stage again after Restart().
    void SetStage() {
        Display::SetSize(ScreenCanvas::kReferenceSize);
        Storage::Saves().Set(TutorialFlags::KEY_QUEST1_DONE, true);
        Spawn(R"(
components:
  Camera:
  AudioManager: { audioDatabase: audio/database, audioMixer: audio/mixer }
  GameManager: { audioMixer: audio/mixer }
)");
        Step(2);
    }

    static UIManager& Screens() { return UIManager::Ins(); }
    static bool IsSounding(std::string_view id) { return AudioManager::Ins().IsSFXPlaying(id); }
};
