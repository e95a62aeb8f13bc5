/*
 * Draws the quest sequence as a row of numbered nodes joined by lines. RefreshProgress makes any
 * missing nodes, turns the current index into the reached one and has each node show itself
 * against that. PlayProgressAnimation first puts the bar in its starting state, then fills one
 * line and bounces the next number, and ends with another refresh, so the final look comes from
 * the same code as a still bar.
 */
#include "game/screens/quest_progress_bar.h"

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/quests/quest_manager.h"

// Claiming quest 2 gives 3. Claiming the last of 5, index 4, gives 5, which is past every node:
// all lines are full and none is selected. An index outside the sequence comes back unchanged.
int ReachedQuestIndex(int index) {
    const QuestManager& quests = QuestManager::Ins();
    const std::span<const Asset<QuestSO>> sequence = quests.QuestSequence();
    const bool claimed =
        index >= 0 && index < std::ssize(sequence) && quests.IsQuestClaimed(sequence[index]);
    return claimed ? index + 1 : index;
}

void QuestProgressNode::Describe(Fields& fields) {
    fields.Require("lineActive", lineActive);
    fields.Require("lineInactive", lineInactive);
    fields.Require("numActive", numActive);
    fields.Require("numInactive", numInactive);
    fields.Require("selectLevel", selectLevel);
    fields.Require("text", text);
}

// With 5 nodes and 2 reached, numbers 0 to 2 are lit, node 2 is selected and the lines of 0 and 1
// are full. The last node has no line, as nothing follows it.
void QuestProgressNode::Show(int index, int count, int reached) {
    MarkReached(index <= reached);
    text->SetText(std::to_string(index + 1));
    selectLevel->SetActive(index == reached);
    lineInactive->SetActive(index < count - 1);
    // A fill still under way would overwrite the amount set below.
    Tween::KillAll(*lineActive);
    lineActive->GetObject().SetActive(index < reached);
    lineActive->SetFillAmount(index < reached ? 1 : 0);
}

void QuestProgressNode::MarkReached(bool reached) {
    numActive->SetActive(reached);
    numInactive->SetActive(!reached);
}

void QuestProgressBar::Describe(Fields& fields) {
    fields.Require("content", content);
    fields.Require("nodeTemplate", nodeTemplate);
    fields.AddOrFind("fakeScrollRect", fakeScrollRect);
    fields.Add("fillDuration", fillDuration);
    fields.Add("bounceScale", bounceScale);
    fields.Add("bounceDuration", bounceDuration);
    fields.Add("fillEase", fillEase);
}

// Nodes are added and never removed, so nodes[i] keeps standing for quest i of the sequence.
void QuestProgressBar::EnsureNodes() {
    while (nodes.size() < QuestManager::Ins().QuestSequence().size()) {
        nodes.emplace_back(nodeTemplate->Instantiate(content).Find<QuestProgressNode>());
    }
}

QuestProgressNode* QuestProgressBar::GetNode(int index) const {
    return index >= 0 && index < Count() ? nodes[index].Get() : nullptr;
}

void QuestProgressBar::RefreshProgress(int currentIndex) {
    EnsureNodes();
    const int reached = ReachedQuestIndex(currentIndex);
    for (int i = 0; i < Count(); ++i) nodes[i]->Show(i, Count(), reached);
}

void QuestProgressBar::PlayProgressAnimation(int fromIndex, int toIndex) {
    EnsureNodes();
    const Ref<QuestProgressNode> from = GetNode(fromIndex);
    const Ref<QuestProgressNode> to = GetNode(toIndex);
    // Either index outside the bar stops this before anything on it is redrawn by the animation.
    if (!from || !to) return;
    RefreshProgress(fromIndex);

    // The refresh hides the line of a node not yet passed, so it has to be switched on, and
    // emptied, to be seen filling.
    from->lineActive->GetObject().SetActive(true);
    from->lineActive->SetFillAmount(0);
    Object& number = *to->numActive;
    Tween::KillAll(number);
    // A bounce cut short would leave the number at an odd size.
    number.SetLocalScale(kOne);

    Tween::Sequence(this)
        .Append(from->lineActive->FillTo(this, 1, fillDuration).WithEase(fillEase))
        .AppendCall([from, to] {
            from->selectLevel->SetActive(false);
            to->MarkReached(true);
            to->selectLevel->SetActive(true);
        })
        .Append(
            Tween::Scale(this, number, kOne * bounceScale, bounceDuration).WithEase(Ease::OutBack))
        .Append(Tween::Scale(this, number, kOne, bounceDuration).WithEase(Ease::OutQuad))
        .OnComplete([this, toIndex] { RefreshProgress(toIndex); });
}

void QuestProgressBar::SetNormalized(float value) {
    fakeScrollRect->SetNormalizedPosition(value);
}
