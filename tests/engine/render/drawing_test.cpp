#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/outline.h"
#include "support/game_test.h"

namespace {

constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kRed{255, 0, 0};
constexpr Pixel kGreen{0, 255, 0};
constexpr const char* kFlatRed = "{ shading: Glow, vertexColors: false, color: '#ff0000' }";

/// A camera that looks along z at the origin, against plain blue.
class DrawingTest : public GameTest {
protected:
    DrawingTest() {
        Display::SetSize({320, 180});
        Graphics::SetQuality(Quality::Fast);
        camera = Spawn(R"(
position: [0, 0.5, -4]
components: { Camera: { background: SolidColor, backgroundColor: "#0000ff" } })")
                     .Find<Camera>();
    }

    Renderer& Crate(std::string_view keys = "active: true", std::string_view material = kFlatRed) {
        return *Spawn(fmt::format("{{ {}, components: {{ MeshRenderer: {{ model: park/crate, "
                                  "material: {} }} }} }}",
                                  keys, material))
                    .Find<Renderer>();
    }

    Pixel Seen(Vec3 point) {
        const std::unique_ptr<Texture> frame = Graphics::Screenshot();
        const glm::ivec3 pixel(camera->WorldToScreenPoint(point));
        return frame->At(pixel.x, frame->Height() - 1 - pixel.y);
    }

    static int Count(Pixel color) {
        return static_cast<int>(std::ranges::count(Graphics::Screenshot()->Pixels(), color));
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ThingsAreDrawnWhereTheCameraProjectsThemAndWhereItsRaysGo) {
    camera->GetObject().SetRotation(FromEuler({10, 20, 0}));
    const Vec3 middle = Crate("position: [3, 0.4, 1]").WorldBounds().Center();
    for (const Quality quality : {Quality::Fast, Quality::Fine}) {
        Graphics::SetQuality(quality);
        EXPECT_EQ(Seen(middle), kRed);
        EXPECT_EQ(Seen(middle - kRight * 2.0f), kBlue);
    }

    const Vec3 onScreen = camera->WorldToScreenPoint(middle);
    EXPECT_GT(onScreen.x, 160);
    EXPECT_GT(onScreen.y, 90);
    const Ray ray = camera->ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.At(Distance(ray.origin, middle)), IsNear(middle, 0.001f));
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -9}).z, 0);

    camera->cullingMask = LayerMask::Named({"Item"});
    EXPECT_EQ(Count(kRed), 0);
}

// A flower or a face that the camera comes right up to thins out, so that the view goes on past it
// instead of filling with it; a wall as far off as a follow camera stops from it is whole.
TEST_F(DrawingTest, WhatComesRightUpToTheEyeThinsOutSoThatTheViewGoesOnPastIt) {
    Renderer& crate = Crate();
    const Bounds bounds = crate.WorldBounds();
    const auto redShare = [&](float nearFace) {
        crate.GetObject().SetPosition(Vec3(0, 0.5f, -4 + nearFace) -
                                      Vec3(bounds.Center().x, bounds.Center().y, bounds.min.z));
        const std::unique_ptr<Texture> frame = Graphics::Screenshot();
        return static_cast<float>(std::ranges::count(frame->Pixels(), kRed)) /
               static_cast<float>(frame->Pixels().size());
    };
    // The crate's slats stand a little proud of its face, which so lies a little farther off.
    EXPECT_GT(redShare(0.6f), 0.95f);
    // Its face 0.3 m off, as far as the follow camera keeps from a wall.
    EXPECT_GT(redShare(0.2f), 0.95f);
    const float halfWay = redShare(0.09f);
    EXPECT_GT(halfWay, 0.3f);
    EXPECT_LT(halfWay, 0.8f);
    EXPECT_LT(redShare(0.05f), halfWay * 0.6f);
}

