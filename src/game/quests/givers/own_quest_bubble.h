#pragma once

#include "engine/scene/component.h"

class QuestBubbleInteract;
class QuestInstance;

/// Lets an elephant decide when her bubble shows: in the quests that are hers, once the first
/// tutorial quest is done. A bubble made before then would stay clear for the rest of the run, its
/// accept button unseen though it still takes a tap; and one that spoke in every quest would read
/// the old chicken's lines out beside her. Even in her own quests, while another giver's bubble
/// says the same line on the screen, hers keeps quiet and shows only its button.
class OwnQuestBubble final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(QuestInstance& quest);
    /// Whether another giver's bubble shows her line on the screen.
    bool IsEchoed() const;

    Ref<QuestBubbleInteract> bubble;

    std::vector<Ref<QuestBubbleInteract>> others;
    bool quietened = false;
};
