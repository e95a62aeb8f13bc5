/*
 * Writes small YAML files, loads them as templates, scenes or data assets, and checks the objects
 * that result. Lamp and Recipe exist to give the loader fields of many kinds to fill: numbers,
 * colours, an enum, layers, and references to objects, components and assets. The fixture
 * registers both types first, since files refer to them by name. The last test feeds the loader
 * one mistake at a time and compares the messages.
 */
#include "engine/platform/files.h"
#include "support/game_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Mood { Calm, Cross };

class Recipe final : public DataAsset {
public:
    // Ties each name used in a file to its member. A field that the file leaves out keeps its
    // default.
    void Describe(Fields& fields) override {
        fields.Add("eggs", eggs);
        fields.Add("mood", mood);
        fields.Add("next", next);
    }

    int eggs = 1;
    Mood mood = Mood::Calm;
    Asset<Recipe> next;
};

class Lamp final : public Component {
public:
    // A file may set only the names added here; any other is reported as a field that Lamp does
    // not have.
    void Describe(Fields& fields) override {
        fields.Add("watts", watts);
        fields.Add("color", color);
        fields.Add("partner", partner);
        fields.Add("socket", socket);
        fields.Add("recipe", recipe);
        fields.Add("mask", mask);
    }

    // The default is tested as well: Lamp#spare sets no watts and must come out at 40.
    int watts = 40;
    Color color;
    Ref<Lamp> partner;
    Ref<Object> socket;
    Asset<Recipe> recipe;
    LayerMask mask;
};

class Loading : public GameTest {
protected:
    Loading() {
        ComponentTypes::Register<Lamp>();
        Assets::Register<Recipe>();
    }
};

