/*
 * Gives those who film the game a panel of shortcuts, and a separate field for jumping to a quest
 * by its index. The panel subscribes its buttons on the first frame; they switch the HUD, the
 * feature list or the camera background, call on the law enforcement manager, or reach JumpTo,
 * which hands out earlier rewards before it changes the quest. Numbers typed into either tool are
 * read by ParseInteger.
 */
#include "game/monetization/capture_tools.h"

#include <charconv>

#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/group.h"
#include "game/core/ui_manager.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_socket_manager.h"
#include "game/screens/ui_game_play.h"
#include "game/screens/ui_quest.h"

namespace {

/// Blanks round the number are ignored.
std::optional<int> ParseInteger(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    // For text that is all blanks the search gives npos, which min cuts down to the size, so the
    // text becomes empty and remove_prefix does not run past its end.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For "12 " the last digit is at 1, so 3 - 2 = 1 character goes. On empty text npos + 1 wraps
    // to 0, and nothing is removed.
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kBlanks) + 1, text.size()));
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12a" gives nothing, and neither does empty text or a
    // value too large for an int. from_chars accepts a minus sign but no plus, so "-3" is read and
    // "+3" is not.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

void CaptureOnly::OnCreate() {
    if (!Runtime::Get().Options().capture) GetObject().SetActive(false);
}

void MarketingFeatures::Describe(Fields& fields) {
    fields.Require("showListBtn", showListBtn);
    fields.Require("listBtnText", listBtnText);
    fields.Add("featuresList", featuresList);
    fields.Require("hideUIBtn", hideUIBtn);
    fields.Require("showGreenBgBtn", showGreenBgBtn);
    fields.Require("unlockFullLevelBtn", unlockFullLevelBtn);
    fields.Require("goToLevelBtn", goToLevelBtn);
    fields.Require("policeCombat", policeCombat);
    fields.Require("swatCombat", swatCombat);
    fields.Require("policeAndSwatReturn", policeAndSwatReturn);
    fields.Require("levelInputField", levelInputField);
    fields.Add("maxLevel", maxLevel);
    fields.Add("solidColor", solidColor);
}

void MarketingFeatures::ListActions(Actions& actions) {
    actions.Add("ShowMarketingListButton", this, &MarketingFeatures::ShowMarketingListButton);
}

void MarketingFeatures::OnFirstFrame() {
    showListBtn->onClick.Subscribe(this, &MarketingFeatures::ToggleFeaturesList);
    hideUIBtn->onClick.Subscribe(this, &MarketingFeatures::ToggleUIVisibility);
    showGreenBgBtn->onClick.Subscribe(this, &MarketingFeatures::ToggleGreenBackground);
    unlockFullLevelBtn->onClick.Subscribe(this, &MarketingFeatures::UnlockAllLevels);
    goToLevelBtn->onClick.Subscribe(this, &MarketingFeatures::GoToSpecificLevel);
    policeCombat->onClick.Subscribe(this, &MarketingFeatures::PoliceCombat);
    swatCombat->onClick.Subscribe(this, &MarketingFeatures::SwatCombat);
    policeAndSwatReturn->onClick.Subscribe(this, &MarketingFeatures::ReturnCombat);
    // Two characters allow levels up to 99, enough for the default maxLevel of 16.
    levelInputField->SetCharacterLimit(2);
    levelInputField->onEndEdit.Subscribe(this, &MarketingFeatures::ValidateLevelInput);
}

void MarketingFeatures::OnDestroy() {
    // Puts the sky back if the panel goes while the flat colour is on. The camera may have gone
    // first, hence the test.
    if (isGreenBgActive && Camera::Main()) Camera::Main()->background = Background::Sky;
}

void MarketingFeatures::ShowMarketingListButton() {
    // Touches only the button that opens the list; the features and isListVisible stay as they
    // were.
    showListBtn->GetObject().SetActive(!showListBtn->GetObject().IsActiveSelf());
}

void MarketingFeatures::ToggleFeaturesList() {
    // The flag starts as false without being applied to the features, so the first press shows
    // them, whatever state they were in.
    isListVisible = !isListVisible;
    listBtnText->SetText(isListVisible ? "Hide" : "Show");
    for (Object* feature : featuresList) feature->SetActive(isListVisible);
}

void MarketingFeatures::ToggleUIVisibility() {
    isUIHidden = !isUIHidden;
    // Changes the alpha alone; the gameplay screen is not closed.
    Group::On(UIManager::Ins().GetUI<UIGamePlay>().GetObject()).SetAlpha(isUIHidden ? 0 : 1);
}

