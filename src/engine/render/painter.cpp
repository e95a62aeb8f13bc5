/*
 * Draws frames through OpenGL. DrawFrame brings the scenery up to date, draws the views of the
 * texture cameras, then the main camera's, and lays the lists measured in pixels over it. DrawView
 * poses the movers, draws their shadows, fills the uniform block, and then goes through solid
 * surfaces, sky, blended surfaces and particles, with outlines and world lists for the screen
 * alone. Depth, stencil, blend and scissor state carries over from one step to the next, so the
 * steps depend on their order. One buffer, moverGeometry, serves first the movers and then each
 * outline's hull.
 */
#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/display.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"

namespace {

constexpr int kSamples = 4;
/// The radius, in pixels, under which a prop is left out.
constexpr float kSmallestFine = 2.5f;
constexpr float kSmallestFast = 6;
// Reaches the shaders as the fourth component of `toSun`.
constexpr float kShadowLift = 0.045f;
constexpr float kReferenceHeight = 720;
// Metres from the eye within which surfaces thin out, from none of them to all. All of it nearer
// than a camera that keeps 0.3 m from what stops it, so that a wall or a tree's crown beside it is
// drawn whole: at half its density there, it was a dotted patch over a third of the view.
constexpr float kNearFadeStart = 0.08f;
constexpr float kNearFadeEnd = 0.28f;

/// The block `View` of shaders/view.glsl.
struct ViewBlock {
    // The struct is copied into the buffer byte for byte, so its members must keep the order of
    // the shader's block. Whole matrices and four-component vectors leave no padding to disagree
    // about.
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Vec4 toNearShadowMap;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 zenithColor;
    Vec4 horizonColor;
    Vec4 fog;
    Vec4 vignette;
    Vec4 pixelSize;
    Vec4 nearFade;
};

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Multiplies the colour by itself, so a channel of 0.5 arrives as 0.25. The sky's colours go
// through Channels instead, unsquared.
Vec4 Light(Color color) {
    return Channels(color * color);
}

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Between 0.35 and 1, restless but the same for the same moment.
float Flicker(float speed) {
    // Only the sign of the sum counts below, so a flickering light is either full or at 0.35, with
    // nothing between. The second sine, at 0.37 of the speed, varies the length of the spells.
    if (speed == 0) return 1;
    const double turns = Time::Now() * speed * 2 * kPi;
    return std::sin(turns) + 0.6 * std::sin(turns * 0.37) > 0 ? 1 : 0.35f;
}

void SetCut(const Gl::Program& program, const Batch& batch) {
    // With nothing dissolved, the burning edge has to lie outside the mesh as well.
    constexpr float kEdge = 0.06f;
    const Material& material = batch.material;
    // Takes, on each axis, the farther side of the box: with x from -1 to 3 and the origin at 0,
    // that is 3. The length of the result is therefore a radius that holds the whole batch.
    const Vec3 farthest = glm::max(glm::abs(batch.bounds.min - material.dissolveOrigin),
                                   glm::abs(batch.bounds.max - material.dissolveOrigin));
    // An amount of 0 gives -0.06, 0.5 gives 0.47 and 1 gives 1.
    program.Set("dissolve",
                Vec4(material.dissolveOrigin, Lerp(-kEdge, 1, material.dissolveAmount)));
    program.Set("dissolveEdge",
                Vec4(Vec3(Channels(material.dissolveEdgeColor)), Length(farthest) + 0.001f));
    // The margins put the level just under the batch at 0 and just over it at 1, so that neither
    // end falls on a surface.
    program.Set("fillHeight", Lerp(batch.bounds.min.y - 0.001f, batch.bounds.max.y + 0.001f,
                                   material.fillAmount));
}

/// Rows come out in the order in which they lie in `target`.
std::unique_ptr<Texture> ReadPixels(const Gl::Target& target) {
    const glm::ivec2 size = target.Size();
    auto picture = std::make_unique<Texture>(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    // Rows of four-byte pixels meet GL's default pack alignment at any width, so no padding comes
    // between them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
    for (Pixel& pixel : picture->EditPixels()) pixel.a = 255;
    return picture;
}

void Clear(GLuint framebuffer, glm::ivec2 size, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, which DrawView leaves off. Without this the next view would be
    // tested against the depths of the last.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

// `fine` is settled here for good. Shadows is built from it, so it must stay declared ahead of
// that member.
Painter::Painter(Stage& stage, Quality quality)
    : stage(stage),
      fine(quality == Quality::Automatic ? !Gl::IsSoftwareRenderer() : quality == Quality::Fine) {
    glDepthFunc(GL_LEQUAL);
    // Colours are premultiplied by their alpha: a source with alpha 0 adds to what is behind it,
    // and black with alpha 0 changes nothing, which DrawOutline uses to mark pixels unseen.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // This binds the buffer to the general uniform target as well as to slot 0, and the writes
    // here and in DescribeView go through the general one. Another buffer bound there would
    // receive the view's data.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock);
    // Gives the block its storage, since WarmUp draws before DescribeView has filled it.
    const ViewBlock blank{};
    glBufferData(GL_UNIFORM_BUFFER, sizeof blank, &blank, GL_STREAM_DRAW);
}

void Painter::DrawFrame(std::span<const DrawList> lists, bool offScreen) {
    const glm::ivec2 size(Display::Size());
    // A fast painter drawing to the window needs no target of its own. A fine one makes both
    // targets together, so the size of `frame` vouches for the other.
    if ((offScreen || fine) && (!frame || frame->Size() != size)) {
        frame.emplace(size);
        if (fine) multisampledFrame.emplace(size, kSamples);
    }
    const GLuint framebuffer = fine ? multisampledFrame->Id() : offScreen ? frame->Id() : 0;

    textures.Sweep();
    RefreshScenery();
    // Reset after RefreshScenery, so that whatever it draws is not counted in the frame.
    statistics = {};
    // These come before the main view, so that a surface there shows this frame's picture and not
    // the last one's.
    for (const Camera* camera : stage.textureCameras.All()) {
        DrawView(*camera, textures.TargetFor(*camera->TargetTexture()).Id(), Into::Texture, {});
    }
    if (const Camera* camera = Camera::Main()) {
        DrawView(*camera, framebuffer, Into::Screen, lists);
        statistics.triangles = scenery.TrianglesInView() + movers.trianglesInView;
    } else {
        Clear(framebuffer, size, kBlack);
    }

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // One unit is one pixel, with the origin at the bottom left and y upwards, as glScissor counts
    // too.
    const Mat4 pixelsToClip = glm::ortho<float>(0, size.x, 0, size.y);
    for (const DrawList& list : lists) {
        if (!list.toWorld) DrawSprites(list, pixelsToClip);
    }

    // Samples can be resolved only into their own format, which the window may not have.
    if (fine) multisampledFrame->CopyTo(frame->Id());
    if (fine && !offScreen) frame->CopyTo(0);
    if (offScreen) glFinish();
}

// Needs an earlier DrawFrame that was off screen or fine, for only those create `frame`.
std::unique_ptr<Texture> Painter::ReadFrame() const {
    std::unique_ptr<Texture> picture = ReadPixels(*frame);
    const std::span pixels = picture->EditPixels();
    const int width = picture->Width();
    // GL's first row is the bottom one, so the outer rows change places, moving inwards: of five
    // rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = picture->Height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(pixels.subspan(top * width, width),
                                 pixels.subspan(bottom * width, width));
    }
    return picture;
}

std::unique_ptr<Texture> Painter::Photograph(const Camera& camera) {
    const Gl::Target target(glm::ivec2(camera.PixelSize()));
    RefreshScenery();
    // Drawn as into a texture, the view is already upside down, so its rows come out from the top
    // without the swap in ReadFrame.
    DrawView(camera, target.Id(), Into::Texture, {});
    return ReadPixels(target);
}

void Painter::WarmUp() {
    // A driver finishes a shader only when it first draws with it.
    RefreshScenery();
    const Gl::Target scratch({1, 1});
    Clear(scratch.Id(), scratch.Size(), kBlack);
    // Three equal corners cover no pixel, yet the draw still makes the driver finish the shader.
    moverGeometry.Upload(std::vector<Vertex>(3));
    glEnable(GL_DEPTH_TEST);
    // Each shading is drawn whole and half filled, to reach the variants that SurfaceProgram picks
    // by shading and by IsCut. Glow needs no turn of its own, as it adds no define and shares
    // Matte's program.
    for (const Shading shading : {Shading::Matte, Shading::Water, Shading::Picture}) {
        for (const float fill : {1.0f, 0.5f}) {
            DrawBatch(moverGeometry,
                      {{.shading = shading, .fillAmount = fill}, {0, 1, 2}, {kZero, kOne}});
        }
    }
}

const Atmosphere& Painter::CurrentAtmosphere() const {
    static const Atmosphere kDefault;
    const Environment* environment = stage.environments.Latest();
    return environment ? *environment : kDefault;
}

void Painter::RefreshScenery() {
    // The version is empty at first and so differs from any number, which makes the first call
    // build the scenery.
    const bool changed =
        std::exchange(sceneryVersion, stage.sceneryVersion) != stage.sceneryVersion;
    if (changed) {
        std::vector<Renderer*> renderers = stage.scenery.All();
        std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsScenery(); });
        sceneryGeometry.Upload(scenery.Build(renderers), GL_STATIC_DRAW);
    }
    // The scenery's shadows are kept between frames and redrawn only when the scenery or the
    // atmosphere calls for it. This follows the upload, since the casters' indices refer to the
    // new vertices.
    if (changed || !shadows.Suit(CurrentAtmosphere())) {
        shadows.DrawScenery(CurrentAtmosphere(), sceneryGeometry, scenery.ShadowCasters());
    }
}

