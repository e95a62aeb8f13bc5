#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_event.h"

/// A window onto its child `content`, which fingers drag sideways. Let go, the content coasts, and
/// springs back from beyond either end.
class ScrollView final : public Widget, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    Widget& Content() const { return *content; }
    /// 0 shows the left end and 1 the right; 0 when everything fits.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Of the content, in layout units a second.
    float Velocity() const { return velocity; }
    void StopMovement() { velocity = 0; }

    bool Clips() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

    /// After any frame in which the content moved, for whatever reason.
    Event<> onScrolled;
    Event<> onDrag;
    Event<> onEndDrag;

private:
    void OnAfterFrame() override;

    /// How far the content's left edge is beyond the view's.
    float Scrolled() const;
    void ScrollTo(float distance);
    float Range() const;
    void Coast(float seconds);

    Ref<Widget> content;
    bool draggable = true;
    bool dragging = false;
    float grabbedAt = 0;
    float lastScrolled = 0;
    float velocity = 0;
};
