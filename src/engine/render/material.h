#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

class Fields;

/// A model's materials are named after these.
enum class Shading {
    Matte,
    Glow,     ///< Unlit.
    Glass,    ///< Blended by the alpha of its vertices.
    Water,    ///< Its ripples follow `uvOffset`.
    Picture,  ///< Shows `texture`, unlit.
};

/// How one part of a mesh is drawn. A plain value: each renderer has its own, and a component may
/// hold one as a field and assign it.
struct Material {
    void Describe(Fields& fields);
    bool operator==(const Material&) const = default;
    /// Drawn after everything solid, from far to near.
    bool IsBlended() const { return transparent || shading == Shading::Glass; }
    /// Partly dissolved or not full, so that its inside shows.
    bool IsCut() const { return dissolveAmount > 0 || fillAmount < 1; }
    bool CastsShadows() const { return !IsBlended() && !IsCut() && shading != Shading::Water; }

    Shading shading = Shading::Matte;
    /// Multiplies the colours of the vertices, or replaces them if `vertexColors` is off.
    Color color;
    bool vertexColors = true;
    /// Lets the alpha of `color` count.
    bool transparent = false;
    /// Added to the lit colour; may exceed 1.
    Color emission = kBlack;
    /// Lights, and makes opaque, what is seen edge-on.
    Color rimColor = kBlack;
    /// Pulses of the emission and the rim in a second; steady at 0.
    float flickerSpeed = 0;
    Ref<Texture> texture;
    Vec2 uvOffset{0};
    /// 0..1: how much has burnt away, outwards from `dissolveOrigin`, a point in the world.
    float dissolveAmount = 0;
    Vec3 dissolveOrigin = kZero;
    Color dissolveEdgeColor{1, 0.6f, 0.15f};
    /// 0..1: the share of its height in the world that shows, from the bottom, as liquid would.
    float fillAmount = 1;
    /// 0..1: the share of its surface drawn, in a fine even pattern through which what lies behind
    /// it shows.
    float density = 1;
};
