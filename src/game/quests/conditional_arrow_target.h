#pragma once

#include "engine/scene/component.h"
#include "game/core/quest_contracts.h"

class ItemZoneController;

/// Stands, under its own tags, for one target while a zone's item is inside, and for another while
/// it is out.
class ConditionalArrowTarget final : public Component, public IArrowTarget {
public:
    void Describe(Fields& fields) override;

    std::span<const std::string> ArrowTargetTags() const override { return tags; }
    Object* ArrowTargetTransform() const override;
    Vec3 ArrowOffset() const override;
    float ArrowScale() const override;
    void Highlight(bool state, bool isGuiding) override;
    bool IsReached() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    IArrowTarget* ActiveSub() const;
    void HandleZoneChanged();

    std::vector<std::string> tags;
    Ref<IArrowTarget> defaultTarget;
    Ref<IArrowTarget> fallbackTarget;
    Ref<ItemZoneController> zone;

    bool _isGuiding = false;
    Ref<IArrowTarget> _activeSub;
};
