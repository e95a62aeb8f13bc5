#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Arrow;
class Collider;
class Outline;
class OutsideElephantController;
class QuestBubbleInteract;

/// Where the player reports a quest's final step, once the elephant has had its say. While he is in
/// the farm, her arrow stands over its gateway: players there saw her over its fence and walked
/// along it, into its corners, for minutes.
class OutsideElephantQuestInteract final : public Component, public IInteractable {
public:
    void Describe(Fields& fields) override;

    bool CanInteract() const override { return _canClaim; }
    bool CanHightlightButton() const override { return _canClaim; }
    void Highlight(bool state, bool isGuiding) override;
    void OnInteract(Object* hand, bool config) override;
    void OnDrop() override {}
    void OnThrow(Vec3) override {}

private:
    void OnCreate() override { CloseClaim(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { CloseClaim(); }

    void SyncClaimState();
    void OnBubbleFinished();
    void OnClaimButtonShown();
    void OnQuestMovedOn();
    void CloseClaim();

    Ref<OutsideElephantController> controller;
    Ref<QuestBubbleInteract> questBubble;
    Ref<Outline> outline;
    Ref<Arrow> arrow;
    Ref<Object> player;
    float hideArrowDistance = 3;
    /// Where he is fenced off from her, and where her arrow stands while he is there.
    Ref<Collider> fencedOff;
    Ref<Object> wayOut;

    bool _canClaim = false;
};
