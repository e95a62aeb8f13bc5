#pragma once

#include "engine/scene/component.h"

class RigidBody;

/// Takes its effect back to the pool `duration` seconds after each activation.
class AutoReturnVFX final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("duration", duration); }

private:
    void OnEnable() override;

    float duration = 2;
};

/// Puts the bodies under it together again at each activation, and flings them apart.
class BrokenPieces final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("speed", speed); }

private:
    struct Piece {
        Ref<RigidBody> body;
        Vec3 restPosition;
    };

    void OnCreate() override;
    void OnEnable() override;

    float speed = 2.5f;
    std::vector<Piece> pieces;
};
