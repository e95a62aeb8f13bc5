#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

class Camera;

/// The root of a tree of widgets. It lays them out and paints them only after something changed.
class Canvas : public Widget {
public:
    void InvalidateLayout() { layoutStale = paintStale = true; }
    void InvalidatePaint() { paintStale = true; }
    void RefreshLayout();
    /// Those that take fingers or block them, from the bottom up.
    std::span<const Ref<Widget>> Touchables() const { return touchables; }
    virtual const DrawList& Picture();

protected:
    void OnEnable() override;
    /// From its own local space to that of its picture.
    virtual Mat4 ToPicture() const = 0;
    virtual float LetterPixelsPerUnit() const = 0;

    DrawList picture;

private:
    void CollectTouchables(const Object& object);
    bool HasAnythingMoved() const;
    void PaintBranch(Object& object, Brush& brush, const Mat4& toPicture, Color tint);

    bool layoutStale = true;
    bool paintStale = true;
    std::vector<Ref<Widget>> touchables;
    std::vector<std::pair<Ref<Object>, uint32_t>> paintedPoses;
};

/// Covers the screen, and is scaled so that 1920 x 1080 layout units just fit; a screen of another
/// shape has more room one way. Its object stays at the origin, so that the world position of a
/// widget is in layout units from the middle of the screen.
class ScreenCanvas final : public Canvas {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    static float PixelsPerUnit();
    static Vec2 ToPixels(Vec2 world);
    static Vec2 FromPixels(Vec2 pixels);

    void Describe(Fields& fields) override { fields.Add("sortOrder", sortOrder); }
    Vec2 Size() const override;
    /// Higher ones cover lower ones.
    int SortOrder() const { return sortOrder; }

private:
    void OnEnable() override;
    Mat4 ToPicture() const override;
    float LetterPixelsPerUnit() const override { return PixelsPerUnit(); }

    int sortOrder = 0;
};

/// Widgets in the world, read by someone who looks along its object's z axis. They take no fingers.
/// Only its own object is in metres: put colliders there, not on the widgets.
///
/// Something to be read whole, such as a speech bubble, can be kept within bounds on the screen;
/// it then lies flat on the screen, whichever way its object is turned:
///   maxPixelsPerUnit  it shrinks about its origin so that a unit never covers more pixels than
///                     this on a screen 720 high, and so does not fill the screen up close
///   minPixelsPerUnit  it grows about its origin so that a unit never covers fewer pixels than
///                     this on a screen 720 high, and so still reads from across the park
///   keepClear         [left, bottom, right, top], in screen layout units from the screen's edges:
///                     it slides across the view to stay whole inside what these leave, out from
///                     under the edges; it is not drawn while the point it stands on is off either
///                     side of the screen
///   keepOutOfMarked   it takes the shortest slide that leaves it out of the parts of the screen
///                     marked with `KeepOut` that show, such as the HUD's, and inside `keepClear`,
///                     if one does
///   keepOutGap        in screen layout units: how far it keeps from those marked parts, so that
///                     it reads apart from them rather than against their edge
///   keepApart         of two such pictures that would overlap, the one farther from the camera
///                     slides out from under the nearer, so that neither hides what the other says
///   keepWith          another canvas that is read with this one, such as a bubble's button: while
///                     both are shown they slide as one, so that neither slides over the other
///   carryObject       its object goes where the picture slides, and grows or shrinks with it, and
///                     so do the colliders on it, so that a tap meets what is seen; otherwise only
///                     the picture moves. Of two that are read with each other, one that carries
///                     its object slides as the other last did, while that one shows
///   keepAtTheEdge     while what is read with it shows, if anything is: with the point it stands
///                     on off either side of the screen, or behind the camera, it is drawn at the
///                     edge on that point's side, rather than not at all, so that a call to take
///                     something up is seen, and says which way to turn, wherever its caller is
class WorldCanvas final : public Canvas {
public:
    void Describe(Fields& fields) override;
    const DrawList& Picture() override;
    /// What it keeps out of on the screen now, with its gap, in pixels, apart from the edges.
    std::vector<Rect> KeptOutOf() const;
    /// Whether it was drawn on the screen when last asked for its picture, for one that is kept
    /// within bounds.
    bool IsOnScreen() const { return lastShown.has_value(); }

private:
    void OnEnable() override;
    Mat4 ToPicture() const override {
        return ComposeMatrix(kZero, kNoRotation, kOne / unitsPerMetre);
    }
    float LetterPixelsPerUnit() const override { return 1; }
    /// Where the picture goes in the world, kept within the bounds that are set; none if it is
    /// not to be drawn.
    std::optional<Mat4> FitOnScreen(Mat4 toWorld) const;
    /// Where its object stands when nothing slides it.
    Mat4 Unslid() const;
    /// Where it goes before any slide: within the size on the screen that `minPixelsPerUnit` and
    /// `maxPixelsPerUnit` allow, at `pixelsPerMetre` across the view where it stands.
    Mat4 Sized(Mat4 toWorld, float pixelsPerMetre, const Camera& camera) const;
    /// How far to slide a picture of these bounds on the screen, in pixels, to stay whole inside
    /// `keepClear` and out of `boxes`.
    Vec2 SlideToClear(Vec2 low, Vec2 high, Vec2 screen, std::span<const Rect> boxes) const;
    /// Where the pictures that keep apart from this one, and are nearer, were last drawn.
    std::vector<Rect> NearerOnes(float depth) const;
    /// How far to move a picture whose origin is at `origin` so that it stands at the edge of the
    /// view on its side, for one kept at the edge whose point is off the sides of the screen;
    /// nothing otherwise. The same for it and what is read with it, so that they move as one.
    Vec3 ToTheEdge(Vec3 origin, const Camera& camera) const;

    float unitsPerMetre = 200;
    bool alwaysOnTop = false;
    float maxPixelsPerUnit = 0;
    float minPixelsPerUnit = 0;
    std::optional<Vec4> keepClear;
    bool keepOutOfMarked = false;
    float keepOutGap = 0;
    bool keepApart = false;
    Ref<WorldCanvas> keepWith;
    bool carryObject = false;
    bool keepAtTheEdge = false;

    /// Where it was last drawn on the screen, with what is read with it, and how far from the
    /// camera; none while it is not drawn.
    struct Shown {
        Rect bounds;
        float depth = 0;
        /// Pixels, that it slid by to get there.
        Vec2 slide{0};
    };
    mutable std::optional<Shown> lastShown;

    /// Where a carried object stands when nothing slides it, among its siblings, and its size.
    std::optional<Vec3> home;
    Vec3 homeScale = kOne;
    Quat homeRotation = kNoRotation;
    /// Whether it was last drawn at the edge, for one kept there: a carried object then faces
    /// the camera, as the picture does, and not edge on to a tap.
    mutable bool standsAtTheEdge = false;
    /// How much a carried object was last grown or shrunk with its picture, so that a tap meets
    /// the whole of what is seen.
    float carriedScale = 1;
    /// How far, in the world, the picture was last slid from where its object stands unslid.
    Vec3 slidBy = kZero;
};
