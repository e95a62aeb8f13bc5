#pragma once

#include "engine/scene/component.h"

class SkinnedMeshRenderer;

/// The meshes that a person is drawn with.
class INPCSkin {
public:
    virtual ~INPCSkin() = default;
    virtual SkinnedMeshRenderer* ActiveRenderer() const = 0;
    /// A rim of light over the skin, on an object that is normally inactive; may be null.
    virtual SkinnedMeshRenderer* FresnelRenderer() const = 0;

    void SetFresnelActive(bool state) const;
};

/// The skin of someone who always looks the same.
class NPCSingleSkin final : public Component, public INPCSkin {
public:
    void Describe(Fields& fields) override;

    SkinnedMeshRenderer* ActiveRenderer() const override { return activeRenderer; }
    SkinnedMeshRenderer* FresnelRenderer() const override { return fresnelRenderer; }

private:
    Ref<SkinnedMeshRenderer> activeRenderer;
    Ref<SkinnedMeshRenderer> fresnelRenderer;
};
