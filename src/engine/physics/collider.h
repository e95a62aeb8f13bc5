#pragma once

#include <memory>
#include <vector>

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

class RigidBody;
namespace physics {
struct Proxy;
}

enum class SpatialAxis { X = 1, Y = 2, Z = 4 };

/// Two surfaces rub by the geometric mean of their frictions, and bounce by the greater bounce.
struct PhysicsMaterial {
    void Describe(Fields& fields);

    float friction = 0.6f;
    float bounce = 0;
};

/// A shape on its object's layer, which follows the object's pose and scale. It belongs to the
/// nearest RigidBody on or above its object; with none it is an obstacle that nothing can push.
///
/// A trigger stops nothing. It reports each collider that it begins or ceases to overlap, if their
/// layers collide and either of the two has a body. Switching one of them off sends no exit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    /// Whether the object, or anything under it, has a collider on one of those layers.
    static bool AnyOn(const Object& object, LayerMask layers);

    /// Null when it has none.
    RigidBody* Body() const;
    Layer GetLayer() const { return GetObject().GetLayer(); }
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool on);
    /// A passable collider stops nothing, but triggers and queries still find it.
    bool IsPassable() const { return passable; }
    void SetPassable(bool on);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(PhysicsMaterial newMaterial) { material = newMaterial; }
    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    // These three also answer while it is switched off.
    Solid WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().GetBounds(); }
    /// A point inside is its own closest.
    Vec3 ClosestPoint(Vec3 point) const;

    /// Ends or restores all contacts and trigger reports between the two. Lasts through pooling.
    void Ignore(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    void OnReparented() override;
    void OnLayerChanged() override { Refresh(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Call after any change of shape.
    void Refresh();

private:
    /// About the origin, for an object of this (positive) scale.
    virtual Solid Scaled(Vec3 scale) const = 0;

    Vec3 center = kZero;
    Quat rotation = kNoRotation;  ///< About the centre; applied after the object's scale.
    bool isTrigger = false;
    bool passable = false;
    PhysicsMaterial material;
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<physics::Proxy> proxy;  ///< While it is enabled.
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Solid Scaled(Vec3 scale) const override;

    Vec3 size = kOne;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Solid Scaled(Vec3 scale) const override;

    float radius = 0.5f;
};

/// What capsules and cylinders share. `height` is the whole length along `axis`.
class AxialCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetDimensions(float newRadius, float newHeight);

protected:
    Solid ScaledCylinder(Vec3 scale) const;

private:
    float radius = 0.5f;
    float height = 2;
    SpatialAxis axis = SpatialAxis::Y;
};

class CapsuleCollider final : public AxialCollider {
private:
    Solid Scaled(Vec3 scale) const override;
};

class CylinderCollider final : public AxialCollider {
private:
    Solid Scaled(Vec3 scale) const override { return ScaledCylinder(scale); }
};
