/*
 * Puts an enabled outline on the stage, where the painter finds it for each view drawn to the
 * screen, and sets the colour or colours its style uses.
 */
#include "engine/render/outline.h"

#include "engine/render/graphics.h"

void Outline::Describe(Fields& fields) {
    fields.Add("style", style);
    fields.Add("color", color);
    fields.Add("frontColor", frontColor);
    fields.Add("backColor", backColor);
    fields.Add("width", width);
}

void Outline::SetColor(Color newColor) {
    if (style == OutlineStyle::Single) {
        color = newColor;
    } else {
        frontColor = backColor = newColor;
    }
}

void Outline::OnEnable() {
    Graphics::Get().stage.outlines.Add(*this);
}
