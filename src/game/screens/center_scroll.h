#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

class ScrollView;

/// On a scroll view: enlarges the content's children as they near the middle, and draws the
/// nearest one into it once the row has slowed down.
class CenterScroll final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// -1 until its first frame.
    int CurrentCenterIndex() const { return currentCenterIndex; }
    /// At once, and announced even if that child was in the middle already.
    void ScrollToIndex(int index);

    void OnBeginDrag(const Pointer&) override;
    void OnEndDrag(const Pointer&) override { dragging = false; }

    Event<int> OnCenteredItemChanged;

private:
    void OnUpdate() override;
    Object& Content() const;
    /// How far the row must move to bring the child into the middle.
    float OffsetOf(const Object& child) const;
    void ScaleByDistance(Object& child) const;
    void Snap(const Object& child);

    Ref<ScrollView> scrollRect;
    float maxScale = 1.2f;
    float minScale = 0.8f;
    float scaleDistance = 350;
    float snapDuration = 0.25f;

    int currentCenterIndex = -1;
    bool dragging = false;
};
