#pragma once

#include "game/core/singleton.h"

class AdDisplayScheduler;
class Camera;
class ItemRollbackZone;
class JXWCharacterAnimation;
class JXWCharacterCamera;
class KnockoutManager;
class PlayerInteraction;

/// How pooled objects, which cannot link into the scene, reach the player and a few fixed things.
class ReferenceHandler final : public Singleton<ReferenceHandler> {
public:
    void Describe(Fields& fields) override;

    /// Its position is the hero's.
    Ref<PlayerInteraction> playerInteraction;
    Ref<KnockoutManager> knockoutManager;
    Ref<JXWCharacterCamera> CharacterCamera;
    Ref<JXWCharacterAnimation> CharacterAnimation;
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
    Ref<AdDisplayScheduler> adDisplayScheduler;
};