TEST_F(DrawingTest, SceneryIsOneDrawCallYetEachPropCanStillBeChangedOrDestroyed) {
    Object& row = Spawn(R"(
static: true
copies: { of: { model: park/crate }, at: [[-2, 0, 0], [0, 0, 0], [2, 0, 0], [0, 0, -20]] })");
    const auto crates = row.FindAllInChildren<Renderer>();
    const Vec3 left = crates[0]->WorldBounds().Center();
    const Vec3 right = crates[2]->WorldBounds().Center();
    EXPECT_NE(Seen(left), kBlue);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, crates[0]->GetMesh()->indices.size());

    crates[0]->GetObject().Destroy();
    crates[2]->EditMaterials()[0] = {Shading::Glow, {1, 0, 0}, false};
    Step();
    EXPECT_EQ(Seen(left), kBlue);
    EXPECT_EQ(Seen(right), kRed);
}

TEST_F(DrawingTest, BothSceneryAndWhatMovesCastShadows) {
    Spawn("components: { Environment: { toSun: [1, 1, 0] } }");
    camera->GetObject().SetPose({0, 8, -2}, FromEuler({70, 0, 0}));
    Crate("position: [0, -0.1, 0], scale: [20, 0.01, 20]", "{ vertexColors: false }");
    for (const char* isStatic : {"true", "false"}) {
        Object& caster = Spawn(
            fmt::format("{{ model: park/crate, position: [0, 2, 0], static: {} }}", isStatic));
        EXPECT_LT(Seen({-2.5f, 0, 0}).r, Seen({2.5f, 0, 0}).r - 40) << isStatic;
        caster.SetActive(false);
        EXPECT_NEAR(Seen({-2.5f, 0, 0}).r, Seen({2.5f, 0, 0}).r, 2) << isStatic;
    }
}

TEST_F(DrawingTest, MaterialValuesBelongToOneRenderer) {
    Renderer& crate = Crate();
    const Bounds box = crate.WorldBounds();
    const Vec3 low(0, box.max.y * 0.2f, box.min.z);
    const Vec3 high(0, box.max.y * 0.9f, box.min.z);
    Crate("position: [2.5, 0, 0]");
    Material& material = crate.EditMaterials()[0];
    const Material plain = material;
    const int whole = Count(kRed);

    material.fillAmount = 0.5f;
    EXPECT_EQ(Seen(low), kRed);
    EXPECT_EQ(Seen(high), kBlue);

    material = plain;
    material.dissolveAmount = 0.6f;
    const int partly = Count(kRed);
    material.dissolveAmount = 1;
    EXPECT_EQ(Seen(high), kBlue);
    EXPECT_LT(partly, whole);
    EXPECT_GT(partly, Count(kRed));

    material = plain;
    material.emission = {0, 1, 0};
    EXPECT_EQ(Seen(low), (Pixel{255, 255, 0}));

    material = plain;
    material.transparent = true;
    material.color.a = 0.3f;
    EXPECT_GT(Seen(low).b, 40);
    EXPECT_GT(Seen(low).r, 40);
    EXPECT_EQ(Seen(low + kRight * 2.5f), kRed);
}

TEST_F(DrawingTest, AnOutlineSurroundsItsObjectInTheColoursOfItsStyle) {
    Display::SetSize({640, 360});
    auto& outline = Crate().GetObject().Add<Outline>();
    outline.SetEnabled(false);
    const int crate = Count(kRed);
    outline.SetEnabled(true);
    outline.SetColor({0, 1, 0});
    const int line = Count(kGreen);
    EXPECT_GT(line, 200);
    EXPECT_EQ(Count(kRed), crate);

    // Behind a wall the single colour still shows where the object is, but only faintly.
    Crate("position: [0, -2, -1.5], scale: [6, 6, 0.1]");
    outline.SetEnabled(false);
    const int wall = Count(kRed);
    outline.SetEnabled(true);
    EXPECT_EQ(Count(kGreen), 0);
    EXPECT_EQ(Count(kRed), wall - line);
    const auto faint = [](const Pixel& pixel) { return pixel.g > 0 && pixel.g < 128; };
    EXPECT_EQ(std::ranges::count_if(Graphics::Screenshot()->Pixels(), faint), line);
    // The other style shows the whole of it through the wall, in its back colour.
    outline.style = OutlineStyle::FrontBack;
    outline.frontColor = {0, 1, 0};
    outline.backColor = kWhite;
    EXPECT_EQ(Count(kGreen), 0);
    EXPECT_EQ(Count(Pixel{}), line + crate);
}

