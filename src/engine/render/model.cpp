/*
 * Turns a binary glTF file into a Model: nodes, meshes and animation clips, then a tree of Data
 * that describes them. Load runs an Importer once, which parses the file, walks the scene from its
 * roots, reads each node's mesh on the way, and converts everything to the engine's axes as it is
 * read. Numbers of whatever stored type pass through Read, which checks their shape and turns them
 * into floats. A problem found on the way throws a LoadError, so a caller gets a complete Model or
 * none.
 */
#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/enums.h"
#include "engine/platform/files.h"

namespace {

// The file is right-handed. Negating x gives the engine's axes, and reverses every triangle.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}
// Keeps turns about x and reverses those about y and z, as a mirror across x does. A quarter turn
// about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(Vec4 q) {
    return {q.x, -q.y, -q.z, q.w};
}
// Mirrors on both sides, because the matrix now takes in and gives out mirrored points. This
// negates the entries with x as either their row or their column but not both, so a translation
// changes only in x.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// The sRGB transfer curve, for values of 0 and up: 0 stays 0, 1 stays 1, and 0.5 becomes about
// 0.735. The straight stretch near black also keeps negative input away from `pow`.
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Reads one number of type T as a float. A normalized integer is scaled by the largest value of
// its type, so a byte of 255 gives 1 and one of 51 gives 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied instead of cast, since the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

// Searches in order and returns the first match, or null. The pointer leads into `list`, so it
// lasts only until that vector grows or goes.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

/// Fills a Model from a file that may be damaged anywhere: every index and range is checked.
class Importer {
public:
    // Builds the file name from `model.path`, which must therefore be set beforehand.
    explicit Importer(Model& model) : model(model), file("models/" + model.path + ".glb") {}

