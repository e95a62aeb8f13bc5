/*
 * Declares the settings popup, whose switches are saved on a click and whose language changes one
 * step at a time in either direction.
 */
#pragma once

#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/ui_canvas.h"
#include "game/screens/button_widgets.h"

/// The popup with the three saved switches, the language and the version.
class UISetting final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Open() override;

private:
    void OnCreate() override;
    void ChangeSound();
    void ChangeMusic();
    void ChangeVibration();
    void ChangeLanguage(int direction);

    Ref<Object> content;
    Ref<Button> closeBtn, previousBtn, nextBtn;
    Ref<UIButtonToggle> soundToggle, musicToggle, vibrationToggle;
    Ref<Text> countryName;
    // Optional, unlike the other widgets: `Open` checks it before use.
    Ref<Text> versionText;
    MusicSwitch music;

    // One pending change each, so that a new click ends only its own predecessor.
    Tween soundToggleTween;
    Tween musicToggleTween;
};
