#include "engine/render/graphics.h"

#include "engine/platform/window.h"
#include "engine/render/outline.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

Graphics::Graphics() {
    ComponentTypes::Register<Camera, Environment, MeshRenderer, Outline, ParticleSystem,
                             SkinnedMeshRenderer, Vignette>();
    Template::SetModelDescriber([](const std::string& path) -> const Data& {
        return Assets::Load<Model>(path)->description;
    });
}

Graphics::~Graphics() = default;

void Graphics::Draw() {
    Get().DrawFrame(!Window::Exists() || Window::Get().IsOffScreen());
}

std::unique_ptr<Texture> Graphics::Screenshot() {
    Get().DrawFrame(true);
    return Get().painter->ReadFrame();
}

std::unique_ptr<Texture> Graphics::Photograph(const Camera& camera) {
    if (Window::Exists()) return Get().GetPainter().Photograph(camera);
    const glm::ivec2 size(camera.PixelSize());
    return std::make_unique<Texture>(size.x, size.y, Pixel::From(kBlack));
}

void Graphics::WarmUpShaders() {
    if (Window::Exists()) Get().GetPainter().WarmUp();
}

void Graphics::SetQuality(Quality quality) {
    if (std::exchange(Get().quality, quality) != quality) Get().painter.reset();
}

FrameStatistics Graphics::Statistics() {
    return Get().painter ? Get().painter->Statistics() : FrameStatistics{};
}

Painter& Graphics::GetPainter() {
    if (!Window::Exists()) {
        offScreenWindow = std::make_unique<Window>(WindowOptions{.size{1, 1}, .offScreen = true});
    }
    if (!painter) painter = std::make_unique<Painter>(stage, quality);
    return *painter;
}

void Graphics::DrawFrame(bool offScreen) {
    std::vector<DrawList> lists;
    collectingDrawLists(lists);
    GetPainter().DrawFrame(lists, offScreen);
}
