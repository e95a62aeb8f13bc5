/*
 * Works out where a widget lies in its parent's rectangle and writes that to its object's
 * position. Sizes are found on demand from the parent's, through AnchorArea, while positions are
 * pushed down the tree by LayOut. The pair of offset and placedAt tells a move made by the layout
 * from one made elsewhere. Setters that affect the layout or the look mark the canvas stale, and
 * it catches up later.
 */
#include "engine/ui/widget.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

namespace {

// Relies on the order of Anchor: the remainder by 3 picks 0, 0.5 or 1, so FillTop, which is 11,
// gives 1. Fill is 15 and must be caught first, or it would pass for FillLeft.
Rect AnchorsOf(Anchor anchor) {
    if (anchor == Anchor::Fill) return {{0, 0}, {1, 1}};
    const float across = static_cast<int>(anchor) % 3 * 0.5f;
    if (anchor >= Anchor::FillLeft) return {{across, 0}, {across, 1}};
    if (anchor >= Anchor::FillBottom) return {{0, across}, {1, across}};
    return {FractionOf(anchor), FractionOf(anchor)};
}

Vec4 ReadInset(const std::optional<Field>& field) {
    if (!field) return Vec4(0);
    if (field->data.IsScalar()) return Vec4(static_cast<float>(field->data.AsNumber()));
    Vec4 inset;
    Read(*field, inset);
    return inset;
}

}  // namespace

// Right is 5, so column 2 and row 1, which gives (1, 0.5). Stretches count as the centre.
Vec2 FractionOf(Anchor point) {
    if (point > Anchor::TopRight) return Vec2(0.5f);
    return Vec2(static_cast<int>(point) % 3, static_cast<int>(point) / 3) * 0.5f;
}

void Widget::Describe(Fields& fields) {
    std::optional<Anchor> anchor;
    std::optional<Vec2> size;
    Anchor pivotPoint = Anchor::Center;
    fields.Add("anchor", anchor);
    fields.Add("at", offset);
    fields.Add("size", size);
    fields.Add("pivot", pivotPoint);
    fields.Add("blocks", blocks);
    fields.Add("shownFor", shownFor);
    const Vec4 inset = ReadInset(fields.Take("inset"));

    const Vec2 low(inset.x, inset.y);
    const Vec2 high(inset.z, inset.w);
    anchors = AnchorsOf(anchor.value_or(size ? Anchor::Center : Anchor::Fill));
    pivot = FractionOf(pivotPoint);
    extraSize = size.value_or(Vec2(0)) - low - high;
    // An uneven inset moves the pivot as well. With 10 on the left, 30 on the right and a centred
    // pivot, the width shrinks by 40 and the offset changes by 10 - 40 * 0.5 = -10.
    offset += low - (low + high) * pivot;
}

Rect Widget::AnchorArea() const {
    const Object* parent = GetObject().Parent();
    const Widget* frame = parent ? parent->Find<Widget>() : nullptr;
    if (!frame) return {};
    const Rect area = frame->LocalRect();
    return {area.At(anchors.min), area.At(anchors.max)};
}

Vec2 Widget::Size() const {
    // A point anchor spans nothing, so the parent need not be asked.
    const Vec2 stretch = anchors.min == anchors.max ? Vec2(0) : AnchorArea().Size();
    return glm::max(stretch + extraSize, Vec2(0));
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the origin: a width of 100 with a pivot of 1 runs from -100 to 0.
    return {-size * pivot, size * (1.0f - pivot)};
}

// The reverse of Size, reckoned against the parent's present size. It neither lays out nor marks
// anything, so Fit can call it from within LayOut without starting another round.
void Widget::Resize(Vec2 size) {
    extraSize = size - AnchorArea().Size();
}

void Widget::SetSize(Vec2 size) {
    if (size == Size()) return;
    Resize(size);
    LayOut();
    MarkLayoutStale();
}

Vec2 Widget::AnchoredPosition() const {
    return offset + (Vec2(GetObject().LocalPosition()) - placedAt);
}

void Widget::SetAnchoredPosition(Vec2 position) {
    offset = position;
    // With placedAt at the present position, Place finds no outside move to add to the new offset.
    placedAt = GetObject().LocalPosition();
    Place();
}

void Widget::SetRectInParent(const Rect& area) {
    Resize(area.Size());
    SetAnchoredPosition(area.At(pivot) - AnchorArea().At(pivot));
}

Tween Widget::MoveTo(Owner owner, Vec2 anchoredPosition, float seconds) {
    const auto get = [this] { return AnchoredPosition(); };
    const auto set = [this](Vec2 position) { SetAnchoredPosition(position); };
    return Tween::To(owner, get, set, anchoredPosition, seconds).WithTarget(GetObject());
}

void Widget::Place() {
    // Takes in a move made from outside before placedAt is overwritten. With an offset of 10 that
    // was placed at 50, and the object now at 53, the offset becomes 13.
    offset = AnchoredPosition();
    placedAt = AnchorArea().At(pivot) + offset;
    const Vec3 position(placedAt, GetObject().LocalPosition().z);
    if (position != GetObject().LocalPosition()) GetObject().SetLocalPosition(position);
}

// A parent is finished before its children, because their anchors are taken from its rectangle. A
// child without a Widget ends the descent on that branch, even if there are widgets below it.
void Widget::LayOut() {
    Fit();
    Place();
    for (const Object* child : GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (Widget* widget = child->Find<Widget>()) widget->LayOut();
    }
}

void Widget::OnEnable() {
    Fit();
    Place();
    MarkLayoutStale();
}

Canvas* Widget::FindCanvas() const {
    return FindInParents<Canvas>();
}

void Widget::MarkLayoutStale() const {
    if (Canvas* canvas = FindCanvas()) canvas->InvalidateLayout();
}

void Widget::MarkPaintStale() const {
    if (!IsActiveAndEnabled()) return;
    if (Canvas* canvas = FindCanvas()) canvas->InvalidatePaint();
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    return GetObject().PointToLocal(Vec3(ScreenCanvas::FromPixels(point), 0));
}

Vec2 Widget::LocalToScreen(Vec2 point) const {
    return ScreenCanvas::ToPixels(GetObject().PointToWorld(Vec3(point, 0)));
}

void Widget::SetScreenPosition(Vec2 point) {
    GetObject().SetPosition(Vec3(ScreenCanvas::FromPixels(point), 0));
}

bool Widget::ContainsScreenPoint(Vec2 point) const {
    const Vec3 scale = GetObject().WorldScale();
    // A scale of zero cannot be undone to reach local space, so it is ruled out before the point
    // is converted.
    return scale.x * scale.y != 0 && LocalRect().Contains(ScreenToLocal(point));
}

bool Widget::SuitsInput() const {
    return shownFor == ShownFor::Anyone ||
           (shownFor == ShownFor::Keyboard) == Input::UsesKeyboard();
}

void Graphic::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("color", color);
}

Tween Graphic::TintTo(Owner owner, Color to, float seconds) {
    const auto get = [this] { return color; };
    const auto set = [this](Color now) { SetColor(now); };
    return Tween::To(owner, get, set, to, seconds).WithTarget(this);
}

// Leaves red, green and blue as they are. TintTo writes the whole colour, alpha included, so the
// two overwrite each other if they run together.
Tween Graphic::FadeTo(Owner owner, float alpha, float seconds) {
    const auto get = [this] { return color.a; };
    const auto set = [this](float now) { SetAlpha(now); };
    return Tween::To(owner, get, set, alpha, seconds).WithTarget(this);
}
