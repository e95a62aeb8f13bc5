/*
 * Declares the play screen, which holds the touch controls and lends them out by reference to
 * whoever needs them. `Describe` links the fields, so the accessors are for use only after it has
 * run. The content group, the stick and the look pad are switched separately. The quest display is
 * private: `Open` connects it to the quest events and `CloseDirectly` cuts it off again.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/confetti.h"
#include "engine/ui/text.h"
#include "game/core/ui_canvas.h"
#include "game/screens/toilet_action.h"
#include "game/screens/touch_controls.h"
#include "game/screens/ui_tap_interact.h"

/// The HUD: owns the player's controls, and shows what the current quest asks for.
class UIGamePlay final : public UICanvas {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    void CloseDirectly() override;
    /// Not while the timed offer is up.
    void OpenQuest();

    // Dereferences a field that `Describe` requires, with no null check of its own; so do the
    // accessors below.
    FloatingOnScreenStick& Joystick() const { return *joystick; }
    ::LookPad& LookPad() const { return *lookPad; }
    ButtonHandler& JumpBtn() const { return *jumpBtn; }
    ButtonHandler& AttackBtn() const { return *attackBtn; }
    ButtonHandler& ThrowBtn() const { return *throwBtn; }
    ButtonHandler& PickupBtn() const { return *pickupBtn; }
    ButtonHandler& GiveBtn() const { return *giveBtn; }
    ButtonHandler& UseBtn() const { return *useBtn; }
    ::UITapInteract& UITapInteract() const { return *uiTapInteract; }
    ToiletAction& PeeToiletAction() const { return *peeToiletAction; }
    ToiletAction& PoopToiletAction() const { return *poopToiletAction; }

    /// All but the stick, the look pad and the tap icon.
    void SetContentGroupActive(bool active) { contentGroup->SetActive(active); }
    void SetJoystickActive(bool active) { joystick->GetObject().SetActive(active); }
    void SetLookPadActive(bool active) { lookPad->GetObject().SetActive(active); }

private:
    void OnCreate() override;
    void PrepareTutorial();
    void ShowQuest();
    void CelebrateQuest();
    void RefreshQuestTexts();
    void RefreshRewardIcon();

    Ref<FloatingOnScreenStick> joystick;
    Ref<::LookPad> lookPad;
    Ref<ButtonHandler> attackBtn, jumpBtn, throwBtn, pickupBtn, giveBtn, useBtn;
    Ref<Button> settingBtn, questBtn;
    Ref<Text> guideText;
    Ref<::UITapInteract> uiTapInteract;
    Ref<Confetti> claimParticle;
    Ref<ToiletAction> peeToiletAction, poopToiletAction;
    Ref<Object> contentGroup;
    Ref<Text> missionIndexText;
    Ref<Image> rewardIcon;
    // Stands in whenever `RewardInSight` gives null, as with no quest or a completed one.
    Asset<Sprite> unknownRewardIcon;

    // Holds the quest subscriptions made in `Open`, so that a closed screen doesn't react to
    // quests.
    Scope opened;
};
