#pragma once

#include "game/core/singleton.h"

class Camera;
class ItemRollbackZone;

/// How pooled objects, which cannot link into the scene, reach the player and a few fixed things.
class ReferenceHandler final : public Singleton<ReferenceHandler> {
public:
    void Describe(Fields& fields) override;

    Ref<Camera> MainCamera;
    /// What heads turn to by default.
    Ref<Object> NPCLookAtTarget;
    /// Thrown items and shots pass through these.
    std::vector<Ref<Collider>> ThrowIgnoreColliders;
    /// People and nails pass through these.
    std::vector<Ref<Collider>> FakeDoorColliders;
    /// Takes the items that people can no longer put away.
    Ref<ItemRollbackZone> itemRollbackZone;
    /// Where a caged animal flees to.
    Ref<Object> MiddleCage;
};
