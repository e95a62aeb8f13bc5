#pragma once

#include "engine/ui/widget_event.h"
#include "game/core/singleton.h"

class Button;
class CenterScroll;
class ObjectRewardItem;
class QuestProgressBar;
class QuestSO;
class ScrollView;
class Template;

/// The rewards of all the quests in a row, where one that was skipped can be had after an ad. It is
/// not on the screen stack: it keeps running, and hides through the Group on its object.
class UIObjectivesPanel final : public Singleton<UIObjectivesPanel> {
public:
    void Describe(Fields& fields) override;

    void Open();
    void Close();
    /// Also brings the row back to the current quest, in the next frame.
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;

    void RefreshSlots();
    Routine ScrollToCurrent();
    void RefreshBottomButtonsByCenter(int index);
    void SetClaimInteractable(bool interactable);

    void OnCenterItemChanged(int index);
    void OnRewardScrolled();
    void OnQuestCompleted();
    void OnRewardClaimedChanged();
    void OnClaimClicked();
    void Claim(QuestSO* quest);

    Ref<ScrollView> scrollRect;
    Ref<CenterScroll> centerScroll;
    Ref<Object> itemsContainer;
    Asset<Template> slotTemplate;
    Ref<QuestProgressBar> progressBar;
    Ref<Object> resumeGroup, claimSkipGroup;
    Ref<Button> resumeButton, claimButton, skipButton;

    std::vector<Ref<ObjectRewardItem>> spawnedItems;
    RoutineHandle scrollRoutine;
    int centeredIndex = 0;
    int lastQuestIndex = 0;
    bool isPlayingProgressAnimation = false;
    bool _busy = false;
};

/// Lets a button in a template, which cannot link into the scene, open the panel.
class ObjectivesButtonHook final : public Component, public IHasActions {
public:
    void ListActions(Actions& actions) override {
        actions.Add("OpenObjectives", this, &ObjectivesButtonHook::OpenObjectives);
    }

    void OpenObjectives() { UIObjectivesPanel::Ins().Open(); }
};
