/*
 * Keeps a horizontal row of children centred on one of them. Each update rescales every child by
 * its distance from the middle, finds the nearest one, draws it in if the row is slow and not
 * being dragged, and announces a change of index. OffsetOf is the shared measure behind the scale,
 * the choice of child and the movement. Dragging and jumping both kill the row's tweens first, so
 * that an older snap can't pull against them.
 */
#include "game/screens/center_scroll.h"

#include "engine/ui/scroll_view.h"

void CenterScroll::Describe(Fields& fields) {
    fields.AddOrFind("scrollRect", scrollRect);
    fields.Add("maxScale", maxScale);
    fields.Add("minScale", minScale);
    fields.Add("scaleDistance", scaleDistance);
    fields.Add("snapDuration", snapDuration);
}

Object& CenterScroll::Content() const {
    return scrollRect->Content().GetObject();
}

float CenterScroll::OffsetOf(const Object& child) const {
    // The sign is the way the row must go: with the middle at 0, a child at -80 gives 80, a move
    // to the right.
    return scrollRect->LocalRect().Center().x - GetObject().PointToLocal(child.Position()).x;
}

void CenterScroll::OnUpdate() {
    constexpr float kSnapBelowSpeed = 50;

    const std::span<Object* const> children = Content().Children();
    // With no children, min_element would return the end, which must not be dereferenced below.
    if (children.empty()) return;
    for (Object* child : children) ScaleByDistance(*child);

    const auto nearest = std::ranges::min_element(
        children, {}, [this](const Object* child) { return std::abs(OffsetOf(*child)); });
    const int index = static_cast<int>(nearest - children.begin());
    if (!dragging && std::abs(scrollRect->Velocity()) < kSnapBelowSpeed) Snap(**nearest);
    // The new index is stored before the event fires, so a listener that asks for
    // CurrentCenterIndex gets the new one.
    if (std::exchange(currentCenterIndex, index) != index) OnCenteredItemChanged(index);
}

void CenterScroll::ScaleByDistance(Object& child) const {
    constexpr float kSharpness = 10;
    // A row at rest must not have its canvas repainted in every frame.
    constexpr float kCloseEnough = 0.001f;

    const float target =
        Lerp(maxScale, minScale, Clamp01(std::abs(OffsetOf(child)) / scaleDistance));
    const float scale = child.LocalScale().x;
    if (std::abs(target - scale) < kCloseEnough) return;
    // Covers a share of the remaining gap, a fifth of it in a frame of 0.02 s. The cap at 1 keeps
    // a frame longer than 0.1 s from overshooting.
    child.SetLocalScale(kOne * Lerp(scale, target, std::min(1.f, kSharpness * Time::Delta())));
}

void CenterScroll::Snap(const Object& child) {
    const float offset = OffsetOf(child);
    // Within one unit no new tween is made, and one already running is left to finish.
    if (std::abs(offset) < 1) return;
    Tween::KillAll(Content());
    Widget& row = scrollRect->Content();
    row.MoveTo(this, row.AnchoredPosition() + Vec2(offset, 0), snapDuration);
}

void CenterScroll::ScrollToIndex(int index) {
    if (index < 0 || index >= std::ssize(Content().Children())) return;
    Tween::KillAll(Content());
    Widget& row = scrollRect->Content();
    row.SetAnchoredPosition(row.AnchoredPosition() +
                            Vec2(OffsetOf(*Content().Children()[index]), 0));
    // Stored here so that the next update does not announce the same child a second time.
    currentCenterIndex = index;
    OnCenteredItemChanged(index);
}

void CenterScroll::OnBeginDrag(const Pointer&) {
    dragging = true;
    Tween::KillAll(Content());
}
