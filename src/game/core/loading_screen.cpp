#include "game/core/loading_screen.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/translations.h"
#include "game/monetization/manager_ads.h"

namespace {

/// The frames round the warm-up let the screen show first, and keep its stall out of what follows.
Routine Prepare(bool warmShaders, const char* startLine, const char* endLine) {
    co_await NextFrame();
    if (warmShaders) {
        Log::Info("{}", startLine);
        Graphics::WarmUpShaders();
        Log::Info("{}", endLine);
    }
    co_await NextFrame();
}

}  // namespace

void LoadingScreen::Describe(Fields& fields) {
    fields.Require("fillImage", fillImage);
    fields.Require("banana", banana);
    fields.Require("loadingText", loadingText);
    fields.Add("loadingTime", loadingTime);
    fields.Add("shaderVariants", shaderVariants);
    fields.Add("gameplaySceneName", gameplaySceneName);
}

Routine LoadingScreen::Load() {
    fillImage->SetFillAmount(0);
    ShowProgress();
    co_await Prepare(shaderVariants, "Start warming shader variants...", "Shader variants warmed.");

    Scene::LoadInBackground(gameplaySceneName, false);
    fillImage->FillTo(this, 1, loadingTime)
        .WithEase(Ease::OutCubic)
        .OnUpdate([this] { ShowProgress(); })
        .OnComplete(Scene::AllowActivation);

    constexpr float kAdLead = 0.15f;
    // Counted like the bar. A wait of this routine starts a frame later, and a slow frame would
    // let the bar finish first.
    After(loadingTime - kAdLead, [] {
        if (ManagerAds::ins()) ManagerAds::ins()->ShowAppOpenAd();
    });
}

void LoadingScreen::ShowProgress() {
    loadingText->SetText(fmt::format("{} {}%", Translations::Of("Loading"_term),
                                     std::lround(fillImage->FillAmount() * 100)));
    UpdateBananaPosition();
}

void LoadingScreen::UpdateBananaPosition() {
    const float reach = (fillImage->Size().x - banana->Size().x) / 2;
    banana->SetAnchoredPosition(
        {Lerp(-reach, reach, fillImage->FillAmount()), banana->AnchoredPosition().y});
}

Routine ShaderPrewarmLoader::Load() {
    co_await Prepare(shaderVariants, "Start warming shader variants", "Shader variants warmed");
    Scene::LoadInBackground("Gameplay", true);
}