TEST_F(Loading, OverridesAreLaidOverBasesAndReferencesStayInsideEachCopy) {
    WriteAsset("templates/lamp.yaml", R"(
components:
  Lamp: { watts: 60, color: "#ff000080", partner: Lamp#spare }
  Lamp#spare: { partner: ~Bulb }
children:
  Shade: { children: { Bulb: { components: { Lamp: { socket: /Shade } } } } })");
    // Only the watts are overridden, so the colour and the partner must come through from the
    // base.
    WriteAsset("templates/bright_lamp.yaml",
               "{ extends: lamp, components: { Lamp: { watts: 100 } } }");
    WriteAsset("scenes/rooms/hall.yaml", "objects: { A: { extends: bright_lamp } }");
    WriteAsset("scenes/House.yaml", R"(
include: [rooms/hall]
objects:
  B:
    extends: lamp
    children: { ~Bulb: { components: { Lamp: { partner: "/A:Lamp#spare" } } } })");
    Scene::Load("House");

    const Lamp& a = Get<Lamp>("A");
    EXPECT_EQ(a.watts, 100);
    // The last two hex digits are the alpha: 80 is 128, out of 255.
    EXPECT_EQ(a.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(a.partner->watts, 40);
    // The reference written once in the template must lead to the bulb in A's own copy, not to
    // B's.
    EXPECT_EQ(a.partner->partner, &Get<Lamp>("A/Shade/Bulb"));
    // In a template a leading slash starts at the root of that copy, so /Shade is B/Shade. In the
    // scene file the same slash starts at the scene, which lets B's bulb name A.
    EXPECT_EQ(Get<Lamp>("B/Shade/Bulb").socket, &Get("B/Shade"));
    EXPECT_EQ(Get<Lamp>("B/Shade/Bulb").partner, a.partner);
}

TEST_F(Loading, CopiesStandAtTheirPlacesAndAlongTheirRows) {
    Object& fence = Spawn(R"(
static: true
copies: { of: { scale: 2 }, at: [[1, 0, 1, 90, 1.5]], along: [{ from: [0, 0, 0], to: [0, 0, 8], count: 2 }] })");
    ASSERT_EQ(fence.Children().size(), 3u);
    // The five numbers are a position, a turn of 90 degrees and a scale. The turn makes forward
    // point right, and 1.5 multiplies the template's own 2 to give 3.
    EXPECT_THAT(fence.Children()[0]->Forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(fence.Children()[0]->LocalScale(), Vec3(3));
    // Two copies share a row of 8, so each has 4 units and stands in the middle of them: the
    // second at 4 + 2 = 6. Its right side points along the row.
    EXPECT_EQ(fence.Children()[2]->Position(), Vec3(0, 0, 6));
    EXPECT_THAT(fence.Children()[2]->Right(), IsNear(kForward, 1e-4f));
    EXPECT_TRUE(fence.Children()[2]->IsStatic());
}

TEST_F(Loading, DataAssetsLoadOnceAndMayNameEachOther) {
    // The cake and its icing name each other, so loading has to cope with a ring of references.
    WriteAsset("data/cake.yaml",
               "{ type: Recipe, eggs: 3, next: ./icing, parts: { icing: { next: cake } } }");
    WriteAsset("data/burnt_cake.yaml", "{ extends: cake, mood: Cross }");
    const Asset<Recipe> burnt = Assets::Load<Recipe>("burnt_cake");
    EXPECT_EQ(burnt->eggs, 3);
    EXPECT_EQ(burnt->mood, Mood::Cross);
    // The inherited ./icing still means the icing of the file it was written in, cake, and not one
    // under burnt_cake.
    EXPECT_EQ(burnt->next, Assets::Load<Recipe>("cake/icing"));
    // From the icing, one step leads to the cake and the next back to the same icing, not to a
    // second copy.
    EXPECT_EQ(burnt->next->next->next, burnt->next);
}

TEST_F(Loading, EachMistakeIsOneErrorWithItsFileLineAndName) {
    // Two kinds of endless nesting: a template that extends itself, and one whose child extends
    // the template it is part of.
    WriteAsset("templates/loop.yaml", "extends: loop");
    WriteAsset("templates/nest.yaml", "children: { Egg: { extends: nest } }");
    WriteAsset("data/odd.yaml", "type: Recipe\nmood: Glad");
    const std::string rock = Files::ReadAsset("models/items/rock.glb");
    // A real model cut in half, so that the failure arises inside a file the template merely
    // names.
    WriteAsset("models/half.glb", rock.substr(0, rock.size() / 2));
    const std::pair<const char*, const char*> cases[] = {
        {"components: { Lamp: { wats: 3 } }", "yaml:2: Lamp has no field 'wats'"},
        {"components: { Lump: }", "yaml:2: unknown component 'Lump'"},
        {"components: { Lamp: { watts: 2.5 } }", "yaml:2: expected a whole number for 'watts'"},
        {"components: { Lamp: { socket: Wall/Plug } }", "yaml:2: there is no object 'Wall/Plug'"},
        {"components: { Lamp: { partner: \".:Lamp#b\" } }",
         "yaml:2: there is no component '.:Lamp#b'"},
        {"components: { Lamp: { color: \"#12345g\" } }", "yaml:2: '#12345g' is not a colour"},
        {"components: { Lamp: { mask: [Grund] } }",
         "there is no layer 'Grund' (named at templates/"},
        {"components: { Lamp: { recipe: odd } }", "data/odd.yaml:2: 'Glad' is none of: Calm Cross"},
        {"components: { Lamp: { recipe: lost } }",
         "data/lost.yaml: no such file (named at templates/"},
        {"postion: [0, 0, 0]", "yaml:2: an object has no field 'postion'"},
        {"tag: Nobody", "yaml:2: unknown tag 'Nobody'"},
        {"active: false", "yaml:2: 'active' is written twice"},
        {"children: { ~Head: }", "yaml:2: there is no object '~Head'"},
        {"children: { a: [ }", "yaml:2: "},
        {"extends: loop", "templates/loop.yaml:1: 'loop' extends itself"},
        {"extends: nest", "templates/nest.yaml:1: 'nest' extends itself"},
        {"model: half", "models/half.glb: "},
    };
    for (const auto& [yaml, message] : cases) {
        const std::string file = std::string("active: true\n") + yaml;
        EXPECT_THAT([&] { Spawn(file); }, ThrowsMessage<LoadError>(HasSubstr(message))) << yaml;
    }
    // A load that fails must leave no half-built objects behind.
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

}  // namespace
