#pragma once

#include "engine/ui/button.h"
#include "game/core/audio_manager.h"

/// The game's plain button, which clicks as it is pressed.
class UIButton final : public Button {
public:
    void OnPointerDown(const Pointer&) override {
        if (IsInteractable()) AudioManager::Ins().Play("ButtonClick"_sound);
    }
};
