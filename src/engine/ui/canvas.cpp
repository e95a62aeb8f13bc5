#include "engine/ui/canvas.h"

#include "engine/platform/display.h"
#include "engine/ui/brush.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/ui.h"

namespace {

float AlphaAbove(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent) return 1;
    const Group* group = parent->Find<Group>();
    return (group ? group->Alpha() : 1) * AlphaAbove(*parent);
}

}  // namespace

void Canvas::OnEnable() {
    InvalidateLayout();
}

void Canvas::RefreshLayout() {
    if (!layoutStale) return;
    LayOut();
    touchables.clear();
    CollectTouchables(GetObject());
    layoutStale = false;
}

void Canvas::CollectTouchables(const Object& object) {
    Widget* widget = object.Find<Widget>();
    if (widget && widget->IsEnabled() &&
        (widget->Blocks() || object.Find<IPressHandler>() || object.Find<IDragHandler>())) {
        touchables.emplace_back(widget);
    }
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) CollectTouchables(*child);
    }
}

bool Canvas::HasAnythingMoved() const {
    return std::ranges::any_of(paintedPoses, [](const auto& painted) {
        return !painted.first || painted.first->PoseVersion() != painted.second;
    });
}

const DrawList& Canvas::Picture() {
    RefreshLayout();
    if (std::exchange(paintStale, false) || HasAnythingMoved()) {
        picture = {};
        paintedPoses.clear();
        Brush brush(picture, LetterPixelsPerUnit());
        PaintBranch(GetObject(), brush, ToPicture(), kWhite.WithAlpha(AlphaAbove(GetObject())));
    }
    return picture;
}

void Canvas::PaintBranch(Object& object, Brush& brush, const Mat4& toPicture, Color tint) {
    if (const Group* group = object.Find<Group>()) tint.a *= group->Alpha();
    if (const Button* button = object.Find<Button>()) tint = tint * button->Tint();
    Widget* widget = object.Find<Widget>();
    if (tint.a <= 0 || (widget && !widget->SuitsInput())) return;

    paintedPoses.emplace_back(object, object.PoseVersion());
    std::optional<Brush::Clip> clip;
    if (widget && widget->IsEnabled()) {
        brush.toList = toPicture;
        brush.tint = tint;
        widget->Paint(brush);
        if (widget->Clips()) clip.emplace(brush, widget->LocalRect());
    }
    for (Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Mat4 local =
            ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        PaintBranch(*child, brush, toPicture * local, tint);
    }
}

float ScreenCanvas::PixelsPerUnit() {
    const Vec2 ratio = Display::Size() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 ScreenCanvas::ToPixels(Vec2 world) {
    return world * PixelsPerUnit() + Display::Size() * 0.5f;
}

Vec2 ScreenCanvas::FromPixels(Vec2 pixels) {
    return (pixels - Display::Size() * 0.5f) / PixelsPerUnit();
}

Vec2 ScreenCanvas::Size() const {
    return Display::Size() / PixelsPerUnit();
}

void ScreenCanvas::OnEnable() {
    Canvas::OnEnable();
    UI::Get().Add(*this);
}

Mat4 ScreenCanvas::ToPicture() const {
    return ComposeMatrix(Vec3(Display::Size() * 0.5f, 0), kNoRotation,
                         Vec3(Vec2(PixelsPerUnit()), 0));
}

void WorldCanvas::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("unitsPerMetre", unitsPerMetre);
    fields.Add("alwaysOnTop", alwaysOnTop);
}

void WorldCanvas::OnEnable() {
    Canvas::OnEnable();
    UI::Get().Add(*this);
}

const DrawList& WorldCanvas::Picture() {
    Canvas::Picture();
    picture.toWorld = GetObject().Matrix();
    picture.alwaysOnTop = alwaysOnTop;
    return picture;
}
