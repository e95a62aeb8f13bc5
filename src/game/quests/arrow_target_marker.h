#pragma once

#include "engine/scene/component.h"
#include "game/core/quest_contracts.h"

class Outline;

/// Gives the guidance a place or a creature to point at.
class ArrowTargetMarker final : public Component, public IArrowTarget {
public:
    void Describe(Fields& fields) override;

    std::span<const std::string> ArrowTargetTags() const override { return tags; }
    Object* ArrowTargetTransform() const override { return &GetObject(); }
    Vec3 ArrowOffset() const override { return arrowOffset; }
    void Highlight(bool state, bool isGuiding) override;
    bool IsReached() const override;

private:
    void OnCreate() override { Highlight(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::string> tags;
    Ref<Outline> outline;
    Vec3 arrowOffset = kZero;
    /// For a way into the cage, which he has taken once he is inside it.
    bool reachedInsideCage = false;
};
