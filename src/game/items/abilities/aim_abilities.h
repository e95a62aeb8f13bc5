#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

class Image;
class ItemBase;

/// Uses its item once the player's aim has rested on it for long enough.
class HoldToInteractAbility final : public Component, public IHighlightReceiver {
public:
    void Describe(Fields& fields) override;
    void OnHighlight(bool state, bool isGuiding) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BeginLoading();
    void CancelLoading();
    void FinishLoading();

    /// The progress display, and the part of it that fills.
    Ref<Object> interactableTf;
    Ref<Image> interactableImage;
    float holdDuration = 3;

    Ref<ItemBase> _item;
    Tween _loadingTween;
};

/// Has the tutorial point at the tap icon while the player aims at this item.
class ShowClickHintOnHighlightAbility final : public Component, public IHighlightReceiver {
public:
    void OnHighlight(bool state, bool isGuiding) override;
};
