#pragma once

#include <span>

#include "engine/scene/component.h"

class Renderer;

/// Thins out the hero's own model while the camera is pulled in close to him, by a wall at his
/// back, so that the view goes on past him and he is still seen; and hides it once the camera would
/// look into his head. What he holds stays in sight until then, and goes with him, as it would
/// fill the view from there.
class NearCameraHider final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override { ShowHeld(); }
    /// Hides whatever is under the model that is not his own, or shows again what it hid.
    void HideHeld();
    void ShowHeld();

    Ref<Object> model;
    Ref<Object> followPoint;
    Ref<Object> playerCamera;
    /// Metres from the follow point: within `nearest` he thins out, the more the nearer, and within
    /// `gone` he is not drawn.
    float nearest = 0.35f;
    float gone = 0;

    std::vector<Ref<Renderer>> own;
    std::vector<Ref<Renderer>> hiddenHeld;
    float density = 1;
};

/// Thins out whoever the camera passes into, a visitor who walks by close behind the hero or an
/// animal that he backs into, so that the view is not filled by the inside of a skirt or a face.
class NearCameraThinner final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnAfterFrame() override;
    void OnDisable() override { Restore({}); }
    /// Gives back their own look to those that it thinned and that are not in `keep`.
    void Restore(std::span<const Ref<Renderer>> keep);

    /// Metres round the camera.
    float radius = 0.8f;
    LayerMask layers;
    /// What the camera stops at as at a wall. One who carries a collider on these is never passed
    /// into, and is left whole: thinned as the camera comes up against her, the elephant
    /// crosshatched half the view.
    LayerMask stoppedBy;
    /// The hero, whom `NearCameraHider` thins: his limbs when he lies knocked out are not its.
    Ref<Object> hero;
    float density = 0.3f;

    std::vector<Ref<Renderer>> thinned;
};
