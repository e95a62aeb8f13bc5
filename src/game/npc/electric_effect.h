#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Renderer;

/// While someone is being shocked, the skin flickers and the bones show through it.
class ElectricEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartEffect();
    void StopEffect();
    bool IsOn() const { return _isActive; }
    void SetFlickerSpeed(float speed);

private:
    struct Original {
        Ref<Renderer> renderer;
        std::vector<Material> materials;
    };

    void OnCreate() override { SetFlickerSpeed(flickerSpeed); }
    /// Nobody comes back from the pool still sparking.
    void OnDisable() override { StopEffect(); }

    void Cover(Renderer& renderer, const Material& material);

    std::vector<Ref<Renderer>> boneSkinRenderers;
    float flickerSpeed = 10;
    Material _electricSkinMat;
    Material _electricBoneMat;

    std::vector<Original> originals;
    bool _isActive = false;
};
