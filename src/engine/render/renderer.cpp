/*
 * Gives a scene object a mesh with its own materials, and works out where the mesh's vertices lie
 * in the world. Reading the fields sets the mesh first, which makes one material for each of its
 * parts, and then changes those materials. On enabling, a plain static renderer joins the stage's
 * scenery and any other joins its renderers; a new mesh or a call for editable materials later
 * takes it out of the scenery. The skinned kind adds blend shapes and bones, which `Pose` applies
 * in that order.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace {

constexpr float kFullWeight = 100;

float LargestScale(const Mat4& matrix) {
    return std::sqrt(
        std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
}

Vec3 MovePoint(const Mat4& m, Vec3 point) {
    return m[0] * point.x + m[1] * point.y + m[2] * point.z + m[3];
}

Vec3 Turn(const Mat4& m, Vec3 direction) {
    return m[0] * direction.x + m[1] * direction.y + m[2] * direction.z;
}

/// The normals come out at any length.
void MoveRigidly(std::span<Vertex> vertices, const Mat4& matrix) {
    // Crossing the columns gives the inverse transpose times the determinant, which keeps normals
    // square to a stretched surface without a division. At scale (2, 1, 1) the normal (1, 1, 0)
    // becomes (1, 2, 0), square to the edge (1, -1, 0) that became (2, -1, 0). `handedness` stops
    // a mirroring matrix from turning the normals inwards.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const float handedness = Dot(x, Cross(y, z)) < 0 ? -1 : 1;
    const Mat4 forNormals(Mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness);
    for (Vertex& vertex : vertices) {
        vertex.position = MovePoint(matrix, vertex.position);
        vertex.normal = Turn(forNormals, vertex.normal);
    }
}

}  // namespace

void Renderer::Describe(Fields& fields) {
    ReadMesh(fields);
    ReadMaterials(fields);
    fields.Add("castShadows", castShadows);
}

void Renderer::ReadMesh(Fields& fields) {
    Asset<Model> model;
    fields.Add("model", model);
    const std::optional<Field> name = fields.Take("mesh");
    if (name) {
        const Mesh* named = model ? model->FindMesh(name->data.AsText()) : nullptr;
        if (!named) name->data.Fail(fmt::format("the model has no mesh '{}'", name->data.AsText()));
        SetMesh(named);
    } else if (model && !model->meshes.empty()) {
        SetMesh(&model->meshes.front());
    }
}

// `material` goes into all of them first and `materials` on top, so a list shorter than the mesh's
// parts leaves the remaining ones as they were.
void Renderer::ReadMaterials(Fields& fields) {
    if (const std::optional<Field> all = fields.Take("material")) {
        for (Material& material : EditMaterials()) Read(*all, material);
    }
    if (const std::optional<Field> each = fields.Take("materials")) {
        const std::vector<Data>& list = each->data.AsList();
        if (list.size() > materials.size()) {
            each->data.Fail(fmt::format("the mesh has only {} materials", materials.size()));
        }
        for (size_t i = 0; i < list.size(); ++i) Read(each->Inner(list[i]), EditMaterials()[i]);
    }
}

void Renderer::SetMesh(const Mesh* newMesh) {
    LeaveScenery();
    mesh = newMesh;
    materials.clear();
    if (!mesh) return;
    for (const Mesh::Part& part : mesh->parts) materials.push_back({.shading = part.shading});
}

// Counts as an edit even if the caller writes nothing, because scenery is drawn with one plain
// material for each shading and could not show a change. The span lasts until the next `SetMesh`,
// which rebuilds the list.
std::span<Material> Renderer::EditMaterials() {
    edited = true;
    LeaveScenery();
    return materials;
}

Bounds Renderer::WorldBounds() const {
    Bounds bounds;
    if (!mesh) return bounds;
    std::vector<Vertex> posed(mesh->vertices.size());
    Pose(posed);
    for (const Vertex& vertex : posed) bounds.Add(vertex.position);
    return bounds;
}

Sphere Renderer::BoundingSphere() const {
    if (!mesh) return {Position()};
    const Mat4& matrix = GetObject().Matrix();
    return {MovePoint(matrix, mesh->bounds.Center()),
            Length(mesh->bounds.Size()) / 2 * LargestScale(matrix)};
}

bool Renderer::IsInView() const {
    const Camera* camera = Camera::Main();
    return IsActiveAndEnabled() && camera &&
           Frustum(camera->ViewProjection()).Touches(BoundingSphere());
}

void Renderer::Pose(std::span<Vertex> posed) const {
    std::ranges::copy(mesh->vertices, posed.begin());
    MoveRigidly(posed, GetObject().Matrix());
}

bool Renderer::CanBeScenery() const {
    return mesh && !edited && GetObject().IsStatic();
}

void Renderer::OnEnable() {
    Stage& stage = Graphics::Get().stage;
    scenery = CanBeScenery();
    (scenery ? stage.scenery : stage.renderers).Add(*this);
    if (scenery) ++stage.sceneryVersion;
}

void Renderer::OnDisable() {
    if (std::exchange(scenery, false)) ++Graphics::Get().stage.sceneryVersion;
}

// Does nothing for a renderer outside the scenery, such as one not enabled, so that one is not
// added to the stage's list from here.
void Renderer::LeaveScenery() {
    if (!std::exchange(scenery, false)) return;
    Stage& stage = Graphics::Get().stage;
    stage.renderers.Add(*this);
    ++stage.sceneryVersion;
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    // Runs the override of `SetMesh`, which makes the weights that the names below are looked up
    // among.
    Renderer::Describe(fields);
    fields.Add("skeleton", skeleton);
    if (const std::optional<Field> shapes = fields.Take("blendShapes")) {
        for (const Data& shape : shapes->data.AsMap()) {
            const int index = BlendShapeIndex(shape.Key());
            if (index < 0) shape.Fail(fmt::format("no blend shape '{}'", shape.Key()));
            Read(shapes->Inner(shape), weights[index]);
        }
    }
}

void SkinnedMeshRenderer::SetMesh(const Mesh* newMesh) {
    Renderer::SetMesh(newMesh);
    weights.assign(newMesh ? newMesh->shapeKeys.size() : 0, 0);
    BindBones();
}

void SkinnedMeshRenderer::SetSkeleton(Object* root) {
    skeleton = root;
    BindBones();
}

void SkinnedMeshRenderer::OnCreate() {
    mayBind = true;
    BindBones();
}

// Ends with one entry for each bone of the mesh, in the mesh's order, or with none, and then
// `Pose` moves the mesh rigidly with its object.
void SkinnedMeshRenderer::BindBones() {
    bones.clear();
    const Mesh* skin = GetMesh();
    if (!mayBind || !skin || skin->bones.empty()) return;

    Object* root = skeleton ? skeleton.Get() : &GetObject();
    // Without a `skeleton`, the search climbs until the first bone turns up, or to the topmost
    // object. Only that bone is tried on the way, so the others are checked one by one afterwards.
    const std::string firstBone = "~" + skin->bones.front().name;
    while (!skeleton && root->Parent() && !root->FindObject(firstBone)) root = root->Parent();
    for (const Mesh::Bone& bone : skin->bones) {
        bones.emplace_back(root->FindObject("~" + bone.name));
        if (bones.back()) continue;
        Log::Error("{}: its skeleton has no bone '{}'", GetObject().Path(), bone.name);
        bones.clear();
        return;
    }
}

const std::string& SkinnedMeshRenderer::BlendShapeName(int index) const {
    return GetMesh()->shapeKeys.at(index).name;
}

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (BlendShapeName(i) == name) return i;
    }
    return -1;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < BlendShapeCount() ? weights[index] : 0;
}

// With an index out of range the tween reads 0 and writes nothing. It holds the index and not the
// name, so after a change of mesh it moves whichever shape has that index.
Tween SkinnedMeshRenderer::BlendShapeTo(Owner owner, int index, float weight, float seconds) {
    const auto get = [this, index] { return BlendShapeWeight(index); };
    const auto set = [this, index](float now) { SetBlendShapeWeight(index, now); };
    return Tween::To(owner, get, set, weight, seconds).WithTarget(this);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < BlendShapeCount()) weights[index] = weight;
}

// Takes a vertex from the mesh's space into that of the bone as it was bound, then into the world
// with the bone as it is now. Vertices of an empty bone reference follow the object instead.
Mat4 SkinnedMeshRenderer::SkinMatrix(size_t bone) const {
    return bones[bone] ? bones[bone]->Matrix() * GetMesh()->bones[bone].inverseBind
                       : GetObject().Matrix();
}

Sphere SkinnedMeshRenderer::BoundingSphere() const {
    constexpr float kRoomToMove = 1.5f;
    Sphere sphere = Renderer::BoundingSphere();
    if (!bones.empty()) {
        // A ragdoll leaves its object behind, so the sphere goes with a bone.
        sphere.center = MovePoint(SkinMatrix(GetMesh()->anchorBone), GetMesh()->bounds.Center());
    }
    // The radius is that of the unposed mesh, which limbs and blend shapes can reach beyond.
    sphere.radius *= kRoomToMove;
    return sphere;
}

void SkinnedMeshRenderer::Pose(std::span<Vertex> posed) const {
    const Mesh& skin = *GetMesh();
    std::ranges::copy(skin.vertices, posed.begin());
    for (size_t key = 0; key < weights.size(); ++key) {
        if (weights[key] == 0) continue;
        // A weight of 50 adds half of each move. The moves are in the mesh's own space, so they
        // must be added before any matrix is applied.
        const float share = weights[key] / kFullWeight;
        for (const Mesh::ShapeKey::Move& move : skin.shapeKeys[key].moves) {
            posed[move.vertex].position += move.position * share;
            posed[move.vertex].normal += move.normal * share;
        }
    }
    if (bones.empty()) return MoveRigidly(posed, GetObject().Matrix());

    std::vector<Mat4> matrices(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) matrices[i] = SkinMatrix(i);
    for (size_t i = 0; i < posed.size(); ++i) {
        const auto& [indices, shares] = skin.influences[i];
        Mat4 blend = matrices[indices[0]] * shares[0];
        // Shares must be packed from the first slot, since the loop ends at the first zero: 0.7,
        // 0.3, 0, 0 blends two matrices. They are not normalised here, so they need to add up to
        // 1.
        for (int slot = 1; slot < 4 && shares[slot] > 0; ++slot) {
            blend += matrices[indices[slot]] * shares[slot];
        }
        posed[i].position = MovePoint(blend, posed[i].position);
        posed[i].normal = Turn(blend, posed[i].normal);
    }
}
