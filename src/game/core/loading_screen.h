#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Loads the game scene behind a bar that always takes `loadingTime`.
class LoadingScreen final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { StartRoutine(Load()); }
    Routine Load();
    void ShowProgress();
    void UpdateBananaPosition();

    Ref<Image> fillImage;
    Ref<Widget> banana;
    Ref<Text> loadingText;
    float loadingTime = 7;
    bool shaderVariants = false;  ///< Whether to compile them all first.
    std::string gameplaySceneName = "GameScene";
};

/// Warms the shaders up and goes on to the scene "Gameplay" as soon as it can, showing nothing.
class ShaderPrewarmLoader final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("shaderVariants", shaderVariants); }

private:
    void OnFirstFrame() override { StartRoutine(Load()); }
    Routine Load();

    bool shaderVariants = false;
};
