#pragma once

#include <optional>

#include "engine/scene/component.h"

class Animator;

/// Hangs over a place that the player should go to. It begins switched off.
class Arrow final : public Component {
public:
    void Describe(Fields& fields) override;

    void Open();
    void Hide();
    bool IsShowing() const { return isShowing; }
    void SetScale(float scale);
    /// Stands over `place` while there is one, as over the way to what it belongs to, as many
    /// times its size as the place is scaled, and back where it hangs over that, at its own size,
    /// after.
    void StandOver(const Object* place);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Animator> animator;
    Ref<Object> arrowMesh;
    bool isShowing = false;
    Tween switchOff;
    /// Where it hangs under its parent, and its mesh's scale, taken before it first stands
    /// elsewhere.
    struct Home {
        Vec3 position;
        Vec3 meshScale;
    };
    std::optional<Home> home;
};
