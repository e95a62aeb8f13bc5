/*
 * Scrolls the content by moving it, and reads the scroll distance back from its position, so there
 * is no second copy to keep in step. During a drag OnDrag places the content and OnAfterFrame
 * measures its speed; after release Coast carries that speed on. Velocity is that of the content,
 * so it has the opposite sign to a change in the scroll distance.
 */
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kFriction = 2;
constexpr float kSpringSharpness = 14;
constexpr float kVelocitySharpness = 20;
/// The share of a drag beyond an end that the content follows.
constexpr float kGive = 0.35f;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.1f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Require("content", content);
    fields.Add("draggable", draggable);
    fields.Add("onDrag", onDrag);
    fields.Add("onEndDrag", onEndDrag);
}

float ScrollView::Scrolled() const {
    return LocalRect().min.x - content->GetObject().LocalPosition().x - content->LocalRect().min.x;
}

void ScrollView::ScrollTo(float distance) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(Scrolled() - distance, 0));
}

float ScrollView::Range() const {
    return std::max(content->Size().x - Size().x, 0.0f);
}

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? Scrolled() / Range() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    ScrollTo(position * Range());
    velocity = 0;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragging = draggable;
    // Keeps the grabbed point under the finger: scrolled by 40 and pressed at 100 gives 140, so a
    // finger at 70 wants 70. The press position is used so that the way to the drag threshold is
    // not lost.
    grabbedAt = Scrolled() + ScreenToLocal(pointer.pressPosition).x;
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!dragging) return;
    const float wanted = grabbedAt - ScreenToLocal(pointer.position).x;
    // Within the range both ends of the blend agree. Beyond it only a share is followed: a wanted
    // -100 becomes -35.
    ScrollTo(Lerp(std::clamp(wanted, 0.0f, Range()), wanted, kGive));
    onDrag();
}

void ScrollView::OnEndDrag(const Pointer&) {
    if (std::exchange(dragging, false)) onEndDrag();
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::Delta(Clock::Real);
    if (!dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        const float speed = (lastScrolled - Scrolled()) / seconds;
        // Smoothed over frames, so that one uneven frame does not decide the throw, and a finger
        // held still lets the speed die away.
        velocity = Lerp(velocity, speed, BlendFactor(kVelocitySharpness, seconds));
    }
    // Comes after the speed, which needs the distance of the frame before.
    if (std::exchange(lastScrolled, Scrolled()) != Scrolled()) onScrolled();
}

void ScrollView::Coast(float seconds) {
    const float coasted = Scrolled() - velocity * seconds;
    const float inside = std::clamp(coasted, 0.0f, Range());
    const bool beyond = std::abs(coasted - inside) > kRestDistance;
    if (velocity == 0 && !beyond) return;

    ScrollTo(Lerp(coasted, inside, BlendFactor(kSpringSharpness, seconds)));
    // Beyond an end the speed dies at the spring's rate, much faster than by friction, so that it
    // does not fight the pull back.
    velocity *= 1 - BlendFactor(beyond ? kSpringSharpness : kFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
}
