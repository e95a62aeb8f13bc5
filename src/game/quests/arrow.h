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
    /// Stands over `place` while there is one, as over the way to what it belongs to, and back
    /// where it hangs over that after.
    void StandOver(const Object* place);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Animator> animator;
    Ref<Object> arrowMesh;
    bool isShowing = false;
    Tween switchOff;
    /// Where it hangs under its parent, taken before it first stands elsewhere.
    std::optional<Vec3> home;
};
