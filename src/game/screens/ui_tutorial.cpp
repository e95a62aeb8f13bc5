/*
 * Runs the first lessons as a routine that shows a hint, waits for the player to do it and moves
 * on. `StartQuest1Tutorial` limits the HUD to looking, the routine adds the joystick, and
 * `CompleteQuest1` gives back the whole HUD and starts the quests. The click hint comes later and
 * is switched from outside through `ShowClickHint`. Two saved flags record what is finished, and
 * `HandleQuestStarted` brings them into line with the saved quest index.
 */
#include "game/screens/ui_tutorial.h"

#include "engine/render/camera.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/reference_handler.h"
#include "game/core/ui_manager.h"
#include "game/monetization/ad_display_scheduler.h"
#include "game/monetization/manager_ads.h"
#include "game/player/jxw_character_controller.h"
#include "game/player/player_interaction.h"
#include "game/quests/quest_manager.h"
#include "game/screens/ui_game_play.h"

void UITutorial::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields.Require("handSwipeAnim", handSwipeAnim);
    fields.Require("arrowAnim", arrowAnim);
    fields.Require("handJoystickAnim", handJoystickAnim);
    fields.Require("fakeJoystick", fakeJoystick);
    fields.Require("handClickAnim", handClickAnim);
    fields.Require("lookGuideText", lookGuideText);
    fields.Require("moveGuideText", moveGuideText);
    fields.Add("lookDetectAngle", lookDetectAngle);
    fields.Add("moveDetectSpeed", moveDetectSpeed);
}

void UITutorial::OnCreate() {
    QuestEvents::OnQuestStarted.Subscribe(this, &UITutorial::HandleQuestStarted);
}

void UITutorial::Open() {
    UICanvas::Open();
    HideAllHints();
    const PlayerInteraction* player = ReferenceHandler::Ins().playerInteraction;
    // Looked up anew on each opening; it stays null without a player, and `HasMoved` is then
    // false.
    _characterController = player ? player->Find<JXWCharacterController>() : nullptr;
}

void UITutorial::CloseDirectly() {
    UICanvas::CloseDirectly();
    _quest1Routine.Stop();
}

void UITutorial::StartQuest1Tutorial() {
    HideAllHints();
    UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    hud.SetJoystickActive(false);
    hud.SetLookPadActive(true);
    // Only one lesson runs at a time, so a second start begins again from looking.
    _quest1Routine.Stop();
    _quest1Routine = StartRoutine(TeachLookingAndWalking());
}

Routine UITutorial::TeachLookingAndWalking() {
    constexpr float kPause = 0.3f;

    co_await NextFrame{};
    // Taken a frame after the start, as the rotation from which the turn is measured.
    _initialCameraRot = Camera::Main() ? Camera::Main()->Rotation() : kNoRotation;
    ShowLookHints(true);
    while (!HasLooked()) co_await NextFrame{};
    ShowLookHints(false);

    co_await Seconds{kPause};
    UIManager::Ins().GetUI<UIGamePlay>().SetJoystickActive(true);
    ShowMoveHints(true);
    while (!HasMoved()) co_await NextFrame{};
    ShowMoveHints(false);
    CompleteQuest1();
}

bool UITutorial::HasLooked() const {
    const Camera* camera = Camera::Main();
    // Measures the angle from the starting rotation, not the path travelled: by the default of 15
    // degrees, turning 10 one way and 10 back does not count, while 15 to either side does.
    return camera && Angle(_initialCameraRot, camera->Rotation()) >= lookDetectAngle;
}

bool UITutorial::HasMoved() const {
    return _characterController &&
           Length(_characterController->Motor->Velocity()) >= moveDetectSpeed;
}

void UITutorial::CompleteQuest1() {
    // Two ways lead here, the end of the lesson and a quest start with a save that is already past
    // it. The flag is set before anything else happens, so a later or nested call stops at this
    // check.
    if (IsQuest1Done()) return;
    Storage::Saves().Set(KEY_QUEST1_DONE, true);
    _quest1Routine.Stop();
    HideAllHints();

    UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    // The lesson may have been cut short while the joystick was still off, so both controls are
    // switched on whatever stage it had reached.
    hud.SetJoystickActive(true);
    hud.SetLookPadActive(true);
    hud.SetContentGroupActive(true);

    QuestManager::Ins().StartFirstQuest();
    if (ManagerAds* ads = ManagerAds::ins()) ads->ShowBanner();
    if (AdDisplayScheduler* offers = ReferenceHandler::Ins().adDisplayScheduler)
        offers->ScheduleAdDisplay();
    UIManager::Ins().CloseUI<UITutorial>();
}

void UITutorial::ShowClickHint(bool show) {
    // Once the second flag is set, a call with either argument removes the hand and closes the
    // screen.
    if (IsQuest2Done()) {
        handClickAnim->SetActive(false);
        UIManager::Ins().CloseUI<UITutorial>();
        return;
    }
    // Opening must come before the hand is shown, because `Open` hides every hint.
    if (show && !GetObject().IsActive()) UIManager::Ins().OpenUI<UITutorial>();
    handClickAnim->SetActive(show);
}

void UITutorial::CompleteQuest2() {
    Storage::Saves().Set(KEY_QUEST2_DONE, true);
    // With the flag already set, this takes the branch that also closes the screen.
    ShowClickHint(false);
}

void UITutorial::HandleQuestStarted() {
    // Still the index from before this start, which is saved after its event.
    const int savedIndex = DataManager::Ins().LoadCurrentQuestIndex();
    // Each pass takes one branch at most. An index of 1 finishes the first part if its flag is
    // missing; the second part needs an index of at least 2.
    if (!IsQuest1Done() && savedIndex > 0) {
        CompleteQuest1();
    } else if (!IsQuest2Done() && savedIndex > 1) {
        CompleteQuest2();
    } else if (IsQuest1Done() && IsQuest2Done()) {
        UIManager::Ins().CloseUI<UITutorial>();
    }
}

void UITutorial::ShowLookHints(bool show) {
    for (Object* hint : {handSwipeAnim, arrowAnim, lookGuideText}) hint->SetActive(show);
}

void UITutorial::ShowMoveHints(bool show) {
    for (Object* hint : {fakeJoystick, handJoystickAnim, moveGuideText}) hint->SetActive(show);
}

void UITutorial::HideAllHints() {
    ShowLookHints(false);
    ShowMoveHints(false);
    handClickAnim->SetActive(false);
}
