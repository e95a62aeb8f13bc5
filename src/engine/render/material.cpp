/*
 * Hands a material's properties to a Fields, each under its own name and in a fixed order.
 */
#include "engine/render/material.h"

#include "engine/scene/fields.h"

void Material::Describe(Fields& fields) {
    fields.Add("shading", shading);
    fields.Add("color", color);
    fields.Add("vertexColors", vertexColors);
    fields.Add("transparent", transparent);
    fields.Add("emission", emission);
    fields.Add("rimColor", rimColor);
    fields.Add("flickerSpeed", flickerSpeed);
    fields.Add("uvOffset", uvOffset);
    fields.Add("dissolveAmount", dissolveAmount);
    fields.Add("dissolveEdgeColor", dissolveEdgeColor);
    fields.Add("fillAmount", fillAmount);
    fields.Add("density", density);

    // `texture` is a Ref, so it goes through a local Asset; storing it back afterwards keeps any
    // change made by Add.
    Asset<Texture> picture = texture.Get();
    fields.Add("texture", picture);
    texture = picture.Get();
}
