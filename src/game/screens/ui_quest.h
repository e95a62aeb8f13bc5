#pragma once

#include "engine/ui/widget_event.h"
#include "game/core/ui_canvas.h"

class Button;
class ItemQuest;
class QuestInstance;
class ScrollView;
class Template;
class Text;
class Widget;

/// The row of all the quests, kept centred on the current one, whose reward can be claimed here.
/// The reward popup or a cooldown may move the quests on in the middle of any of its animations.
class UIQuest final : public UICanvas, public IHasActions {
public:
    void Describe(Fields& fields) override;
    void ListActions(Actions& actions) override;

    void Open() override;
    void CloseDirectly() override;

    /// For each frame of a drag. The row gives way for only so long.
    void StartDrag();
    void ResetDrag();

private:
    void OnCreate() override;
    void OnEnable() override;

    void InitializeQuestList();
    void AddSpacers();
    /// Null outside the sequence.
    ItemQuest* Card(int index) const;
    void RefreshUI();
    Tween ScrollToQuest(int index, bool animated);
    void ScrollToCurrentQuest(bool animated);

    void HandleQuestCompleted(QuestInstance& quest);
    void HandleProgressChanged();
    void HandleCooldownTick(float progress);
    void HandleRewardClaimed();

    std::array<Button*, 3> ClaimButtons() const {
        return {adsClaimBtn, freeClaimBtn, skipClaimBtn};
    }
    Routine ShowClaimUI(Ref<QuestInstance> quest);
    void OnAdsClaimClicked();
    void OnFreeClaimClicked();
    void OnSkipClaimClicked();

    Routine TransitionToNextQuest(Ref<QuestInstance> quest);
    Routine PutAwayClaimButtons();
    Routine CelebrateAndAdvance(Ref<QuestInstance> quest);

    Ref<ScrollView> scrollRect;
    Ref<Widget> container;
    Asset<Template> cardTemplate, spacerTemplate;
    Ref<Object> questInfoPanel, freeClaimHandGuide;
    Ref<Text> questDescription;
    Ref<Button> closeBtn, startQuestBtn, resumeQuestBtn;
    Ref<Button> adsClaimBtn, freeClaimBtn, skipClaimBtn;
    // As the card template and the container's row have them.
    float itemWidth = 150;
    float spacing = 400;

    std::vector<Ref<ItemQuest>> questItems;
    bool isInitialized = false;
    int realQuestStartIndex = 0;
    float dragTimer = 0;
    Tween scrolling;
    bool _pendingRating = false;
};
