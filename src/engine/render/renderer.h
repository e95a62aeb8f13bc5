#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/model.h"
#include "engine/scene/component.h"

struct Sphere {
    Vec3 center = kZero;
    float radius = 0;
};

/// Draws one mesh of a model while it is enabled. Authored with `model`, `mesh` (its node's name;
/// the first by default), and `material` or `materials`, which change those that the model names:
/// all of them, or each in turn.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    const Mesh* GetMesh() const { return mesh; }
    /// Also goes back to the mesh's own materials. `newMesh` must outlive the renderer.
    virtual void SetMesh(const Mesh* newMesh);
    /// One for each part of the mesh.
    std::span<const Material> Materials() const { return materials; }
    /// Its own copies; no other renderer changes with them.
    std::span<Material> EditMaterials();
    bool CastsShadows() const { return castShadows; }

    /// Round the mesh as it is posed now.
    Bounds WorldBounds() const;
    /// Quick, and generous.
    virtual Sphere BoundingSphere() const;
    /// Whether it is enabled and the main camera faces it, be the frame drawn or not.
    bool IsInView() const;

    /// Writes the mesh's vertices as they are now, in the world.
    virtual void Pose(std::span<Vertex> posed) const;
    /// Whether a negative scale has turned its triangles round.
    bool IsMirrored() const { return glm::determinant(Mat3(GetObject().Matrix())) < 0; }
    /// Whether it is static and plain, and so is drawn in one call with all such others.
    bool IsScenery() const { return scenery; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual bool CanBeScenery() const;

private:
    void ReadMesh(Fields& fields);
    void ReadMaterials(Fields& fields);
    void LeaveScenery();

    const Mesh* mesh = nullptr;
    std::vector<Material> materials;
    bool castShadows = true;
    bool edited = false;
    bool scenery = false;
};

class MeshRenderer final : public Renderer {};

/// A mesh with bones, blend shapes or both. Bones are found by name under `skeleton`, or else under
/// the nearest object above that has them, so any skin can be worn by any skeleton with its bones.
/// `blendShapes` maps names to the weights to start with.
class SkinnedMeshRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    void SetMesh(const Mesh* newMesh) override;
    void SetSkeleton(Object* root);

    int BlendShapeCount() const { return static_cast<int>(weights.size()); }
    const std::string& BlendShapeName(int index) const;
    /// -1 if there is none.
    int BlendShapeIndex(std::string_view name) const;
    /// 0..100. An index out of range reads as 0, and cannot be set.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// The renderer is the target.
    Tween BlendShapeTo(Owner owner, int index, float weight, float seconds);

    Sphere BoundingSphere() const override;
    void Pose(std::span<Vertex> posed) const override;

private:
    void OnCreate() override;
    bool CanBeScenery() const override { return false; }
    void BindBones();
    Mat4 SkinMatrix(size_t bone) const;

    Ref<Object> skeleton;
    std::vector<Ref<Object>> bones;
    std::vector<float> weights;
    bool mayBind = false;  ///< Not while it is being loaded: the skeleton may be yet to come.
};