// A red panel 200 x 100 units on a canvas in the world, at 200 units a metre.
TEST_F(DrawingTest,
       AWorldCanvasKeptWithinBoundsStaysSmallUpCloseReadableFarOffAndSlidesOutOfTheMargins) {
    const auto panelAt = [&](Vec3 position, std::string_view limits) -> Object& {
        return Spawn(fmt::format(R"(
position: [{}, {}, {}]
components: {{ WorldCanvas: {{ size: [0, 0], unitsPerMetre: 200{} }} }}
children: {{ Panel: {{ components: {{ Image: {{ size: [200, 100], color: "#ff0000" }} }} }} }})",
                                 position.x, position.y, position.z, limits));
    };
    /// Left, bottom, right and top of the red pixels, from the top left.
    const auto redBounds = [] {
        const std::unique_ptr<Texture> frame = Graphics::Screenshot();
        glm::ivec4 bounds(frame->Width(), frame->Height(), -1, -1);
        for (int y = 0; y < frame->Height(); ++y) {
            for (int x = 0; x < frame->Width(); ++x) {
                if (frame->At(x, y) != kRed) continue;
                bounds = {std::min(bounds.x, x), std::min(bounds.y, y), std::max(bounds.z, x),
                          std::max(bounds.w, y)};
            }
        }
        return bounds;
    };
    constexpr Vec3 kClose{0, 0.5f, -3.5f};
    // 0.6 pixels a unit on a screen 720 high is 0.15 on this one, 180 high.
    constexpr std::string_view kSmall = ", maxPixelsPerUnit: 0.6";
    // 600 units at 1080 high is 100 pixels.
    constexpr std::string_view kClearRight = ", keepClear: [0, 0, 600, 0]";

    Object& bare = panelAt(kClose, "");
    EXPECT_GT(redBounds().z - redBounds().x, 300);
    bare.SetActive(false);

    Object& small = panelAt(kClose, kSmall);
    const glm::ivec4 shrunk = redBounds();
    EXPECT_NEAR(shrunk.z - shrunk.x + 1, 30, 2);
    EXPECT_NEAR(shrunk.w - shrunk.y + 1, 15, 2);
    EXPECT_NEAR((shrunk.x + shrunk.z) / 2.0f, 160, 2);
    small.SetActive(false);

    // Far off, one with a least size is drawn at that size, about the point it stands on.
    constexpr Vec3 kFar{0, 0.5f, 36};
    Object& far = panelAt(kFar, "");
    const glm::ivec4 tiny = redBounds();
    ASSERT_GT(tiny.z, 0);
    ASSERT_LT(tiny.z - tiny.x + 1, 30);
    far.SetActive(false);
    Object& readable = panelAt(kFar, ", minPixelsPerUnit: 0.8");
    const glm::ivec4 grown = redBounds();
    EXPECT_NEAR(grown.z - grown.x + 1, 40, 2);
    EXPECT_NEAR(grown.w - grown.y + 1, 20, 2);
    EXPECT_NEAR((grown.x + grown.z) / 2.0f, (tiny.x + tiny.z) / 2.0f, 2);
    readable.SetActive(false);

    // However its object is turned, it is drawn flat on the screen and upright, to be read.
    Object& turned = panelAt({0.4f, 0.7f, 0}, ", keepClear: [0, 0, 0, 0]");
    turned.SetRotation(FromEuler({25, 50, 60}));
    const glm::ivec4 square = redBounds();
    const int across = square.z - square.x + 1;
    const int high = square.w - square.y + 1;
    EXPECT_NEAR(static_cast<float>(across) / static_cast<float>(high), 2, 0.1f);
    EXPECT_GT(Count(kRed), across * high * 95 / 100);
    turned.SetActive(false);

    Object& clear = panelAt({1.7f, 0.5f, 0}, kClearRight);
    const glm::ivec4 slid = redBounds();
    EXPECT_NEAR(slid.z, 220, 2);
    EXPECT_GT(slid.z - slid.x, 30);
    // One that stands off the side of the screen is not drawn, though part of it would show;
    // one that stands on the screen is pulled in, though part of it is off.
    clear.SetPosition({4.4f, 0.5f, 0});
    EXPECT_EQ(redBounds().z, -1);
    clear.SetPosition({3.9f, 0.5f, 0});
    EXPECT_NEAR(redBounds().z, 220, 2);
    clear.SetActive(false);
    // One kept at the edge is drawn whole on its side of the screen, off that side or behind the
    // camera.
    for (const Vec3 at :
         {Vec3(4.4f, 0.5f, 0), Vec3(-4.4f, 0.5f, 0), Vec3(1, 0.5f, -6), Vec3(-1, 0.5f, -6)}) {
        Object& edge = panelAt(at, ", keepClear: [0, 0, 0, 0], keepAtTheEdge: true");
        const glm::ivec4 drawn = redBounds();
        ASSERT_GE(drawn.z, 0) << at.x << ", " << at.z;
        EXPECT_GT(drawn.x, 0) << at.x << ", " << at.z;
        EXPECT_LT(drawn.z, 319) << at.x << ", " << at.z;
        EXPECT_EQ(drawn.x + drawn.z > 320, at.x > 0) << at.x << ", " << at.z;
        edge.SetActive(false);
    }
    // One that stands above the top, as a tall creature's bubble does up close, is pulled down.
    Object& above = panelAt({0, 0.5f + 2.42f, 0}, ", keepClear: [0, 0, 0, 0]");
    const glm::ivec4 pulled = redBounds();
    EXPECT_EQ(pulled.y, 0);
    EXPECT_NEAR(pulled.w - pulled.y, slid.w - slid.y, 2);
    above.SetActive(false);

    // Under a marked part of the screen in a corner it takes the short way out, down, and keeps its
    // place across.
    constexpr Vec3 kUnderTheCorner{1.6f, 1.5f, 0};
    Object& open = panelAt(kUnderTheCorner, "");
    const glm::ivec4 unmoved = redBounds();
    open.SetActive(false);
    // 600 x 300 units at 1080 high is 100 x 50 pixels; nothing of it is drawn.
    Object& screen = Spawn(R"(
components: { ScreenCanvas: }
children:
  Corner: { components: { Widget: { anchor: TopRight, at: [-300, -150], size: [600, 300] }, KeepOut: } })");
    Object& boxed = panelAt(kUnderTheCorner, ", keepClear: [0, 0, 0, 0], keepOutOfMarked: true");
    const glm::ivec4 out = redBounds();
    ASSERT_LT(unmoved.y, 50);
    ASSERT_GT(unmoved.z, 220);
    EXPECT_EQ(out.y, 50);
    EXPECT_EQ(out.x, unmoved.x);
    EXPECT_NEAR(out.w - out.y, unmoved.w - unmoved.y, 1);
    // Once the part goes, so does the slide.
    screen.FindObject("Corner")->SetActive(false);
    EXPECT_EQ(redBounds(), unmoved);
    screen.SetActive(false);
    boxed.SetActive(false);

    // Two read together slide as one, though only the right one crosses the margin, and so keep
    // the gap between them.
    Object& pair = Spawn(R"(
position: [0, 0.5, 0]
children:
  Left:
    position: [-0.6, 0, 0]
    components: { WorldCanvas: { size: [0, 0], unitsPerMetre: 200, keepClear: [0, 0, 600, 0], keepWith: /Right } }
    children: { Panel: { components: { Image: { size: [200, 100], color: "#ff0000" } } } }
  Right:
    position: [0.6, 0, 0]
    components: { WorldCanvas: { size: [0, 0], unitsPerMetre: 200, keepClear: [0, 0, 600, 0], keepWith: /Left } }
    children: { Panel: { components: { Image: { size: [200, 100], color: "#ff0000" } } } })");
    const glm::ivec4 apart = redBounds();
    pair.SetPosition({1.5f, 0.5f, 0});
    const glm::ivec4 together = redBounds();
    EXPECT_NEAR(together.z, 220, 2);
    EXPECT_NEAR(together.z - together.x, apart.z - apart.x, 2);
}

