#pragma once

#include <map>
#include <optional>

#include "engine/render/graphics.h"
#include "engine/render/movers.h"
#include "engine/render/scenery.h"
#include "engine/render/shadows.h"
#include "engine/render/texture_cache.h"

/// Turns a Stage into pixels. Needs the Window's context for as long as it lives.
class Painter {
public:
    Painter(Stage& stage, Quality quality);

    /// Leaves the frame in the window, or for `ReadFrame` if it is `offScreen`.
    void DrawFrame(std::span<const DrawList> lists, bool offScreen);
    std::unique_ptr<Texture> ReadFrame() const;
    std::unique_ptr<Texture> Photograph(const Camera& camera);
    void WarmUp();
    FrameStatistics Statistics() const { return statistics; }
    bool IsFine() const { return fine; }

private:
    /// A picture is drawn upside down into a texture, whose rows start at the top.
    enum class Into { Screen, Texture };

    const Atmosphere& CurrentAtmosphere() const;
    void RefreshScenery();
    void DrawView(const Camera& camera, GLuint framebuffer, Into into,
                  std::span<const DrawList> lists);
    void DescribeView(const View& view, const Mat4& viewProjection, Into into);
    const Gl::Program& SurfaceProgram(const Material& material);
    void DrawBatch(Gl::Geometry& geometry, const Batch& batch);
    void DrawSky(const Mat4& viewProjection);
    void DrawParticles(const View& view, const Mat4& viewProjection);
    void DrawOutline(const Outline& outline, const View& view, int stencilMark);
    void DrawSprites(const DrawList& list, const Mat4& transform);

    Stage& stage;
    bool fine;
    FrameStatistics statistics;

    Scenery scenery;
    std::optional<uint32_t> sceneryVersion;
    Movers movers;
    Shadows shadows{fine};
    TextureCache textures;

    Gl::Geometry sceneryGeometry{statistics.drawCalls};
    Gl::Geometry moverGeometry{statistics.drawCalls};
    Gl::Geometry spriteGeometry{statistics.drawCalls};
    Gl::Geometry noGeometry{statistics.drawCalls};
    Gl::Buffer viewBlock;
    std::map<std::string, Gl::Program> surfacePrograms;  ///< By their defines.
    Gl::Program skyProgram{"sky"};
    Gl::Program outlineProgram{"outline"};
    Gl::Program spriteProgram{"sprite"};
    std::optional<Gl::Target> frame;
    /// Those of a view's lists that stand in the world; kept to spare an allocation each view.
    std::vector<const DrawList*> worldLists;
    std::optional<Gl::Target> multisampledFrame;
};