    void Import() {
        Parse();
        // `defaultScene` is -1 in a file that names none; the first scene is used then.
        for (int root : At(gltf.scenes, std::max(gltf.defaultScene, 0), "scene").nodes) {
            AddNode(root, -1);
        }
        for (const tinygltf::Animation& animation : gltf.animations) AddClip(animation);
        // Comes last, because the description is made from the finished nodes and meshes.
        model.description = Data::Map(file);
        DescribeChildren(model.description, -1);
    }

private:
    // Being `noreturn`, it can end a function that has to return a value, as in ShadingOf and
    // Reader.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw LoadError(fmt::format("{}: {}", file, problem));
    }

    // The bounds check for indices that come from the file. glTF's optional references are -1 when
    // absent, so a missing one that is needed fails here too.
    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        if (index < 0 || index >= std::ssize(list)) Fail(fmt::format("no {} {}", what, index));
        return list[index];
    }

    void Parse() {
        const std::string bytes = Files::ReadAsset(file);
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
                &gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned>(bytes.size()))) {
            // Keeps the first line of the error, or all of it if it has just one.
            Fail("not a whole glTF model: " + error.substr(0, error.find('\n')));
        }
    }

    struct Layout {
        int view;
        size_t offset;
        size_t count;
        int width;
        int type;
        bool normalized;
    };

    std::vector<float> ReadNumbers(const Layout& layout) const {
        const tinygltf::BufferView& view = At(gltf.bufferViews, layout.view, "buffer view");
        const auto& bytes = At(gltf.buffers, view.buffer, "buffer").data;
        const auto read = Reader(layout.type);
        const size_t size = tinygltf::GetComponentSizeInBytes(layout.type);
        // A stride of 0 means that the elements lie packed, one right after the other.
        const size_t stride = view.byteStride ? view.byteStride : size * layout.width;
        const size_t start = view.byteOffset + layout.offset;
        // Zero elements are refused first: `count - 1` would wrap around, and callers take the
        // minimum or the last of what they read. The last element needs only its own size, not a
        // whole stride: three Vec3 of floats at a stride of 24 from offset 0 end at 2 * 24 + 12 =
        // 60 bytes.
        if (layout.count == 0 || std::max({start, layout.count}) > bytes.size() ||
            start + (layout.count - 1) * stride + size * layout.width > bytes.size()) {
            Fail("an accessor reaches past the end of its buffer");
        }
        std::vector<float> numbers;
        numbers.reserve(layout.count * layout.width);
        for (size_t i = 0; i < layout.count; ++i) {
            for (int j = 0; j < layout.width; ++j) {
                numbers.push_back(read(&bytes[start + i * stride + j * size], layout.normalized));
                // Comparisons with NaN are false, so one would slip through the range checks that
                // callers make later.
                if (!std::isfinite(numbers.back())) Fail("a number is not finite");
            }
        }
        return numbers;
    }

    // Picks the reader once for a whole accessor. Signed integers are among the types refused.
    auto Reader(int type) const -> float (*)(const unsigned char*, bool) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return ReadNumber<float>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return ReadNumber<uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return ReadNumber<uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return ReadNumber<uint32_t>;
            default:
                Fail("an accessor has an unsupported type");
        }
    }

    /// Narrower elements are padded with ones, which makes a colour without alpha opaque.
    template <class T>
    std::vector<T> Read(int index, std::optional<size_t> expectedCount = {}) const {
        const tinygltf::Accessor& accessor = At(gltf.accessors, index, "accessor");
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        // An element may have fewer components than T but not more, as the copy below would then
        // write past it. Without an expected count, the accessor's own is compared with itself and
        // passes.
        if (width < 1 || width * sizeof(float) > sizeof(T) ||
            accessor.count != expectedCount.value_or(accessor.count)) {
            Fail(fmt::format("accessor {} has the wrong shape", index));
        }
        const std::vector<float> numbers =
            ReadNumbers({accessor.bufferView, accessor.byteOffset, accessor.count, width,
                         accessor.componentType, accessor.normalized});
        std::vector<T> values(accessor.count, T(1));
        for (size_t i = 0; i < values.size(); ++i) {
            std::memcpy(&values[i], &numbers[i * width], width * sizeof(float));
        }
        return values;
    }

    // Reads a vertex attribute with one value for each of `count` vertices. The fallback serves
    // only when the attribute is absent; one that is present with another count still fails.
    template <class T>
    std::vector<T> Attribute(const std::map<std::string, int>& attributes, const std::string& name,
                             size_t count, std::optional<T> fallback = {}) const {
        const auto found = attributes.find(name);
        if (found != attributes.end()) return Read<T>(found->second, count);
        if (!fallback) Fail("a mesh lacks " + name);
        return std::vector<T>(count, *fallback);
    }

    void AddNode(int index, int parent) {
        const tinygltf::Node& source = At(gltf.nodes, index, "node");
        // Tracks, bones and meshes refer to nodes by name, so names must be unique. This also
        // stops a loop in the hierarchy: a node is stored before its children are visited, so
        // meeting it again finds its name taken.
        if (source.name.empty() || model.FindNode(source.name)) {
            Fail(fmt::format("node {} needs a name of its own", index));
        }
        if (!source.matrix.empty())
            Fail(fmt::format("node '{}' is posed by a matrix", source.name));

        Model::Node node{source.name, parent};
        if (source.translation.size() == 3) {
            node.position = Mirrored(Vec3(glm::make_vec3(source.translation.data())));
        }
        if (source.rotation.size() == 4) {
            const Vec4 q = MirroredRotation(glm::make_vec4(source.rotation.data()));
            // The quaternion's constructor takes w first, while glTF stores it last.
            node.rotation = Quat(q.w, q.x, q.y, q.z);
        }
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        if (source.mesh >= 0) {
            // An index into the model's own list, not the file's. A glTF mesh used by two nodes is
            // read twice, each copy named after its node.
            node.mesh = static_cast<int>(model.meshes.size());
            model.meshes.push_back(ReadMesh(source));
        }
        // Children get the index of their parent, not a pointer, since adding them may move the
        // vector. Storing the parent first keeps parents ahead of their children.
        const int self = static_cast<int>(model.nodes.size());
        model.nodes.push_back(node);
        for (int child : source.children) AddNode(child, self);
    }

    Mesh ReadMesh(const tinygltf::Node& node) const {
        const tinygltf::Mesh& source = At(gltf.meshes, node.mesh, "mesh");
        Mesh mesh;
        mesh.name = node.name;
        // Bones and the names of shape keys must be in place before any part is added: AddPart
        // reads influences only if there are bones, and matches shape keys to these names by
        // position.
        if (node.skin >= 0) ReadBones(At(gltf.skins, node.skin, "skin"), mesh);
        if (source.extras.Has("targetNames")) {
            const tinygltf::Value& names = source.extras.Get("targetNames");
            for (int i = 0; i < static_cast<int>(names.ArrayLen()); ++i) {
                mesh.shapeKeys.push_back({names.Get(i).Get<std::string>()});
            }
        }
        for (const tinygltf::Primitive& primitive : source.primitives) AddPart(primitive, mesh);
        if (mesh.indices.empty()) Fail(fmt::format("mesh '{}' has no triangles", mesh.name));

        std::vector<int> carried(mesh.bones.size());
        // The heaviest bone of each vertex comes first, so that is the one counted. On a tie the
        // earlier bone wins; without bones the list is empty and the result is 0.
        for (const Mesh::Influences& influences : mesh.influences) ++carried[influences.bones[0]];
        mesh.anchorBone = static_cast<int>(std::ranges::max_element(carried) - carried.begin());
        return mesh;
    }

    void ReadBones(const tinygltf::Skin& skin, Mesh& mesh) const {
        // Influences store a bone's index in a byte. At most 255 bones are accepted, with indices
        // 0 to 254.
        if (skin.joints.size() > std::numeric_limits<uint8_t>::max()) Fail("too many bones");
        // The matrices are optional in glTF but needed here, one for each joint.
        const auto inverseBinds = Read<Mat4>(skin.inverseBindMatrices, skin.joints.size());
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            mesh.bones.push_back(
                {At(gltf.nodes, skin.joints[i], "node").name, Mirrored(inverseBinds[i])});
        }
    }

    // Appends one glTF primitive to the mesh as a part of its own. The vertices of all parts share
    // one list, in which this part's begin at `base`.
    void AddPart(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto& attributes = primitive.attributes;
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !attributes.contains("POSITION")) {
            Fail(fmt::format("mesh '{}' is not made of triangles", mesh.name));
        }
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        const auto positions = Read<Vec3>(attributes.at("POSITION"));
        const size_t count = positions.size();
        const auto normals = Attribute<Vec3>(attributes, "NORMAL", count);
        const auto colors = Attribute<Vec4>(attributes, "COLOR_0", count, Vec4(1));
        const auto uvs = Attribute<Vec2>(attributes, "TEXCOORD_0", count, Vec2(0));
        for (size_t i = 0; i < count; ++i) {
            // glTF's vertex colours are linear, while the pixels hold sRGB. Alpha is no colour and
            // stays as it is.
            const Color color{ToSrgb(colors[i].r), ToSrgb(colors[i].g), ToSrgb(colors[i].b),
                              colors[i].a};
            mesh.vertices.push_back(
                {Mirrored(positions[i]), Mirrored(normals[i]), Pixel::From(color), uvs[i]});
            mesh.bounds.Add(mesh.vertices.back().position);
        }

        // Triangles must be indexed, as a primitive without indices fails in Read. The indices
        // count from the primitive's own first vertex, so they are checked against `count`, before
        // `base` is added.
        const auto corners = Read<float>(primitive.indices);
        if (corners.size() % 3 != 0 || std::ranges::min(corners) < 0 ||
            std::ranges::max(corners) >= static_cast<float>(count)) {
            Fail(fmt::format("mesh '{}' has a broken triangle", mesh.name));
        }
        // Stored before the indices are appended, so that `first` is where they will begin.
        mesh.parts.push_back({ShadingOf(primitive), static_cast<uint32_t>(mesh.indices.size()),
                              static_cast<uint32_t>(corners.size())});
        for (size_t i = 0; i < corners.size(); i += 3) {
            // Swaps the last two corners to undo the reversal by the mirroring. With a `base` of
            // 10, the triangle 0, 1, 2 becomes 10, 12, 11.
            for (size_t corner : {i, i + 2, i + 1}) {
                mesh.indices.push_back(base + static_cast<uint32_t>(corners[corner]));
            }
        }
        if (!mesh.bones.empty()) AddInfluences(primitive, count, mesh);
        AddShapeKeys(primitive, base, count, mesh);
    }

    // The material's name alone decides: it must equal the name of a Shading exactly. A primitive
    // without a material is Matte.
    Shading ShadingOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return Shading::Matte;
        const std::string& name = At(gltf.materials, primitive.material, "material").name;
        for (const Enumerator& shading : Enumerators<Shading>()) {
            if (shading.name == name) return static_cast<Shading>(shading.value);
        }
        Fail(fmt::format("unknown material '{}'", name));
    }

    // Adds one entry for each vertex in the order of AddPart, so that `influences` runs parallel
    // to `vertices` across parts.
    void AddInfluences(const tinygltf::Primitive& primitive, size_t count, Mesh& mesh) const {
        const auto joints = Attribute<Vec4>(primitive.attributes, "JOINTS_0", count);
        const auto weights = Attribute<Vec4>(primitive.attributes, "WEIGHTS_0", count);
        for (size_t i = 0; i < count; ++i) {
            // Sorts the slots, not the weights, so that joints and weights stay paired. Weights of
            // (1, 3, 0, 0) put slot 1 first, then slot 0, and are stored as 0.75, 0.25, 0, 0.
            std::array order{0, 1, 2, 3};
            std::ranges::sort(order, std::greater(), [&](int slot) { return weights[i][slot]; });
            const float total = glm::dot(weights[i], Vec4(1));
            Mesh::Influences& influences = mesh.influences.emplace_back();
            for (int slot = 0; slot < 4; ++slot) {
                const float joint = joints[i][order[slot]];
                // All four slots are checked, so even one of no weight must name an existing bone.
                if (total <= 0 || joint < 0 || joint >= static_cast<float>(mesh.bones.size())) {
                    Fail(fmt::format("mesh '{}' has a vertex without a bone", mesh.name));
                }
                influences.bones[slot] = static_cast<uint8_t>(joint);
                influences.weights[slot] = weights[i][order[slot]] / total;
            }
        }
    }

    void AddShapeKeys(const tinygltf::Primitive& primitive, uint32_t base, size_t count,
                      Mesh& mesh) const {
        // Compared with a squared length, so offsets shorter than 0.00001 count as no move.
        constexpr float kStill = 1e-10f;
        // Holds for each part: it must have as many targets as the mesh has names, even if some of
        // them move nothing in it.
        if (primitive.targets.size() != mesh.shapeKeys.size()) Fail("a shape key has no name");
        for (size_t key = 0; key < mesh.shapeKeys.size(); ++key) {
            const auto positions = Attribute<Vec3>(primitive.targets[key], "POSITION", count);
            const auto normals = Attribute<Vec3>(primitive.targets[key], "NORMAL", count, kZero);
            for (uint32_t i = 0; i < count; ++i) {
                if (LengthSquared(positions[i]) < kStill) continue;
                // `base` makes the number count in the whole mesh, so one key can gather moves
                // from several parts. The offsets are mirrored like the positions they are added
                // to.
                mesh.shapeKeys[key].moves.push_back(
                    {base + i, Mirrored(positions[i]), Mirrored(normals[i])});
            }
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        using enum Model::Track::Property;
        Model::Clip& clip = model.clips.emplace_back(Model::Clip{animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::string& property = channel.target_path;
            if (property == "weights") continue;  // Shape keys belong to the game.
            const auto& sampler = At(animation.samplers, channel.sampler, "sampler");
            Model::Track& track = clip.tracks.emplace_back();
            track.node = At(gltf.nodes, channel.target_node, "node").name;
            track.property = property == "rotation" ? Rotation
                             : property == "scale"  ? Scale
                                                    : Position;
            track.stepped = sampler.interpolation == "STEP";
            track.times = Read<float>(sampler.input);
            // One value for each key. Cubic splines store three, so they fail here.
            track.values = Read<Vec4>(sampler.output, track.times.size());
            if (!std::ranges::is_sorted(track.times)) {
                Fail(fmt::format("the keys of clip '{}' are out of order", clip.name));
            }
            // Matches what AddNode does to a node at rest; scales are the same in a mirror.
            // Positions and scales have three numbers, so their w is just padding.
            for (Vec4& value : track.values) {
                if (track.property == Rotation) value = MirroredRotation(value);
                if (track.property == Position) value.x = -value.x;
            }
            // Since the times ascend, the last is the latest; the clip lasts as long as its
            // longest track.
            clip.duration = std::max(clip.duration, track.times.back());
        }
    }

    // Adds the nodes under `parent` to `object`, each with its own children nested inside; -1
    // stands for the roots. The search can start after `parent`, because children always come
    // later.
    void DescribeChildren(Data& object, int parent) const {
        Data& children = object.AddMap("children");
        for (int i = parent + 1; i < std::ssize(model.nodes); ++i) {
            const Model::Node& node = model.nodes[i];
            if (node.parent != parent) continue;
            Data& child = children.AddMap(node.name);
            const Quat q = node.rotation;
            child.AddNumbers("position", {node.position.x, node.position.y, node.position.z});
            child.AddNumbers("quaternion", {q.x, q.y, q.z, q.w});
            child.AddNumbers("scale", {node.scale.x, node.scale.y, node.scale.z});
            if (node.mesh >= 0) DescribeRenderer(child, model.meshes[node.mesh]);
            DescribeChildren(child, i);
        }
    }

    void DescribeRenderer(Data& object, const Mesh& mesh) const {
        // Shape keys move vertices just as bones do, so a mesh with either gets the skinned
        // renderer.
        const bool rigid = mesh.bones.empty() && mesh.shapeKeys.empty();
        Data& renderer =
            object.AddMap("components").AddMap(rigid ? "MeshRenderer" : "SkinnedMeshRenderer");
        renderer.AddText("model", model.path);
        renderer.AddText("mesh", mesh.name);
    }

    Model& model;
    std::string file;
    tinygltf::Model gltf;
};

}  // namespace

// The path is set before the Importer is made, which needs it. If the import throws, the
// half-filled model is freed on the way out.
std::unique_ptr<Model> Model::Load(const std::string& path) {
    auto model = std::make_unique<Model>();
    model->path = path;
    Importer(*model).Import();
    return model;
}

// Also used by AddNode while the model is still being filled, to see whether a name is taken.
const Model::Node* Model::FindNode(std::string_view name) const {
    return FindNamed(nodes, name);
}

const Mesh* Model::FindMesh(std::string_view name) const {
    return FindNamed(meshes, name);
}

// Clip names are not checked for duplicates; the first in the file's order is found.
const Model::Clip* Model::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}