// Of two pictures that keep apart, the farther one slides out from under the nearer, whichever
// is listed first; the nearer one stays where it stands.
TEST_F(DrawingTest, OfTwoWorldCanvasesThatKeepApartTheFartherMakesWay) {
    const auto bounds = [](Pixel color) {
        const std::unique_ptr<Texture> frame = Graphics::Screenshot();
        Rect found{Vec2(frame->Width(), frame->Height()), Vec2(-1)};
        for (int y = 0; y < frame->Height(); ++y) {
            for (int x = 0; x < frame->Width(); ++x) {
                if (frame->At(x, y) != color) continue;
                found.min = glm::min(found.min, Vec2(x, y));
                found.max = glm::max(found.max, Vec2(x + 1, y + 1));
            }
        }
        return found;
    };
    const auto panel = [&](Vec3 at, std::string_view color, bool apart) -> Object& {
        return Spawn(fmt::format(R"(
position: [{}, {}, {}]
components: {{ WorldCanvas: {{ size: [0, 0], unitsPerMetre: 200, keepClear: [0, 0, 0, 0], keepApart: {} }} }}
children: {{ Panel: {{ components: {{ Image: {{ size: [200, 100], color: "{}" }} }} }} }})",
                                 at.x, at.y, at.z, apart, color));
    };
    constexpr Vec3 kNear{0, 0.5f, -1}, kFar{0.3f, 0.6f, 1};
    Object& nearAlone = panel(kNear, "#00ff00", true);
    const Rect home = bounds(kGreen);
    nearAlone.SetActive(false);
    Object& farAlone = panel(kFar, "#ff0000", true);
    bounds(kRed);
    const int whole = Count(kRed);
    farAlone.SetActive(false);

    for (const bool nearerFirst : {true, false}) {
        Object& first = nearerFirst ? panel(kNear, "#00ff00", true) : panel(kFar, "#ff0000", true);
        Object& second = nearerFirst ? panel(kFar, "#ff0000", true) : panel(kNear, "#00ff00", true);
        bounds(kRed);
        const Rect green = bounds(kGreen);
        EXPECT_EQ(green.min, home.min) << nearerFirst;
        EXPECT_EQ(green.max, home.max) << nearerFirst;
        EXPECT_FALSE(bounds(kRed).Overlaps(green)) << nearerFirst;
        EXPECT_EQ(Count(kRed), whole) << nearerFirst;
        first.SetActive(false);
        second.SetActive(false);
    }
    // Without it, the nearer one hides part of the farther where they stand.
    panel(kNear, "#00ff00", false);
    panel(kFar, "#ff0000", false);
    bounds(kRed);
    EXPECT_LT(Count(kRed), whole * 3 / 4);
}

