#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/quest_data.h"
#include "game/core/ui_canvas.h"

/// Offers an item for a rewarded ad, beside the medium rectangle. Turning it down plays an
/// interstitial.
class UIShowAds final : public UICanvas {
public:
    void Describe(Fields& fields) override;

    bool HasOffer() const { return QuestsOwnReward() || !rewards.empty(); }
    /// Only while it has an offer and there is an ads manager.
    void Open() override;
    const QuestRewardSO* CurrentReward() const { return currentReward; }

private:
    void OnCreate() override;
    /// Null unless the running quest is one of `questRequireds`.
    Asset<QuestRewardSO> QuestsOwnReward() const;
    void ClosePopup();
    void ClaimItem();
    void Dismiss();

    Ref<Object> content;
    Ref<Button> closeBtn;
    Ref<Button> claimBtn;
    Ref<Image> icon;
    std::vector<Asset<QuestRewardSO>> rewards;
    std::vector<Asset<QuestSO>> questRequireds;

    Asset<QuestRewardSO> currentReward;
};
