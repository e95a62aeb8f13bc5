#pragma once

#include "engine/scene/component.h"

class Arrow;
class ItemBase;
class OldChickenController;
class Outline;
class QuestBubbleInteract;
class QuestInstance;

/// Lights the old chicken up while the quest sends the player to her, and has her tell a quest's
/// epilogue once he is near. While she is shut in the cage and he is out of it, her arrow stands
/// over its doorway, which lights up: from outside, players walked along the bars towards her,
/// past the doorway.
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
    /// Whether the way to her is through the cage's doorway now.
    bool GuidesThroughTheDoor() const;
    void GuideThroughTheDoor(bool through);

    Ref<Outline> outline;
    Ref<Arrow> arrow;
    Ref<QuestBubbleInteract> questBubble;
    std::string targetId = "OldChicken";
    /// Over the cage's doorway, where her arrow stands while he is outside, and what lights up
    /// there.
    Ref<Object> wayIn;
    Ref<Outline> doorway;
    Ref<OldChickenController> controller;

    /// The step is accepted at her bubble, or is an epilogue.
    bool _conditionActive = false;
    bool _playerNearby = false;
    bool _epilogueStarted = false;
    bool _indicatorsVisible = false;
    bool _throughTheDoor = false;
};
