#pragma once

#include "engine/scene/component.h"

/// Runs the in-scene ad service for the whole run, and reports what it earns. A second one removes
/// its object.
class AdvertyManager final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Lets the placements of its scene be seen through that scene's main camera.
class AdvertyCameraRegisterOnScene final : public Component {
private:
    /// No camera is the main one until the scene has been enabled.
    void OnFirstFrame() override;
};
