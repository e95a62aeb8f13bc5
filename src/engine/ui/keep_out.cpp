#include "engine/ui/keep_out.h"

#include "engine/ui/group.h"
#include "engine/ui/ui.h"

namespace {

/// Grows `bounds` by the widgets of this branch that are drawn, as a canvas paints them.
void AddShown(const Object& object, float alpha, std::optional<Rect>& bounds) {
    if (const Group* group = object.Find<Group>()) alpha *= group->Alpha();
    const Widget* widget = object.Find<Widget>();
    if (alpha <= 0 || (widget && !widget->SuitsInput())) return;
    if (widget && widget->IsEnabled()) {
        const Rect area = widget->LocalRect();
        if (area.Size().x > 0 && area.Size().y > 0) {
            for (const Vec2 corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
                const Vec2 point = widget->LocalToScreen(area.At(corner));
                bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)}
                                : Rect{point, point};
            }
        }
    }
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) AddShown(*child, alpha, bounds);
    }
}

}  // namespace

void KeepOut::OnEnable() {
    UI::Get().Add(*this);
}

std::optional<Rect> KeepOut::ScreenRect() const {
    const Object& object = GetObject();
    if (!object.IsActive()) return std::nullopt;
    float alpha = 1;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (const Group* group = above->Find<Group>()) alpha *= group->Alpha();
    }
    std::optional<Rect> bounds;
    AddShown(object, alpha, bounds);
    return bounds;
}
