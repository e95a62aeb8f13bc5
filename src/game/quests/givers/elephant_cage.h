#pragma once

#include "engine/scene/component.h"

class Arrow;
class KnockoutManager;
class Outline;
class PlayerInteraction;
class QuestInstance;

/// One of the two volumes at the cage door. The last that the player entered says where he is.
class CageDoorTrigger final : public Component {
public:
    enum class DoorSide { Inside, Outside };

    void Describe(Fields& fields) override { fields.Require("side", side); }

private:
    void OnTriggerEnter(Collider& other) override;

    DoorSide side = DoorSide::Inside;
};

/// There are two elephants, and only the one on the player's side of the bars exists.
class ElephantSwapper final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void ShowInside();
    void ShowOutside();

    Ref<Object> insideCageElephant;
    Ref<Object> outsideCageElephant;
};

/// The caged elephant's part of the cage: a safe room, from outside which an arrow and an outline
/// call the player to the elephant.
class ElephantGuide final : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsInCage() const { return isInCage; }

private:
    enum class Errand { None, Talk, Bring };

    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void GuideToElephant(QuestInstance& quest);
    /// Only the elephant outside hears a report: from in here, the way to her is the door.
    bool GuidesToTheDoor() const { return errand == Errand::Talk && wayOut; }
    /// Any quest item will do here, whichever the step asks for.
    bool IsPlayerExpected() const;
    void HideGuidance();

    Ref<Outline> outline;
    Ref<Arrow> arrow;
    Ref<PlayerInteraction> playerInteraction;
    Ref<KnockoutManager> knockout;
    Ref<Object> player;
    float hideArrowDistance = 3;
    /// Where the arrow stands while a report is wanted, over the way out of the cage.
    Ref<Object> wayOut;

    bool isInCage = false;
    Errand errand = Errand::None;
};
