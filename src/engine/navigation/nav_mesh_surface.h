#pragma once

#include "engine/navigation/nav_area.h"
#include "engine/scene/component.h"

/// Bakes the scene's one navigation mesh when it is created, from the enabled, static, solid
/// colliders on `layers`. Only ground that can be walked to from a seed or from the end of a link
/// is kept, so nobody is ever put on a roof or in a closed yard.
class NavMeshSurface final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The mesh is there for every other component's creation hook.
    int Order() const override { return -1000; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    LayerMask layers = LayerMask::All();
    Vec3 size{100, 10, 100};         ///< Of the box that is baked, round the object; never turned.
    std::vector<Vec3> seeds{kZero};  ///< Local points on open ground.
    float agentRadius = 0.3f;        ///< How far the mesh keeps from walls.
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    float maxSlope = 45;
};

/// A box that gives the ground inside it an area when the mesh is baked. Of two, the later holds.
class NavMeshVolume final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class NavMeshSurface;

    NavArea area;
    Vec3 size = kOne;
    Vec3 center = kZero;
};
