#pragma once

#include "engine/scene/component.h"

class Image;
class ScrollView;
class Template;
class Text;

/// One numbered stop on the QuestProgressBar, with the line on to the next.
class QuestProgressNode final : public Component {
public:
    void Describe(Fields& fields) override;

    /// As node `index` of `count`, of which the player has got to node `reached`.
    void Show(int index, int count, int reached);
    void MarkReached(bool reached);

    Ref<Image> lineActive;
    Ref<Object> lineInactive;
    Ref<Object> numActive, numInactive;
    Ref<Object> selectLevel;
    Ref<Text> text;
};

/// Marks how far along the quests the player has come.
class QuestProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A claimed quest counts as left behind.
    void RefreshProgress(int currentIndex);
    void PlayProgressAnimation(int fromIndex, int toIndex);
    void ResetProgress() { RefreshProgress(0); }
    void CompleteAll() { RefreshProgress(Count()); }
    /// Scrolls it, as `ScrollView::SetNormalizedPosition` does.
    void SetNormalized(float value);

    /// Null outside the bar.
    QuestProgressNode* GetNode(int index) const;
    int Count() const { return static_cast<int>(nodes.size()); }

private:
    void EnsureNodes();

    Ref<Object> content;
    Asset<Template> nodeTemplate;
    Ref<ScrollView> fakeScrollRect;
    float fillDuration = 0.4f;
    float bounceScale = 1.2f;
    float bounceDuration = 0.15f;
    Ease fillEase = Ease::OutQuad;

    std::vector<Ref<QuestProgressNode>> nodes;
};

/// `index`, or the one after it if that quest's reward has been claimed.
int ReachedQuestIndex(int index);