void MarketingFeatures::ToggleGreenBackground() {
    Camera* camera = Camera::Main();
    // Leaves before the flag is flipped, so that a press without a camera does not put it out of
    // step with the background.
    if (!camera) return Log::Warning("Main Camera not found!");
    isGreenBgActive = !isGreenBgActive;
    if (isGreenBgActive) {
        camera->background = Background::SolidColor;
        camera->backgroundColor = solidColor;
        Log::Info("✅ Camera switched to Solid Color: #0000FF");
    } else {
        camera->background = Background::Sky;
        Log::Info("✅ Camera switched back to Skybox");
    }
}

void MarketingFeatures::ValidateLevelInput(const std::string& input) {
    // Text that is no number counts as 1. With a maxLevel of 16, "40" becomes 16 and "0" becomes
    // 1. The lower bound is applied last, so the result is at least 1 even if maxLevel is set
    // below that, where std::clamp would be undefined.
    const int level = std::max(std::min(ParseInteger(input).value_or(1), maxLevel), 1);
    levelInputField->SetText(std::to_string(level));
}

void MarketingFeatures::UnlockAllLevels() {
    // JumpTo takes the manager without a test, so its callers first make sure that there is one.
    if (!QuestManager::InsIfAny()) return Log::Error("QuestManager not found!");
    JumpTo(maxLevel, "🎉 Unlocked all levels! Currently at");
}

void MarketingFeatures::GoToSpecificLevel() {
    const std::string& input = levelInputField->GetText();
    if (input.empty()) return Log::Warning("⚠️ Please enter a level number!");
    const std::optional<int> level = ParseInteger(input);
    if (!level) return Log::Error("❌ Invalid level input!");
    if (!QuestManager::InsIfAny()) return Log::Error("❌ QuestManager not found!");
    JumpTo(*level, "🎯 Jumped to");
}

void MarketingFeatures::PoliceCombat() {
    LawEnforcementManager::Ins().SetPoliceCombatState();
}

void MarketingFeatures::SwatCombat() {
    LawEnforcementManager::Ins().TrySpawnSWAT();
}

void MarketingFeatures::ReturnCombat() {
    LawEnforcementManager::Ins().ReturnPatrolLawEnforcement();
}

void MarketingFeatures::RefreshUIQuest() {
    UIManager& screens = UIManager::Ins();
    // A quest screen that is closed stays closed, so a jump does not bring it up.
    if (!screens.IsOpened<UIQuest>()) return;
    screens.CloseUI<UIQuest>();
    screens.OpenUI<UIQuest>();
}

void MarketingFeatures::JumpTo(int level, std::string_view announcement) const {
    QuestManager& manager = QuestManager::Ins();
    const std::span<const Asset<QuestSO>> quests = manager.QuestSequence();
    const int lastLevel = std::min(static_cast<int>(quests.size()), maxLevel);
    // With no quests, or a maxLevel below 1, there is nowhere to go. Leaving here also keeps the
    // bounds of the clamp below in order.
    if (lastLevel < 1) return;
    // Turns a level counted from 1 into an index from 0. With 10 quests and a maxLevel of 16,
    // level 12 is cut to 10 and becomes index 9.
    const int target = std::clamp(level, 1, lastLevel) - 1;

    // The quests before the target are jumped over, so their rewards are activated here, except
    // where they were claimed already. The target's own reward is not touched.
    for (int i = 0; i < target; ++i) {
        if (manager.IsQuestClaimed(quests[i])) continue;
        QuestSocketManager::Ins().ActiveItemBySO(quests[i]->reward);
        Log::Info("✅ Claimed reward for Quest {}: {}", i, quests[i]->questName);
    }
    manager.SkipCooldown();
    manager.GoToQuestByIndex(target);
    // Comes after the move, so that the quest screen is reopened with the new quest already set.
    RefreshUIQuest();
    // The number logged is the index, so level 5 appears as Quest 4.
    Log::Info("{} Quest {}: {}", announcement, target, quests[target]->questName);
}

void CheatQuestIndex::Describe(Fields& fields) {
    fields.Require("inputField", inputField);
    fields.Require("goButton", goButton);
}

void CheatQuestIndex::OnGoPressed() {
    QuestManager& manager = QuestManager::Ins();
    const std::optional<int> index = ParseInteger(inputField->GetText());
    // Unlike the panel, which goes to the nearest level, this ignores an index out of range and
    // leaves the text in the field. std::ssize is signed, so it compares properly with an int.
    if (!index || *index < 0 || *index >= std::ssize(manager.QuestSequence())) return;
    // Goes straight to the quest: rewards of the quests in between are not activated here.
    manager.GoToQuestByIndex(*index);
    inputField->SetText("");
}