TEST_F(DrawingTest, TheVignetteShadesTheCornersButNotTheMiddleOrTheScreens) {
    Spawn("components: { Vignette: { intensity: 0.6, color: '#ff0000' } }");
    Spawn("components: { Environment: { zenithColor: '#0000ff', horizonColor: '#0000ff' } }");
    camera->background = Background::Sky;
    const Scope drawing;
    Graphics::Get().collectingDrawLists.Subscribe(drawing, [](std::vector<DrawList>& lists) {
        const SpriteVertex corners[] = {
            {{0, 0, 0}, {}, kGreen}, {{90, 0, 0}, {}, kGreen}, {{0, 90, 0}, {}, kGreen}};
        lists.emplace_back().AddPolygon({.clip = DrawList::Clip{{0, 0}, {10, 20}}}, corners);
    });
    const std::unique_ptr<Texture> frame = Graphics::Screenshot();
    EXPECT_EQ(frame->At(160, 90), kBlue);
    EXPECT_EQ(frame->At(0, 0), kRed);
    EXPECT_EQ(frame->At(0, 179), kGreen);
    EXPECT_EQ(Count(kGreen), 200);
}

TEST_F(DrawingTest, OfTwoPicturesInTheWorldTheNearerCoversTheFartherWhicheverComesFirst) {
    for (const bool nearerFirst : {true, false}) {
        const Scope drawing;
        Graphics::Get().collectingDrawLists.Subscribe(drawing, [&](std::vector<DrawList>& lists) {
            for (const bool nearer : {nearerFirst, !nearerFirst}) {
                const Pixel color = nearer ? kGreen : kRed;
                const SpriteVertex square[] = {{{-1, -1, 0}, {}, color},
                                               {{1, -1, 0}, {}, color},
                                               {{1, 1, 0}, {}, color},
                                               {{-1, 1, 0}, {}, color}};
                DrawList& list = lists.emplace_back();
                list.AddPolygon({}, square);
                list.toWorld = ComposeMatrix({0, 0.5f, nearer ? 0.f : 3.f}, kNoRotation, Vec3(1));
                list.alwaysOnTop = true;
            }
        });
        EXPECT_EQ(Seen({0, 0.5f, 0}), kGreen) << "nearer first: " << nearerFirst;
    }
}