void Painter::DrawView(const Camera& camera, GLuint framebuffer, Into into,
                       std::span<const DrawList> lists) {
    const View view(camera, fine ? kSmallestFine : kSmallestFast);
    movers.Gather(stage.renderers.All(), view, shadows.Follow(view),
                  Normalized(CurrentAtmosphere().toSun));
    // The upload comes first because the shadow casters are indices into these same vertices.
    moverGeometry.Upload(movers.vertices);
    shadows.DrawMovers(moverGeometry, movers.shadowCasters);
    const std::span<const Batch> still = scenery.Select(view);

    const Vec3 flip(1, into == Into::Texture ? -1 : 1, 1);
    const Mat4 viewProjection = glm::scale(Mat4(1), flip) * camera.ViewProjection();
    // Mirroring y turns every triangle's winding round, so the front face has to change with it or
    // the back faces would count as front.
    glFrontFace(into == Into::Texture ? GL_CCW : GL_CW);
    DescribeView(view, viewProjection, into);
    // Also binds the framebuffer and viewport for all the draws below, so work on other targets,
    // such as the shadows, has to be done by now.
    Clear(framebuffer, camera.PixelSize(), camera.backgroundColor);

    glDisable(GL_BLEND);
    for (const Batch& batch : movers.solid) DrawBatch(moverGeometry, batch);
    for (const Batch& batch : still) {
        if (!batch.material.IsBlended()) DrawBatch(sceneryGeometry, batch);
    }
    // From here on surfaces write no depth, and a later one covers an earlier one even from
    // behind. Hence the order: sky, blended scenery, blended movers from far to near, then
    // particles.
    glDepthMask(GL_FALSE);
    if (camera.background == Background::Sky) DrawSky(viewProjection);

    glEnable(GL_BLEND);
    for (const Batch& batch : still) {
        if (batch.material.IsBlended()) DrawBatch(sceneryGeometry, batch);
    }
    for (const Batch& batch : movers.blended) DrawBatch(moverGeometry, batch);
    DrawParticles(view, viewProjection);
    if (into == Into::Texture) return;

    // Clear leaves the stencil at 0, so marks start from 1. A mark for each outline spares a clear
    // between them.
    int stencilMark = 0;
    for (const Outline* outline : stage.outlines.All()) DrawOutline(*outline, view, ++stencilMark);
    // They write no depth, so the nearer of two that overlap must come last to cover the other.
    worldLists.clear();
    for (const DrawList& list : lists) {
        if (list.toWorld) worldLists.push_back(&list);
    }
    // The fourth column of the matrix is the list's origin. Squared distances sort as distances
    // do, and lists equally far keep the order they came in.
    std::ranges::stable_sort(worldLists, std::greater{}, [&](const DrawList* list) {
        return LengthSquared(Vec3((*list->toWorld)[3]) - view.eye);
    });
    for (const DrawList* list : worldLists) {
        SetEnabled(GL_DEPTH_TEST, !list->alwaysOnTop);
        DrawSprites(*list, viewProjection * *list->toWorld);
    }
}

