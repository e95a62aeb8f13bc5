#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

class Canvas;
class Brush;

/// Points of the parent, and then stretches across it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    FillBottom,
    FillWidth,
    FillTop,
    FillLeft,
    FillHeight,
    FillRight,
    Fill
};

/// For hints that only make sense with one kind of input.
enum class ShownFor { Anyone, Keyboard, Touch };

/// A rectangle anchored in its parent's, in layout units. An object has at most one; images, texts,
/// rows and canvases are all widgets. Later siblings draw on top.
///
///   anchor   an Anchor; without one, Center if there is a `size` and Fill if not
///   at       from the anchor to the pivot
///   size     along a stretched axis, what is added to the parent's size
///   inset    shrinks it: one number, or [left, bottom, right, top]
///   pivot    a point Anchor: where its object sits, and what it turns and scales about
///   blocks   keeps fingers and keys from whatever is under it
///
/// Moving its object by any other means changes its anchored position to match.
class Widget : public Component {
public:
    void Describe(Fields& fields) override;

    virtual Vec2 Size() const;
    void SetSize(Vec2 size);
    /// About its object's origin.
    Rect LocalRect() const;
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Makes `area`, in the local space of its parent, its own.
    void SetRectInParent(const Rect& area);
    /// Its object is the target.
    Tween MoveTo(Owner owner, Vec2 anchoredPosition, float seconds);

    /// Brings the whole branch up to date now, and not only before the frame is drawn.
    void LayOut();

    Canvas* FindCanvas() const;
    // For widgets on the screen. Screen points are pixels from the bottom left.
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 point) const;
    Vec2 ScreenPosition() const { return LocalToScreen({0, 0}); }
    void SetScreenPosition(Vec2 point);
    bool ContainsScreenPoint(Vec2 point) const;

    bool Blocks() const { return blocks; }
    bool SuitsInput() const;
    void OnReparented() override { MarkLayoutStale(); }

    /// In its own local space.
    virtual void Paint(Brush&) {}
    /// Whether its children are cut off at its edge.
    virtual bool Clips() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutStale(); }

    /// Takes the size that its contents ask for, if it is of a kind that does.
    virtual void Fit() {}
    static void Fit(Widget& other) { other.Fit(); }
    /// As SetSize, for use while being laid out.
    void Resize(Vec2 size);
    void MarkLayoutStale() const;
    void MarkPaintStale() const;
    /// Repaints only if the value is a new one.
    template <class T>
    void SetLook(T& member, const T& value) {
        if (std::exchange(member, value) != value) MarkPaintStale();
    }

private:
    Rect AnchorArea() const;
    void Place();

    Rect anchors{{0, 0}, {1, 1}};
    Vec2 pivot{0.5f};
    Vec2 extraSize{0};
    Vec2 offset{0};
    Vec2 placedAt{0};  ///< The local position that `offset` was last turned into.
    bool blocks = false;
    ShownFor shownFor = ShownFor::Anyone;
};

/// Where a point Anchor lies in a rectangle, as for `Rect::At`.
Vec2 FractionOf(Anchor point);

/// A widget that shows something.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { SetLook(color, newColor); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    // The graphic is the target of these.
    Tween TintTo(Owner owner, Color to, float seconds);
    Tween FadeTo(Owner owner, float alpha, float seconds);

private:
    Color color = kWhite;
};