TEST_F(DrawingTest, AnEditToATextureShowsInTheNextFrameAtAnyReduction) {
    Texture texture(301, 301, kRed);
    texture.mipmapped = true;
    float side = 0;
    const Scope drawing;
    Graphics::Get().collectingDrawLists.Subscribe(drawing, [&](std::vector<DrawList>& lists) {
        const SpriteVertex corners[] = {{{0, 0, 0}, {0, 1}},
                                        {{side, 0, 0}, {1, 1}},
                                        {{side, side, 0}, {1, 0}},
                                        {{0, side, 0}, {0, 0}}};
        lists.emplace_back().AddPolygon({.texture = &texture}, corners);
    });
    for (const int pixels : {160, 20}) {
        side = static_cast<float>(pixels);
        std::ranges::fill(texture.EditRows(200, 101), kRed);
        EXPECT_EQ(Count(kRed), pixels * pixels);
        std::ranges::fill(texture.EditRows(200, 101), kGreen);
        const std::unique_ptr<Texture> frame = Graphics::Screenshot();
        EXPECT_EQ(frame->At(pixels / 2, 179), kGreen);
        EXPECT_EQ(frame->At(pixels / 2, 180 - pixels), kRed);
    }
}

TEST_F(DrawingTest, AFigureHasFewerTrianglesFarAwayButCoversAboutAsMuch) {
    Object& figure = Spawn("{ model: people/mary }");
    const size_t whole = figure.FindInChildren<Renderer>()->GetMesh()->indices.size() / 3;
    // At four times the height every pixel is a sixteenth, and the mesh strays that much less.
    for (const auto [distance, fineIsWhole] : {std::pair{16.f, true}, {50.f, false}}) {
        figure.SetPosition({0, 0, distance});
        Display::SetSize({1280, 720});
        const int covered = 1280 * 720 - Count(kBlue);
        const size_t drawn = Graphics::Statistics().triangles;
        EXPECT_LT(drawn, whole * 0.7) << distance;

        Display::SetSize({1280, 720 * 4});
        EXPECT_NEAR((1280 * 720 * 4 - Count(kBlue)) / 16, covered, covered * 0.15) << distance;
        if (fineIsWhole) EXPECT_EQ(Graphics::Statistics().triangles, whole);
        EXPECT_GT(Graphics::Statistics().triangles, drawn) << distance;
    }
}

TEST_F(DrawingTest, ASmallThingKeepsItsTrianglesNearbyAndSparesMostFarAway) {
    Display::SetSize({1280, 720});
    Object& poop = Spawn("{ model: items/poop }");
    const size_t whole = poop.FindInChildren<Renderer>()->GetMesh()->indices.size() / 3;
    EXPECT_GT(1280 * 720 - Count(kBlue), 0);
    EXPECT_EQ(Graphics::Statistics().triangles, whole);

    poop.SetPosition({0, 0, 40});
    EXPECT_GT(1280 * 720 - Count(kBlue), 0);
    EXPECT_LT(Graphics::Statistics().triangles, whole / 2);
}

TEST_F(DrawingTest, ASecondCameraTakesUprightPicturesAndFeedsAScreen) {
    Crate("position: [100, 0.3, 2]");
    const auto& lens = *Spawn(R"(
position: [100, 0, 0]
components: { Camera: { targetSize: [64, 48], background: SolidColor, backgroundColor: "#00ff00" } })")
                            .Find<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(lens.TakePicture()->At(32, 40), Pixel::From(kBlack)) << "nothing draws in this run";

    Renderer& screen = Crate("active: true", "{ shading: Picture }");
    screen.EditMaterials()[0].texture = lens.TargetTexture();
    EXPECT_EQ(Seen(screen.WorldBounds().Center()), kGreen);

    const std::unique_ptr<Texture> photo = lens.TakePicture();
    EXPECT_EQ(photo->At(32, 8), kRed);
    EXPECT_EQ(photo->At(32, 40), kGreen);
}

}  // namespace
