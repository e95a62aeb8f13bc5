#include "engine/ui/canvas.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/ui.h"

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
        PaintBranch(GetObject(), brush, ToPicture(),
                    kWhite.WithAlpha(Group::AlphaAbove(GetObject())));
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
    fields.Add("maxPixelsPerUnit", maxPixelsPerUnit);
    fields.Add("minPixelsPerUnit", minPixelsPerUnit);
    fields.Add("keepClear", keepClear);
    fields.Add("keepOutOfMarked", keepOutOfMarked);
    fields.Add("keepOutGap", keepOutGap);
    fields.Add("keepApart", keepApart);
    fields.Add("keepWith", keepWith);
    fields.Add("carryObject", carryObject);
    fields.Add("keepAtTheEdge", keepAtTheEdge);
}

void WorldCanvas::OnEnable() {
    Canvas::OnEnable();
    UI::Get().Add(*this);
}

const DrawList& WorldCanvas::Picture() {
    Object& object = GetObject();
    if (carryObject) {
        if (!home) {
            home = object.LocalPosition();
            homeScale = object.LocalScale();
            homeRotation = object.LocalRotation();
        }
        object.SetLocalPosition(*home);
        object.SetLocalScale(homeScale);
        object.SetLocalRotation(homeRotation);
        carriedScale = 1;
    }
    Canvas::Picture();
    const Mat4 unslid = object.Matrix();
    const std::optional<Mat4> placed = FitOnScreen(unslid);
    if (!placed) {
        slidBy = kZero;
        static const DrawList kNothing;
        return kNothing;
    }
    picture.toWorld = placed;
    // Sizing keeps the origin where it is, so what moved it is the slide alone.
    slidBy = Vec3((*picture.toWorld)[3]) - Vec3(unslid[3]);
    if (carryObject) {
        object.SetPosition(Vec3(unslid[3]) + slidBy);
        carriedScale = Length(Vec3((*placed)[0])) / Length(Vec3(unslid[0]));
        object.SetLocalScale(homeScale * carriedScale);
        if (standsAtTheEdge) object.SetRotation(Camera::Main()->GetObject().Rotation());
    }
    picture.alwaysOnTop = alwaysOnTop;
    return picture;
}

Mat4 WorldCanvas::Unslid() const {
    const Mat4 placed = GetObject().Matrix();
    if (!carryObject) return placed;
    return ComposeMatrix(-slidBy, kNoRotation, kOne) * placed *
           ComposeMatrix(kZero, kNoRotation, Vec3(1 / carriedScale));
}

namespace {

/// Screen pixels per metre across the view at the depth of `point`; 0 behind the near plane.
float PixelsPerMetreAt(const Camera& camera, Vec3 point) {
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    if (onScreen.z <= camera.nearClip) return 0;
    const Vec3 right = camera.GetObject().Rotation() * kRight;
    return Length(Vec2(camera.WorldToScreenPoint(point + right)) - Vec2(onScreen));
}

/// The same origin and size, turned as the camera is: something to be read whole lies flat on
/// the screen. Turned only to look from the camera to its point, it would lean across the view
/// where it stands near a corner of a steep view, and lean further once it slides from there.
Mat4 SquareToScreen(const Mat4& toWorld, const Camera& camera) {
    return ComposeMatrix(Vec3(toWorld[3]), camera.GetObject().Rotation(),
                         Vec3(Length(Vec3(toWorld[0]))));
}

}  // namespace

Mat4 WorldCanvas::Sized(Mat4 toWorld, float pixelsPerMetre, const Camera& camera) const {
    constexpr float kReferenceHeight = 720;
    if (maxPixelsPerUnit <= 0 && minPixelsPerUnit <= 0) return toWorld;
    const float metresPerUnit = Length(Vec3(toWorld[0])) / unitsPerMetre;
    const float pixelsPerUnit =
        pixelsPerMetre * metresPerUnit * kReferenceHeight / camera.PixelSize().y;
    float wanted = pixelsPerUnit;
    if (maxPixelsPerUnit > 0) wanted = std::min(wanted, maxPixelsPerUnit);
    if (minPixelsPerUnit > 0) wanted = std::max(wanted, minPixelsPerUnit);
    if (wanted == pixelsPerUnit) return toWorld;
    return toWorld * ComposeMatrix(kZero, kNoRotation, Vec3(wanted / pixelsPerUnit));
}

