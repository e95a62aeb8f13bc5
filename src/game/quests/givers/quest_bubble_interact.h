#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Image;
class QuestInstance;
class QuestStepSO;
class Text;
class Widget;

/// Wraps a bubble's background round a text that sizes itself.
class AutoFitTextBubble final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The height too.
    void AdjustWidthToFitText();

private:
    Ref<Widget> bgRectTf;
    Ref<Widget> textRectTf;
    Vec2 padding{40, 20};
};

/// The speech bubble over a quest giver. It types the lines of every step and then, if the step is
/// to be accepted here, offers its button: to a steady aim, the pick-up button or a tap.
class QuestBubbleInteract final : public Component, public IInteractable, public IClickable {
public:
    void Describe(Fields& fields) override;
    /// Its creature asks whether it is typing, so it hears of a step first.
    int Order() const override { return -1; }

    const std::string& TargetId() const { return targetId; }
    /// The line on show, and the panel that shows it.
    const Text& QuestText() const { return *questText; }
    Object& QuestPanel() const { return *questTf; }
    /// Until the last line has had its time. Disabling the bubble leaves this as it is.
    bool IsDisplayingTexts() const { return _isDisplayingTexts; }
    /// Only the picture: a hidden bubble still types, and can still be claimed.
    void SetVisible(bool visible);
    /// `onComplete` follows the last line, unless another step's lines cut in.
    void ShowEpilogue(const QuestStepSO* epilogueStep, std::function<void()> onComplete);

    void Highlight(bool state, bool isGuiding) override;
    void OnInteract(Object*, bool) override { Claim(); }
    void OnClicked() override { Claim(); }
    bool CanInteract() const override { return CanClaim(); }
    bool CanHightlightButton() const override { return CanClaim(); }
    void OnDrop() override {}
    void OnThrow(Vec3) override {}

    Event<> OnTextsFinished;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void HandleStepChanged(QuestInstance& questInstance);
    void OnLocalizeChanged();

    /// False, with the old lines left on show, for a step that has nothing to say.
    bool ShowBubbleTexts(const QuestStepSO& step);
    void TakeDownTexts();
    Routine TypeTexts();
    void SetText(std::string_view term);
    void FollowTyping();

    bool CanClaim() const;
    void Claim();
    void HideClaimButton();
    void ResetFill();

    Ref<Text> questText;
    Ref<AutoFitTextBubble> autoFitTextBubble;
    Ref<Object> questTf;
    float textTypeDuration = 4;
    float delayBetweenTexts = 0.5f;
    Ref<Object> claimButtonRoot;
    Ref<Object> fillRoot;
    Ref<Image> loadingFillImage;
    float holdDuration = 1;
    std::string targetId = "OldChicken";

    std::vector<std::string> _currentTexts;
    RoutineHandle sequence;
    Tween _questTextTween;
    int _lastCharCount = -1;
    bool _isDisplayingTexts = false;
    std::function<void()> _onEpilogueDone;

    bool _canClaimStep = false;
    bool _isRaycastedIn = false;
    float _holdTimer = 0;
    bool _claimed = false;
};
