#pragma once

#include <vector>

#include "engine/scene/component.h"

class Renderer;

/// Hides the hero while the camera, pulled in by a wall or bars close behind him, stands inside
/// or against him, so that the view shows the park and not the inside of his head.
class HideFromCloseCamera final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnAfterFrame() override;
    void OnDisable() override { Show(); }
    void Show();

    Ref<Object> model;
    Ref<Object> followPoint;
    /// From the camera to the point it follows.
    float within = 1;
    /// What it hid, and shows again; whatever was hidden before stays hidden.
    std::vector<Ref<Renderer>> hidden;
    bool isHiding = false;
};
