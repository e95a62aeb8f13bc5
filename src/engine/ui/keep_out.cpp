#include "engine/ui/keep_out.h"

#include "engine/ui/group.h"
#include "engine/ui/ui.h"

namespace {

/// Grows `bounds` by the widgets of this branch that are drawn, as a canvas paints them; `toWorld`
/// places the branch's own object.
void AddShown(const Object& object, const Mat4& toWorld, float alpha, std::optional<Rect>& bounds) {
    if (const Group* group = object.Find<Group>()) alpha *= group->Alpha();
    const Widget* widget = object.Find<Widget>();
    if (alpha <= 0 || (widget && !widget->SuitsInput())) return;
    if (widget && widget->IsEnabled()) {
        const Rect area = widget->LocalRect();
        if (area.Size().x > 0 && area.Size().y > 0) {
            for (const Vec2 corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
                const Vec2 point =
                    ScreenCanvas::ToPixels(Vec2(toWorld * Vec4(area.At(corner), 0, 1)));
                bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)}
                                : Rect{point, point};
            }
        }
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        AddShown(*child,
                 toWorld * ComposeMatrix(child->LocalPosition(), child->LocalRotation(),
                                         child->LocalScale()),
                 alpha, bounds);
    }
}

}  // namespace

void KeepOut::OnEnable() {
    UI::Get().Add(*this);
}

std::optional<Rect> KeepOut::ScreenRect() const {
    const Object& object = GetObject();
    if (!object.IsActive()) return std::nullopt;
    Mat4 above(1);
    if (const Object* parent = object.Parent()) above = parent->Matrix();
    // Its own scale is left out: a part that pops up or breathes keeps one place to stay out of,
    // so that a bubble beside it does not shake.
    std::optional<Rect> bounds;
    AddShown(object, above * ComposeMatrix(object.LocalPosition(), object.LocalRotation(), kOne),
             Group::AlphaAbove(object), bounds);
    return bounds;
}
