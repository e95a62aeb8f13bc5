#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

enum class ImageMode {
    Stretch,
    Contain,  ///< Keeps its shape, as large as fits.
    Cover,    ///< Keeps its shape, cropped to the rectangle.
    /// Keeps its four quarters as the corners and stretches the lines between them. The corners are
    /// a unit to a pixel, or smaller if the rectangle is.
    Sliced
};

enum class FillStyle { Rightward, Upward, Clockwise };

/// A sprite, or without one a flat colour, of which `fill` shows.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    Asset<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { SetLook(sprite, newSprite); }
    float FillAmount() const { return fill; }
    void SetFillAmount(float amount) { SetLook(fill, Clamp01(amount)); }
    /// The image is the target.
    Tween FillTo(Owner owner, float amount, float seconds);

    void Paint(Brush& brush) override;

private:
    void PaintWhole(Brush& brush, const Rect& area) const;

    Asset<Sprite> sprite;
    ImageMode mode = ImageMode::Stretch;
    FillStyle fillStyle = FillStyle::Rightward;
    float fill = 1;
};
