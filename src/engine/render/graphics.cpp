/*
 * Serves the static drawing calls from one Graphics, which puts off making its Painter until
 * something has to be drawn. A frame starts by raising `collectingDrawLists`, then passes the
 * gathered lists to the Painter, which was given the Stage that components enter themselves in.
 * Questions about statistics and quality are answered without creating a Painter.
 */
#include "engine/render/graphics.h"

#include "engine/platform/window.h"
#include "engine/render/outline.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace {

bool IsOnScreen() {
    return Window::Exists() && !Window::Get().IsOffScreen();
}

}  // namespace

Graphics::Graphics() {
    ComponentTypes::Register<Camera, Environment, MeshRenderer, Outline, ParticleSystem,
                             SkinnedMeshRenderer, Vignette>();
    Template::SetModelDescriber([](const std::string& path) -> const Data& {
        return Assets::Load<Model>(path)->description;
    });
}

Graphics::~Graphics() = default;

void Graphics::Draw() {
    Get().DrawFrame(!IsOnScreen());
}

std::unique_ptr<Texture> Graphics::Screenshot() {
    Get().DrawFrame(true);
    return Get().painter->ReadFrame();
}

std::unique_ptr<Texture> Graphics::Photograph(const Camera& camera) {
    // With neither a visible window nor a Painter, the picture is plain black at the camera's
    // pixel size, so that a run which never draws loads no driver.
    if (IsOnScreen() || Get().painter) return Get().GetPainter().Photograph(camera);
    const glm::ivec2 size(camera.PixelSize());
    return std::make_unique<Texture>(size.x, size.y, Pixel::From(kBlack));
}

void Graphics::WarmUpShaders() {
    if (IsOnScreen()) Get().GetPainter().WarmUp();
}

void Graphics::SetQuality(Quality quality) {
    // Dropping the Painter makes the next GetPainter build one at the new quality. Setting the
    // same quality again keeps it, with its statistics.
    if (std::exchange(Get().quality, quality) != quality) Get().painter.reset();
}

FrameStatistics Graphics::Statistics() {
    return Get().painter ? Get().painter->Statistics() : FrameStatistics{};
}

Quality Graphics::DrawnQuality() {
    if (!Get().painter) return Quality::Automatic;
    return Get().painter->IsFine() ? Quality::Fine : Quality::Fast;
}

Painter& Graphics::GetPainter() {
    // Never closed: a driver is slow to load, and leaks each time that it is unloaded.
    if (!Window::Exists()) new Window({.size{1, 1}, .offScreen = true});
    // Comes after the window, whose context the Painter needs.
    if (!painter) painter = std::make_unique<Painter>(stage, quality);
    return *painter;
}

void Graphics::DrawFrame(bool offScreen) {
    // Starts empty for each frame, so handlers must append their lists every time.
    std::vector<DrawList> lists;
    collectingDrawLists(lists);
    GetPainter().DrawFrame(lists, offScreen);
}