std::vector<Rect> WorldCanvas::KeptOutOf() const {
    if (!keepOutOfMarked) return {};
    std::vector<Rect> boxes = UI::Get().KeptOut();
    const Vec2 gap(keepOutGap * ScreenCanvas::PixelsPerUnit());
    for (Rect& box : boxes) box = {box.min - gap, box.max + gap};
    return boxes;
}

std::vector<Rect> WorldCanvas::NearerOnes(float depth) const {
    std::vector<Rect> nearer;
    if (!keepApart) return nearer;
    // Of two at one depth, the one listed first stays where it is.
    bool listedFirst = true;
    for (const WorldCanvas* other : UI::Get().WorldCanvases()) {
        if (other == this) listedFirst = false;
        if (other == this || other == keepWith.Get() || other->keepWith.Get() == this ||
            !other->keepApart || !other->lastShown) {
            continue;
        }
        const float otherDepth = other->lastShown->depth;
        if (otherDepth < depth || (otherDepth == depth && listedFirst)) {
            nearer.push_back(other->lastShown->bounds);
        }
    }
    return nearer;
}

Vec2 WorldCanvas::SlideToClear(Vec2 low, Vec2 high, Vec2 screen,
                               std::span<const Rect> boxes) const {
    const float unit = ScreenCanvas::PixelsPerUnit();
    const Vec2 roomLow = Vec2(keepClear->x, keepClear->y) * unit;
    const Vec2 roomHigh = screen - Vec2(keepClear->z, keepClear->w) * unit;
    Vec2 slide(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] - low[axis] > roomHigh[axis] - roomLow[axis]) {
            slide[axis] = (roomLow[axis] + roomHigh[axis] - low[axis] - high[axis]) / 2;
        } else if (low[axis] < roomLow[axis]) {
            slide[axis] = roomLow[axis] - low[axis];
        } else if (high[axis] > roomHigh[axis]) {
            slide[axis] = roomHigh[axis] - high[axis];
        }
    }
    if (boxes.empty()) return slide;

    const auto overlaps = [&](Vec2 by, const Rect& box) {
        return Rect{low + by, high + by}.Overlaps(box);
    };
    constexpr float kSlack = 0.5f;
    const auto fits = [&](Vec2 by) {
        if (glm::any(glm::lessThan(low + by, roomLow - kSlack)) ||
            glm::any(glm::greaterThan(high + by, roomHigh + kSlack))) {
            return false;
        }
        return std::ranges::none_of(boxes, [&](const Rect& box) { return overlaps(by, box); });
    };
    if (fits(slide)) return slide;

    // Out of each box that it is in by one of its four sides, and then out of any that this
    // brings it into; the shortest way that ends clear of them all is taken.
    std::vector<Vec2> ways{slide};
    std::optional<Vec2> best;
    for (int round = 0; round < 2; ++round) {
        std::vector<Vec2> further;
        for (const Vec2 way : ways) {
            for (const Rect& box : boxes) {
                if (!overlaps(way, box)) continue;
                for (const Vec2 out :
                     {Vec2(box.max.x - low.x, way.y), Vec2(box.min.x - high.x, way.y),
                      Vec2(way.x, box.max.y - low.y), Vec2(way.x, box.min.y - high.y)}) {
                    if (fits(out)) {
                        if (!best || Length(out) < Length(*best)) best = out;
                    } else {
                        further.push_back(out);
                    }
                }
            }
        }
        ways = std::move(further);
    }
    return best.value_or(slide);
}

