#pragma once

#include "engine/scene/component.h"

class AudioSource;
class ParticleSystem;
class Template;

/// Has the hero do what the HUD's two toilet buttons ask.
class PlayerToiletController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void StartPeeing();
    void StopPeeing();
    void SpawnPoop();

    std::vector<Asset<Template>> poopPrefabs;
    Ref<ParticleSystem> peeParticle;
    Ref<AudioSource> peeAudio, poopAudio;
    Ref<Object> poopSpawnPoint;
};