void Painter::DescribeView(const View& view, const Mat4& viewProjection, Into into) {
    // Wrapped before a float grows too coarse to ripple smoothly.
    constexpr double kTimePeriod = 3600;
    const Atmosphere& air = CurrentAtmosphere();
    const Vignette* vignette = into == Into::Screen ? stage.vignettes.Latest() : nullptr;
    // Fog holds its start, its gain per metre and its limit: from 20 to 120 with a limit of 0.8 it
    // gains 0.008 a metre. The floor of 0.01 prevents a division by zero when start and end meet.
    // Clip space is 2 wide, hence the 2 over the view's size for one pixel.
    const ViewBlock block{
        .viewProjection = viewProjection,
        .toShadowMap = shadows.WorldToSceneryMap(),
        .toNearShadowMap = shadows.SceneryToNearMap(),
        .eye = {view.eye, std::fmod(Time::Now(), kTimePeriod)},
        .toSun = {Normalized(air.toSun), kShadowLift},
        .sunLight = Light(air.sunColor),
        .skyLight = Light(air.skyLight),
        .groundLight = Light(air.groundLight),
        .zenithColor = Channels(air.zenithColor),
        .horizonColor = Channels(air.horizonColor),
        .fog = {air.fogStart, air.fogLimit / std::max(air.fogEnd - air.fogStart, 0.01f),
                air.fogLimit, 0},
        .vignette = vignette ? Channels(vignette->color.WithAlpha(vignette->intensity)) : Vec4(0),
        .pixelSize = {2.0f / view.camera.PixelSize(), 0, 0},
        .nearFade = {kNearFadeStart, kNearFadeEnd, 0, 0},
    };
    // Replacing the whole store leaves earlier draws with the data they were issued with, so one
    // buffer serves several views in a frame.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

const Gl::Program& Painter::SurfaceProgram(const Material& material) {
    std::string defines;
    if (fine) defines += "#define SOFT_SHADOWS\n";
    if (material.shading == Shading::Water) defines += "#define WATER\n";
    if (material.shading == Shading::Picture) defines += "#define PICTURE\n";
    if (material.IsCut()) defines += "#define CUT\n";
    // Builds the program only if these defines are new. A map's nodes stay put, so references
    // returned earlier remain valid.
    return surfacePrograms.try_emplace(defines, "surface", defines).first->second;
}

void Painter::DrawBatch(Gl::Geometry& geometry, const Batch& batch) {
    if (batch.indices.empty()) return;
    const Material& material = batch.material;
    const bool picture = material.shading == Shading::Picture;
    const bool unlit = picture || material.shading == Shading::Glow;
    // A picture is shown as it is, whatever colour its surface has while blank.
    const bool uncolored = !material.vertexColors || (picture && material.texture);
    const float flicker = Flicker(material.flickerSpeed);

    const Gl::Program& program = SurfaceProgram(material);
    program.Use();
    // A solid material's colour may carry a lower alpha, which must not reach the target.
    program.Set("tint",
                Channels(material.IsBlended() ? material.color : material.color.WithAlpha(1)));
    // The fourth components here and in `rim` carry flags, as 1 or 0. Flicker dims the emission
    // and the rim but not the tint.
    program.Set("emission", Vec4(Vec3(Channels(material.emission)) * flicker, unlit));
    program.Set("rim", Vec4(Vec3(Channels(material.rimColor)) * flicker, uncolored));
    program.Set("uvOffset", material.uvOffset);
    program.Set("density", material.density);
    if (material.IsCut()) SetCut(program, batch);
    if (picture) textures.Bind(material.texture);
    geometry.Draw(batch.indices);
}

void Painter::DrawSky(const Mat4& viewProjection) {
    skyProgram.Use();
    // The inverse leads from clip space back to the world. It includes the flip, so the sky turns
    // over with the rest.
    skyProgram.Set("transform", glm::inverse(viewProjection));
    noGeometry.Draw(0, 3);
}

void Painter::DrawParticles(const View& view, const Mat4& viewProjection) {
    std::vector<ParticleSystem*> systems = stage.particleSystems.All();
    std::erase_if(systems, [&](const ParticleSystem* system) {
        return system->ParticleCount() == 0 ||
               !view.camera.cullingMask.Has(system->GetObject().GetLayer()) ||
               !view.frustum.Touches(system->WorldBounds());
    });
    // Whole systems are sorted from far to near, by their own positions; the particles within one
    // are not.
    std::ranges::stable_sort(systems, std::greater(), [&](const ParticleSystem* system) {
        return Distance(system->Position(), view.eye);
    });
    DrawList list;
    for (const ParticleSystem* system : systems)
        system->Draw(list, view.eye, view.camera.Rotation());
    DrawSprites(list, viewProjection);
}

void Painter::DrawOutline(const Outline& outline, const View& view, int stencilMark) {
    const Hull hull = movers.HullOf(outline.GetObject(), view, outline.width > 0);
    if (hull.indices.empty()) return;
    // This overwrites the movers' vertices, so outlines must wait until the view's mover batches
    // and shadows are drawn.
    moverGeometry.Upload(hull.vertices);

    // Each pass marks the pixels that it covers, and later passes leave those alone.
    glEnable(GL_STENCIL_TEST);
    // A pixel is drawn only if it lacks this outline's mark, and gets the mark only if it passes
    // the depth test too.
    glStencilFunc(GL_NOTEQUAL, stencilMark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    outlineProgram.Use();
    const auto pass = [&](float width, Color color, bool onlyInPlainSight) {
        SetEnabled(GL_DEPTH_TEST, onlyInPlainSight);
        // A width of 4 becomes 6 pixels in a view 1080 high.
        outlineProgram.Set("width", width * view.camera.PixelSize().y / kReferenceHeight);
        outlineProgram.Set("tint", Channels(color));
        moverGeometry.Draw(hull.indices);
    };
    if (outline.style == OutlineStyle::FrontBack) {
        // Where something hides it, its whole shape shows in the back colour, and not its rim
        // alone: a thin ring is lost against a striped canopy. Only where no part of it is in
        // plain sight: where one part of it hides another, such as an arm before a chest, it shows
        // as it is.
        pass(0, kBlack.WithAlpha(0), true);
        // The pass above marked the pixels in plain sight without colouring them. With the test
        // reversed, this one fills the rest of the shape where something nearer covers it; LEQUAL
        // must return afterwards, for all other drawing relies on it.
        glDepthFunc(GL_GREATER);
        pass(0, outline.backColor, true);
        glDepthFunc(GL_LEQUAL);
    }
    // Without a line round it there is nothing more to draw.
    if (outline.width <= 0) return glDisable(GL_STENCIL_TEST);
    // Marks the whole shape, hidden or not, so that the swollen hull shows only as a rim outside
    // it.
    pass(0, kBlack.WithAlpha(0), false);
    if (outline.style == OutlineStyle::Single) {
        // The rim in plain sight goes first and marks its pixels, so the pass without a depth test
        // reaches only the hidden remainder.
        pass(outline.width, outline.color, true);
        pass(outline.width, outline.color.WithAlpha(outline.color.a * Outline::kHiddenOpacity),
             false);
    } else {
        pass(outline.width, outline.frontColor, true);
        pass(outline.width, outline.backColor, false);
    }
    glDisable(GL_STENCIL_TEST);
}

void Painter::DrawSprites(const DrawList& list, const Mat4& transform) {
    if (list.Runs().empty()) return;
    spriteGeometry.Upload(list.Vertices());
    spriteProgram.Use();
    spriteProgram.Set("transform", transform);
    for (const auto& [style, first, count] : list.Runs()) {
        // Clips are in pixels of the framebuffer, so they mean nothing to a list that stands in
        // the world.
        SetEnabled(GL_SCISSOR_TEST, style.clip && !list.toWorld);
        if (style.clip) {
            const glm::ivec2 corner(glm::round(style.clip->min));
            // Both ends are rounded before subtracting, so neighbouring clips share an edge: 10.4
            // to 20.6 becomes 10 to 21, 11 wide. An inverted clip becomes empty, where a negative
            // size would be a GL error.
            const glm::ivec2 size = glm::max(glm::ivec2(glm::round(style.clip->max)) - corner, 0);
            glScissor(corner.x, corner.y, size.x, size.y);
        }
        textures.Bind(style.texture);
        spriteProgram.Set("coverage", style.additive ? 0.0f : 1.0f);
        spriteGeometry.Draw(first, count);
    }
    // A scissor left on would crop the next glClear as well.
    glDisable(GL_SCISSOR_TEST);
}
