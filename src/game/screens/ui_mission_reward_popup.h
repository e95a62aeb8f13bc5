#pragma once

#include "game/core/ui_canvas.h"

class Button;
class Image;
class QuestInstance;
class QuestSO;

/// Offers a completed quest's reward, and moves the quests on whether it is taken or not. Play goes
/// on around it, so by the time of the press another quest may be running; that one is left alone.
class UIMissionRewardPopup final : public UICanvas {
public:
    void Describe(Fields& fields) override;

    void Show(QuestInstance& quest);
    void Open() override;
    void SetButtonsInteractable(bool interactable);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClaimClicked();
    void OnClaimNoAdsClicked();
    void OnSkipClicked();

    /// True only for the first to ask since it opened.
    bool TakeTurn();
    bool IsPendingQuestRunning() const;
    void RecordClaim();
    /// Closes without a claim of its own once another screen has claimed the pending reward.
    void StandDownIfClaimed();
    static Routine MoveOnOnceTheQuestScreenCloses(Ref<QuestInstance> quest);
    void MoveOn();
    /// Forgets the pending quest and closes.
    void Dismiss();

    Ref<Object> content;
    Ref<Image> rewardIcon;
    Ref<Button> claimBtn, skipBtn, claimNoAdsBtn;

    Ref<QuestInstance> _pendingQuest;
    /// Outlives the instance, which ends when the next quest starts.
    Asset<QuestSO> pendingData;
    bool _busy = false;
};
