/*
 * Turns the player's aim into actions: one ability runs a timed fill that uses the item when it
 * completes, the other passes the highlight on to the tutorial. In the first, a highlight starts
 * the tween, while losing it or disabling the component cancels it. Both ignore highlights that
 * come from guiding.
 */
#include "game/items/abilities/aim_abilities.h"

#include "engine/ui/image.h"
#include "game/core/ui_manager.h"
#include "game/core/world_camera_follow_manager.h"
#include "game/items/item_base.h"
#include "game/screens/ui_tutorial.h"

void HoldToInteractAbility::Describe(Fields& fields) {
    fields.Require("interactableTf", interactableTf);
    fields.Add("interactableImage", interactableImage);
    fields.Add("holdDuration", holdDuration);
    fields.AddOrFind("_item", _item);
}

void HoldToInteractAbility::OnEnable() {
    constexpr float kMaxDistance = 50;
    WorldCameraFollowManager::Ins().Register(interactableTf, true, kMaxDistance);
    interactableTf->SetActive(false);
}

void HoldToInteractAbility::OnDisable() {
    if (auto* labels = WorldCameraFollowManager::InsIfAny()) labels->Unregister(interactableTf);
    CancelLoading();
}

void HoldToInteractAbility::OnHighlight(bool state, bool isGuiding) {
    if (!isGuiding) state ? BeginLoading() : CancelLoading();
}

void HoldToInteractAbility::BeginLoading() {
    // A repeated highlight leaves a running fill alone, so the hold is not timed anew. Without an
    // image there is no tween, and holding then does nothing.
    if (_loadingTween.IsActive() || !interactableImage) return;
    interactableTf->SetActive(true);
    interactableImage->SetFillAmount(0);
    _loadingTween =
        interactableImage->FillTo(this, 1, holdDuration).WithEase(Ease::Linear).OnComplete([this] {
            FinishLoading();
        });
}

void HoldToInteractAbility::CancelLoading() {
    // An active tween stands for a hold in progress. After completion, or before any start, there
    // is nothing to undo.
    if (!_loadingTween.IsActive()) return;
    _loadingTween.Kill();
    interactableImage->SetFillAmount(0);
    interactableTf->SetActive(false);
}

void HoldToInteractAbility::FinishLoading() {
    interactableTf->SetActive(false);
    _item->OnInteract(nullptr, true);
}

void ShowClickHintOnHighlightAbility::OnHighlight(bool state, bool isGuiding) {
    if (isGuiding) return;
    Log::Info("[ShowClickHint] state={} isGuiding={} Quest2Done={}", state, isGuiding,
              UITutorial::IsQuest2Done());
    UIManager::Ins().GetUI<UITutorial>().ShowClickHint(state);
}
