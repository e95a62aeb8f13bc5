#pragma once

#include "game/core/tutorial_flags.h"
#include "game/core/ui_canvas.h"

class JXWCharacterController;

/// Teaches a new player over the HUD: to look and to walk before the first quest, and then, for
/// the first few quests, to pick up what is highlighted.
class UITutorial final : public UICanvas, public TutorialFlags {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    void CloseDirectly() override;

    void StartQuest1Tutorial();
    /// Hands the whole HUD over and starts the first quest; only ever once.
    void CompleteQuest1();
    void ShowClickHint(bool show);

private:
    void OnCreate() override;
    void HandleQuestStarted();
    Routine TeachLookingAndWalking();
    bool HasLooked() const;
    bool HasMoved() const;
    void CompleteQuest2();

    void ShowLookHints(bool show);
    void ShowMoveHints(bool show);
    void HideAllHints();

    Ref<Object> handSwipeAnim, arrowAnim, lookGuideText;
    Ref<Object> handJoystickAnim, fakeJoystick, moveGuideText;
    Ref<Object> handClickAnim;
    float lookDetectAngle = 15;
    float moveDetectSpeed = 0.15f;

    Ref<JXWCharacterController> _characterController;
    RoutineHandle _quest1Routine;
    Quat _initialCameraRot = kNoRotation;
};
