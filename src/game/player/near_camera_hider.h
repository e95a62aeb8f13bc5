#pragma once

#include <span>

#include "engine/scene/component.h"

class ParticleSystem;
class Renderer;
class WorldCanvas;

/// Thins out the hero's own model while the camera is pulled in close to him, by a wall at his
/// back, so that the view goes on past him and he is still seen; and hides it once the camera would
/// look into his head. It thins him too while he hides what the mission points at. What he holds
/// stays in sight until then, and goes with him, as it would fill the view from there.
class NearCameraHider final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override {
        ShowHeld();
        ThinHeld(1);
    }
    /// Whether his body stands between the camera and what the mission points at.
    bool HidesWhatIsPointedAt() const;
    /// Hides whatever is under the model that is not his own, or shows again what it hid.
    void HideHeld();
    void ShowHeld();
    /// Draws what he holds as faint as he is, or gives it back its own look.
    void ThinHeld(float wanted);

    Ref<Object> model;
    Ref<Object> followPoint;
    Ref<Object> playerCamera;
    /// Metres from the follow point: within `nearest` he thins out, the more the nearer, and within
    /// `gone` he is not drawn.
    float nearest = 0.35f;
    float gone = 0;

    std::vector<Ref<Renderer>> own;
    std::vector<Ref<Renderer>> hiddenHeld;
    std::vector<Ref<Renderer>> thinnedHeld;
    float density = 1;
    /// How far he has thinned for hiding what the mission points at, from 0 to 1.
    float hiding = 0;
};

/// Thins out whoever the camera passes into, a visitor who walks by close behind the hero or an
/// animal that he backs into, so that the view is not filled by the inside of a skirt or a face.
/// A creature too big to be seen past is not drawn at all while she stands between the camera and
/// him, or close beside the camera: thinned, the elephant crosshatched half the view, and a camera
/// that stopped at her as at a wall went into his head whenever he stood with his back to her.
class NearCameraThinner final : public Component {
public:
    void Describe(Fields& fields) override;
    /// After the camera has moved.
    int Order() const override { return 10; }

private:
    void OnAfterFrame() override;
    void OnDisable() override { Restore({}, {}, {}, {}); }
    /// Owners of what is met on `hiddenBy` on the line of sight from the camera to him, or within
    /// `hiddenNear` of the camera.
    std::vector<const Object*> InTheWay() const;
    /// Owners of what is met on `on` within `across` of the way from the camera to the follow
    /// point, short of him.
    std::vector<const Object*> OnTheLineOfSight(
        LayerMask on, float across,
        const std::function<const Object&(const Collider&)>& owner) const;
    /// Gives back their own look to those that it thinned or hid and that are not in `thin`,
    /// `hide`, `hideWords` or `hideEffects`.
    void Restore(std::span<const Ref<Renderer>> thin, std::span<const Ref<Renderer>> hide,
                 std::span<const Ref<WorldCanvas>> hideWords,
                 std::span<const Ref<ParticleSystem>> hideEffects);

    /// Metres round the camera: whoever it comes within `radius` of is thinned, or not drawn if he
    /// has a volume on `hiddenBy`, and whoever it comes within `inside` of, as into a head, is not
    /// drawn, as the inside of a face is nothing to look through.
    float radius = 0.8f;
    float inside = 0;
    LayerMask layers;
    /// Where the volumes of those who are hidden rather than thinned are: the size of what is to
    /// be seen past, which is often more than the body that people and things meet.
    LayerMask hiddenBy;
    /// Metres round the camera: a thing with a volume on `hiddenBy` that comes within this of it is
    /// not drawn either, though it stands beside the way to him, as up against the lens it filled
    /// a third of the view. None at 0.
    float hiddenNear = 0;
    /// Where the camera looks: what of `hiddenBy` it meets on its way there hides its owner.
    Ref<Object> followPoint;
    /// The hero, whom `NearCameraHider` thins: his limbs when he lies knocked out are not its.
    Ref<Object> hero;
    float density = 0.3f;

    std::vector<Ref<Renderer>> thinned;
    std::vector<Ref<Renderer>> hidden;
    /// What they say or offer over their heads goes with them: behind him, it hung over him.
    std::vector<Ref<WorldCanvas>> hiddenWords;
    /// And what drifts off them: the elephant's snores hung over where she was not drawn.
    std::vector<Ref<ParticleSystem>> hiddenEffects;
};
