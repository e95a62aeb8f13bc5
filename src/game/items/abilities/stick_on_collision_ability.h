#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"

/// A thrown blade flies tip first and stays where it lands. In a person it stays only for a while.
class StickOnCollisionAbility final : public Component,
                                      public ICollisionReceiver,
                                      public IItemEventReceiver {
public:
    void Describe(Fields& fields) override;

    void OnItemCollision(const Collision& collision, bool isThrown, bool) override;
    void OnItemPickedUp(Object*) override { Forget(); }
    void OnItemDropped() override {}
    void OnItemThrown(Vec3 force) override;

    /// Makes it a loose body again, where it is.
    void ResetState();
    bool IsStuck() const { return stuckRental.has_value(); }

private:
    struct LayerSFXEntry {
        void Describe(Fields& fields);

        Layer layerName;
        std::string sfxKey;
    };

    void OnEnable() override;
    void Stick(const Collision& collision);
    void PointTipAlong(Vec3 direction);
    const std::string& HitSound(Layer layer) const;
    void Despawn();
    void Forget();

    Ref<Object> tipPoint;
    /// How far the tip stays off the surface; negative drives it in.
    float stickDepth = 0.05f;
    LayerMask stickableLayers = LayerMask::All();
    Layer ragdollLayerName = Layer::Named("Ragdoll");
    float ragdollDespawnDelay = 2;
    std::string defaultHitSFX = "NormalHit"_sound;
    std::vector<LayerSFXEntry> layerSFXOverrides;

    Ref<RigidBody> body;
    /// While it is stuck: the rental in which that happened.
    std::optional<Lifetime> stuckRental;
    Tween despawn;
};
