#pragma once

#include "engine/scene/component.h"

class Arrow;
class ItemBase;
class Outline;
class QuestBubbleInteract;
class QuestInstance;

/// Lights the old chicken up while the quest sends the player to her, and has her tell a quest's
/// epilogue once he is near.
class OldChickenQuestInteract final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnPlayerEnterProximity() { _playerNearby = true; }
    void OnPlayerExitProximity() { _playerNearby = false; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { SetIndicatorsVisible(false); }

    void HandleQuestStarted(QuestInstance& quest);
    void HandleStepChanged(QuestInstance& quest);
    void OnItemPickedUp(ItemBase& item);
    void OnItemReleased() { SetIndicatorsVisible(_conditionActive); }
    void OnEpilogueDialogueDone();
    void SetIndicatorsVisible(bool visible);

    Ref<Outline> outline;
    Ref<Arrow> arrow;
    Ref<QuestBubbleInteract> questBubble;
    std::string targetId = "OldChicken";

    /// The step is accepted at her bubble, or is an epilogue.
    bool _conditionActive = false;
    bool _playerNearby = false;
    bool _epilogueStarted = false;
};
