#pragma once

#include "engine/scene/component.h"

class QuestBubbleInteract;
class QuestInstance;

/// Lets a giver decide when her bubble shows and speaks. Every bubble is given every line, but a
/// line is said only over the giver whose it is: the one that its step is met at, or else the
/// giver of its quest, so that the elephant's quest is not read out over the old chicken. An
/// elephant's bubble shows at all only in the quests that are hers, once the first tutorial quest
/// is done: a bubble made before then would stay clear for the rest of the run, its accept button
/// unseen though it still takes a tap. Of two bubbles of one giver, such as the two elephants, only
/// one says the line while both are on the screen.
class OwnQuestBubble final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(QuestInstance& quest);
    /// Whether the line is another giver's, or another bubble of the same giver says it on the
    /// screen.
    bool KeepsQuiet() const;

    Ref<QuestBubbleInteract> bubble;
    /// The ids of the givers, the one who says the lines of a quest that is nobody's first.
    std::vector<std::string> givers;

    std::vector<Ref<QuestBubbleInteract>> twins;
    bool quietened = false;
    /// The line that it held when last quiet.
    std::string unsaid;
};
