#pragma once

#include "engine/scene/component.h"

enum class OutlineStyle {
    Single,     ///< In `color`, and faintly in it where something hides the object.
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

    /// The share of the single colour's opacity left where the line is hidden: enough to find the
    /// object behind something, too little to take it for one in front.
    static constexpr float kHiddenOpacity = 0.3f;

private:
    void OnEnable() override;
};