Vec3 WorldCanvas::ToTheEdge(Vec3 origin, const Camera& camera) const {
    // A little inside the edge, from where the slide takes it on to within the bounds, a little
    // above the middle of the view, and far enough off to be drawn at about its least size.
    constexpr float kInside = 0.1f;
    constexpr float kHigh = 0.6f;
    constexpr float kDepth = 8;
    if (!keepAtTheEdge) return kZero;
    const bool withPartner = keepWith && keepWith->IsActiveAndEnabled();
    if (keepWith && !withPartner) return kZero;
    // Halfway between the two, which both of them find alike.
    const Vec3 anchor = withPartner ? (origin + Vec3(keepWith->Unslid()[3])) / 2.0f : origin;
    const Vec3 onScreen = camera.WorldToScreenPoint(anchor);
    if (onScreen.z > camera.nearClip && onScreen.x >= 0 && onScreen.x <= camera.PixelSize().x) {
        return kZero;
    }
    const Object& eye = camera.GetObject();
    const bool onTheLeft = Dot(anchor - eye.Position(), eye.Right()) < 0;
    const Ray edge = camera.ViewportPointToRay({onTheLeft ? kInside : 1 - kInside, kHigh});
    return edge.At(kDepth) - anchor;
}

std::optional<Mat4> WorldCanvas::FitOnScreen(Mat4 toWorld) const {
    lastShown.reset();
    standsAtTheEdge = false;
    const Camera* camera = Camera::Main();
    if (!camera || (maxPixelsPerUnit <= 0 && minPixelsPerUnit <= 0 && !keepClear) ||
        picture.Vertices().empty()) {
        return toWorld;
    }
    const Vec3 toEdge = ToTheEdge(Vec3(toWorld[3]), *camera);
    standsAtTheEdge = toEdge != kZero;
    const Mat4 edgeward = ComposeMatrix(toEdge, kNoRotation, kOne);
    toWorld = edgeward * toWorld;
    const Vec3 origin(toWorld[3]);
    const float pixelsPerMetre = PixelsPerMetreAt(*camera, origin);
    if (pixelsPerMetre <= 0) return toWorld;

    toWorld = Sized(SquareToScreen(toWorld, *camera), pixelsPerMetre, *camera);
    if (!keepClear) return toWorld;

    // The bounds on the screen of this picture, and of the one read with it while it shows.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const auto addBounds = [&](const DrawList& list, const Mat4& placed) {
        for (const SpriteVertex& vertex : list.Vertices()) {
            const Vec3 point = camera->WorldToScreenPoint(Vec3(placed * Vec4(vertex.position, 1)));
            if (point.z <= camera->nearClip) return false;
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
        return true;
    };
    if (!addBounds(picture, toWorld)) return toWorld;
    if (keepWith && keepWith->IsActiveAndEnabled()) {
        const Mat4 partner = edgeward * keepWith->Unslid();
        const float partnerPixels = PixelsPerMetreAt(*camera, Vec3(partner[3]));
        if (!addBounds(keepWith->picture,
                       keepWith->Sized(SquareToScreen(partner, *camera), partnerPixels, *camera))) {
            return toWorld;
        }
    }
    // One that stands on a point off either side of the screen is not drawn: what it belongs to
    // is out of sight, pulled in it would speak for nothing that can be seen, and left where it is
    // it would show cut off. A point above the top is a tall creature's, close by, whose body
    // still shows.
    const Vec2 screen = camera->PixelSize();
    const float across = camera->WorldToScreenPoint(origin).x;
    if (across < 0 || across > screen.x) return std::nullopt;
    const float depth = Length(origin - camera->GetObject().Position());
    std::vector<Rect> boxes = KeptOutOf();
    std::ranges::copy(NearerOnes(depth), std::back_inserter(boxes));
    // The two find the way clear of the same boxes from bounds that differ by a few pixels, as
    // each sees the other as it was last drawn; where two ways are about as short, they went
    // different ways, and the button stood apart from its bubble.
    const bool follows = carryObject && keepWith && keepWith->keepWith.Get() == this &&
                         keepWith->IsActiveAndEnabled() && keepWith->lastShown;
    const Vec2 slide =
        follows ? keepWith->lastShown->slide : SlideToClear(low, high, screen, boxes);
    lastShown = Shown{{low + slide, high + slide}, depth, slide};
    const Quat facing = camera->GetObject().Rotation();
    const Vec3 moved = (facing * kRight * slide.x + facing * kUp * slide.y) / pixelsPerMetre;
    return ComposeMatrix(moved, kNoRotation, kOne) * toWorld;
}
