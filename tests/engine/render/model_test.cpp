/*
 * Loads real model files and spawns them to check what comes out: meshes, errors, posed vertices
 * and bounds. The load tests break a good file in one way at a time or walk its triangles. The
 * skin tests compare vertex buffers taken from a renderer before and after a shape weight or a
 * bone changes, then ask the same renderer for its bounds, so each depends on its resting pose
 * being read first.
 */
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "support/game_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using ModelTest = GameTest;

// Pose fills a buffer that the caller supplies, so the buffer has to be as long as the mesh's
// vertex list beforehand.
std::vector<Vertex> Posed(const Renderer& renderer) {
    std::vector<Vertex> posed(renderer.GetMesh()->vertices.size());
    renderer.Pose(posed);
    return posed;
}

// Vertices are paired by index, so `to` must be at least as long as `from`. Two empty lists give
// 0.
float LargestMove(const std::vector<Vertex>& from, const std::vector<Vertex>& to) {
    float largest = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        largest = std::max(largest, Distance(from[i].position, to[i].position));
    }
    return largest;
}

TEST_F(ModelTest, ADamagedFileGivesOneErrorThatNamesIt) {
    const std::string whole = Files::ReadAsset("models/hero/quilo.glb");
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // Each case starts from a fresh copy of the whole file. If `from` is not found, replace
        // throws out_of_range, so a changed model cannot quietly turn a case into an undamaged
        // file.
        return std::string(whole).replace(whole.find(from), from.size(), to);
    };
    // The three replacements are as long as the text they replace, so the file keeps its size and
    // only its content is wrong. The cuts do the opposite.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header", whole.substr(0, 16)},
        {"half", whole.substr(0, whole.size() / 2)},
        {"nearly_whole", whole.substr(0, whole.size() - 4)},
        {"material", replaced("\"Matte\"", "\"Shiny\"")},
        {"mesh", replaced("\"mesh\":0", "\"mesh\":9")},
        {"normals", replaced("\"NORMAL\"", "\"FORMAL\"")},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string file = fmt::format("models/{}.glb", name);
        WriteAsset(file, bytes);
        EXPECT_THAT([&] { Model::Load(name); }, ThrowsMessage<LoadError>(HasSubstr(file)));
    }
}

TEST_F(ModelTest, TrianglesAreWoundToAgreeWithTheirNormals) {
    const Mesh& mesh = Assets::Load<Model>("park/crate")->meshes.front();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 facing =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The cross product of two edges gives the side the triangle faces. Zero is allowed, so a
        // triangle without area passes.
        ASSERT_GE(Dot(facing, corner(0).normal), 0);
    }
}

TEST_F(ModelTest, ASkinRestsAsItWasModelledAndFollowsItsBonesAndShapes) {
    auto& skin = *Spawn("model: people/mary").FindInChildren<SkinnedMeshRenderer>();
    const std::vector<Vertex> rest = Posed(skin);
    EXPECT_LT(LargestMove(skin.GetMesh()->vertices, rest), 0.001f);

    // Weights run to 100: full weight gives the whole shape, and 50 must move the vertices half as
    // far.
    skin.SetBlendShapeWeight(skin.BlendShapeIndex("Smile"), 100);
    const float smile = LargestMove(rest, Posed(skin));
    EXPECT_GT(smile, 0.002f);
    skin.SetBlendShapeWeight(skin.BlendShapeIndex("Smile"), 50);
    EXPECT_NEAR(LargestMove(rest, Posed(skin)), smile / 2, 0.0001f);

    Object& head = *skin.GetObject().Root().FindObject("~Head");
    const Bounds before = skin.WorldBounds();
    // Only the head bone rises, by one unit, so the top of the bounds follows it while the bottom
    // stays put.
    head.SetPosition(head.Position() + kUp);
    EXPECT_NEAR(skin.WorldBounds().max.y, before.max.y + 1, 0.01f);
    EXPECT_NEAR(skin.WorldBounds().min.y, before.min.y, 0.001f);
}

TEST_F(ModelTest, ASkinIsWornByTheNearestSkeletonAndIsInViewWhereItsBonesAre) {
    Spawn("{ position: [0, 1, -5], components: { Camera: } }");
    // Look brings the skin but no bones; those come from the skeleton model on its parent.
    Object& person = Spawn(R"(
model: people/skeleton
children:
  Look: { components: { SkinnedMeshRenderer: { model: people/mary } } })");
    const auto& skin = *person.FindObject("Look")->Find<SkinnedMeshRenderer>();
    EXPECT_TRUE(skin.IsInView());

    // The bones move while Look itself stays, so bounds taken from the renderer's own object would
    // still be in view.
    person.FindObject("Armature")->SetPosition({40, 0, 0});
    EXPECT_NEAR(skin.WorldBounds().Center().x, 40, 0.5f);
    EXPECT_FALSE(skin.IsInView());
}

TEST_F(ModelTest, ASkeletonThatLacksABoneIsReported) {
    Spawn("components: { SkinnedMeshRenderer: { model: people/mary } }");
    EXPECT_EQ(ClaimFaults("has no bone"), 1);
}

}  // namespace
