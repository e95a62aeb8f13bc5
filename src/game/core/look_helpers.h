#pragma once

#include "engine/render/outline.h"

namespace WorldOutlineHelper {

inline constexpr Color GuidingColor{1, 235 / 255.0f, 4 / 255.0f, 1};
inline constexpr Color InteractColor{0, 1, 0, 1};

void SetOutline(Outline& outline, bool state, bool isGuiding);

}  // namespace WorldOutlineHelper

/// Both act on every renderer on and under the object.
namespace MaterialTransparencyHelper {

void MakeTransparent(Object& object, float alpha);
/// Opaque again, with the alpha that each material had first.
void RestoreToNormal(Object& object);

}  // namespace MaterialTransparencyHelper
