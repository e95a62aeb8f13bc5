/*
 * Exposes the settings of light, fog and vignette as named fields, and enters each enabled
 * component in its roster on the Stage, where drawing code can find it.
 */
#include "engine/render/environment.h"

#include "engine/render/graphics.h"

void Atmosphere::Describe(Fields& fields) {
    fields.Add("toSun", toSun);
    fields.Add("sunColor", sunColor);
    fields.Add("skyLight", skyLight);
    fields.Add("groundLight", groundLight);
    fields.Add("zenithColor", zenithColor);
    fields.Add("horizonColor", horizonColor);
    fields.Add("fogStart", fogStart);
    fields.Add("fogEnd", fogEnd);
    fields.Add("fogLimit", fogLimit);
    fields.Add("shadowReach", shadowReach);
}

void Environment::OnEnable() {
    // The roster holds it only until it is disabled, so nothing here has to take it out again.
    Graphics::Get().stage.environments.Add(*this);
}

void Vignette::Describe(Fields& fields) {
    fields.Add("intensity", intensity);
    fields.Add("color", color);
}

void Vignette::OnEnable() {
    Graphics::Get().stage.vignettes.Add(*this);
}
