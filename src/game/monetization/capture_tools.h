#pragma once

#include "engine/ui/button.h"
#include "engine/ui/integer_field.h"

/// Keeps its branch switched off unless the game was started for filming.
class CaptureOnly final : public Component {
private:
    void OnCreate() override;
};

/// The panel for filming: hides the HUD, flattens the sky, jumps through the quests, and sets the
/// law on the player.
class MarketingFeatures final : public Component, public IHasActions {
public:
    void Describe(Fields& fields) override;
    void ListActions(Actions& actions) override;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ShowMarketingListButton();
    void ToggleFeaturesList();
    void ToggleUIVisibility();
    void ToggleGreenBackground();
    void ValidateLevelInput(const std::string& input);
    void UnlockAllLevels();
    void GoToSpecificLevel();
    static void PoliceCombat();
    static void SwatCombat();
    static void ReturnCombat();
    static void RefreshUIQuest();
    /// `level` counts from 1; one out of reach means the nearest within it.
    void JumpTo(int level, std::string_view announcement) const;

    Ref<Button> showListBtn;
    Ref<Text> listBtnText;
    std::vector<Ref<Object>> featuresList;
    Ref<Button> hideUIBtn, showGreenBgBtn, unlockFullLevelBtn, goToLevelBtn;
    Ref<Button> policeCombat, swatCombat, policeAndSwatReturn;
    Ref<IntegerField> levelInputField;
    int maxLevel = 16;
    Color solidColor{0, 0, 1};

    bool isListVisible = false;
    bool isUIHidden = false;
    bool isGreenBgActive = false;
};

/// Jumps to the quest at a typed position, from 0.
class CheatQuestIndex final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { goButton->onClick.Subscribe(this, &CheatQuestIndex::OnGoPressed); }
    void OnGoPressed();

    Ref<IntegerField> inputField;
    Ref<Button> goButton;
};
