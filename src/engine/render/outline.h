#pragma once

#include "engine/scene/component.h"

enum class OutlineStyle {
    Single,     ///< In `color`, also through whatever hides the object.
    FrontBack,  ///< In `frontColor` where it is in plain sight, and `backColor` where it is hidden.
};

/// While enabled, draws one line round all the renderers on and under its object.
class Outline final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Sets the colour, or both colours, of its style.
    void SetColor(Color newColor);

    OutlineStyle style = OutlineStyle::Single;
    Color color{1, 0.92f, 0.016f};
    Color frontColor = color;
    Color backColor = color.WithAlpha(0.5f);
    float width = 4;  ///< In pixels of a screen 720 high.

private:
    void OnEnable() override;
};
