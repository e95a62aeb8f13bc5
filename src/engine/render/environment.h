#pragma once

#include "engine/scene/component.h"

/// The light and the air of a scene. The defaults are a bright afternoon.
struct Atmosphere {
    void Describe(Fields& fields);

    Vec3 toSun{0.55f, 0.72f, -0.42f};
    Color sunColor{0.8f, 0.745f, 0.6f};
    /// What lights the shadows, from above and from below.
    Color skyLight{0.67f, 0.715f, 0.82f};
    Color groundLight{0.72f, 0.67f, 0.6f};
    Color zenithColor{0.17f, 0.53f, 0.93f};
    /// Also the colour of the fog.
    Color horizonColor{0.76f, 0.9f, 0.97f};
    float fogStart = 16;
    /// Where the fog reaches `fogLimit`, beyond which it gets no thicker.
    float fogEnd = 130;
    float fogLimit = 0.6f;
    /// How far from the origin scenery casts shadows. The less, the sharper they are.
    float shadowReach = 66;
};

/// Gives its scene an Atmosphere, whose fields are its own.
class Environment final : public Component, public Atmosphere {
public:
    void Describe(Fields& fields) override { Atmosphere::Describe(fields); }

private:
    void OnEnable() override;
};

/// Shades the edges of the main camera's picture.
class Vignette final : public Component {
public:
    void Describe(Fields& fields) override;

    float intensity = 0.08f;  ///< 0..1; from about 0.5 the corners are all `color`.
    Color color = kBlack;

private:
    void OnEnable() override;
};
