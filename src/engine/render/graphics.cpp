#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/outline.h"
#include "engine/scene/template.h"

class Painter {};
class Window {};

Graphics::Graphics() {
    ComponentTypes::Register<Camera, Environment, MeshRenderer, Outline, SkinnedMeshRenderer,
                             Vignette>();
    Template::SetModelDescriber([](const std::string& path) -> const Data& {
        return Assets::Load<Model>(path)->description;
    });
}

Graphics::~Graphics() = default;

void Graphics::WarmUpShaders() {}

std::unique_ptr<Texture> Graphics::Photograph(const Camera& camera) {
    const glm::ivec2 size(camera.PixelSize());
    return std::make_unique<Texture>(size.x, size.y, Pixel::From(kBlack));
}
