#pragma once

#include "engine/scene/component.h"

class Animator;
class NeckLookAt;

/// The store's greeter: waves to whoever walks into her zone, and watches the latest arrival.
class SouvenirStoreTrigger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    void Greet();
    void WatchLatest();

    Ref<Animator> animator;
    Ref<NeckLookAt> neckLookAt;

    bool _isPlaying = false;
    std::vector<Ref<Object>> _targetsInRange;
};
