#pragma once

#include <unordered_map>

#include "engine/scene/template.h"

class IBurnable;
class NPCBodyPart;

// Each of these sits beside the particle system whose strikes it hears.

/// Reports every frame in which the spray lands on somebody.
class CreamParticleCollision final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { bodyParts.clear(); }
    void OnParticleCollision(const ParticleCollision& collision) override;

    LayerMask ragdollLayerMask;
    std::string itemID;
    bool headOnly = true;
    std::unordered_map<Ref<Object>, Ref<NPCBodyPart>> bodyParts;
};

/// Sets people alight, and leaves burning patches where it meets the ground beside something dry.
class FlameParticleCollision final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { burnables.clear(); }
    void OnParticleCollision(const ParticleCollision& collision) override;
    void Scorch(Vec3 ground) const;
    IBurnable* BurnableOf(Object& struck);

    LayerMask layerGround;
    LayerMask layerBurn;
    Asset<Template> fireFieldPrefab;
    float sphereRadius = 0.1f;
    std::unordered_map<Ref<Object>, Ref<IBurnable>> burnables;
};

/// Moves the puddle to where the stream meets the ground.
class PeeParticleCollision final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnParticleCollision(const ParticleCollision& collision) override;

    LayerMask layerGround;
    Ref<Object> fieldTransform;
};
