#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Hides the hero's own model while the camera is pulled in so close to him, by a wall at his
/// back, that it would look into his head. What he holds stays in sight.
class NearCameraHider final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Ref<Object> model;
    Ref<Object> followPoint;
    Ref<Object> playerCamera;
    /// Metres from the follow point.
    float nearest = 0.35f;

    std::vector<Ref<Renderer>> own;
    bool hidden = false;
};
