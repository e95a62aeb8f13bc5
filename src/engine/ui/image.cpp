/*
 * Paints a sprite or a flat colour into the widget's rectangle and shows only the filled share of
 * it. Paint sets up clips for the fill style and, while they are in scope, has PaintWhole draw the
 * entire picture through them. The fill therefore cuts the picture and never squeezes it, whatever
 * the mode.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("mode", mode);
    fields.Add("fillStyle", fillStyle);
    fields.Add("fill", fill);
}

Tween Image::FillTo(Owner owner, float amount, float seconds) {
    const auto get = [this] { return fill; };
    const auto set = [this](float now) { SetFillAmount(now); };
    return Tween::To(owner, get, set, amount, seconds).WithTarget(this);
}

void Image::Paint(Brush& brush) {
    const Rect area = LocalRect();
    if (fill >= 1) return PaintWhole(brush, area);
    if (fill <= 0) return;

    if (fillStyle != FillStyle::Clockwise) {
        // The vector points to the side that stays: at a fill of 0.3, Rightward cuts at 30% of the
        // width and keeps the left.
        const Brush::Clip clip(brush, area.At(Vec2(fill)),
                               fillStyle == FillStyle::Rightward ? Vec2(-1, 0) : Vec2(0, -1));
        return PaintWhole(brush, area);
    }
    // Each half of the dial is convex, and so can be cut by straight edges.
    const float angle = 2 * kPi * fill;
    // The right half comes first, since the dial runs clockwise from the top. A fill of 0.25 turns
    // the hand's vector to (0, 1), leaving the upper right quarter; 0.75 paints the right half
    // uncut and then the lower left quarter.
    for (const float side : {1.0f, -1.0f}) {
        if (side < 0 && fill <= 0.5f) break;
        const Brush::Clip half(brush, area.Center(), {side, 0});
        std::optional<Brush::Clip> hand;
        if (side < 0 || fill < 0.5f) {
            hand.emplace(brush, area.Center(), Vec2(-std::cos(angle), std::sin(angle)));
        }
        PaintWhole(brush, area);
    }
}

void Image::PaintWhole(Brush& brush, const Rect& area) const {
    if (!sprite) return brush.Fill(area, GetColor());

    const Patch patch = sprite->GetPatch();
    const Vec2 ratio = area.Size() / sprite->Size();
    const float fitting = std::min(ratio.x, ratio.y);
    // Leaves out a rectangle without width or height, which also keeps Cover from dividing by
    // zero.
    if (fitting <= 0) return;
    switch (mode) {
        case ImageMode::Stretch:
            return brush.Draw(patch, area, GetColor());
        case ImageMode::Contain: {
            const Vec2 half = sprite->Size() * fitting * 0.5f;
            return brush.Draw(patch, {area.Center() - half, area.Center() + half}, GetColor());
        }
        case ImageMode::Cover: {
            // A 100 by 100 sprite over 200 by 100 has the ratio (2, 1), so `half` is (0.5, 0.25):
            // the full width and the middle half of the height.
            const Vec2 half = ratio / std::max(ratio.x, ratio.y) * 0.5f;
            return brush.Draw(patch.Part({0.5f - half, 0.5f + half}), area, GetColor());
        }
        case ImageMode::Sliced: {
            // A 40 by 40 sprite in 100 by 60 gets corners of 20, with columns at 0, 20, 80 and
            // 100. In 100 by 20 they shrink to 10 and the middle row vanishes.
            const Vec2 corner = sprite->Size() * std::min(fitting, 1.0f) * 0.5f;
            const Vec2 lines[] = {area.min, area.min + corner, area.max - corner, area.max};
            constexpr float kCuts[] = {0, 0.5f, 0.5f, 1};
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 3; ++x) {
                    brush.Draw(patch.Part({{kCuts[x], kCuts[y]}, {kCuts[x + 1], kCuts[y + 1]}}),
                               {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                               GetColor());
                }
            }
        }
    }
}
