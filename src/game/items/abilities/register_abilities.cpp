/*
 * Hands the item ability components to ComponentTypes in one function, grouped by how the item is
 * used. The types are template arguments, so the set is fixed at compile time. Not all of them are
 * abilities in the narrow sense: RadioSelectionGroup, for one, is a plain component that radio
 * buttons refer to. Structures that live inside a component, such as Switchboard and ActivateStep,
 * are not listed, because their owners describe them as fields.
 */
#include "game/items/abilities/register_abilities.h"

#include "game/items/abilities/ad_reward_dispenser_ability.h"
#include "game/items/abilities/aim_abilities.h"
#include "game/items/abilities/camera_ability.h"
#include "game/items/abilities/carry_reactions.h"
#include "game/items/abilities/contact_reactions.h"
#include "game/items/abilities/dissolve_on_interact_ability.h"
#include "game/items/abilities/held_switches.h"
#include "game/items/abilities/person_reactions.h"
#include "game/items/abilities/push_buttons.h"
#include "game/items/abilities/sleep_ability.h"
#include "game/items/abilities/stick_on_collision_ability.h"
#include "game/items/abilities/use_abilities.h"
#include "game/items/abilities/use_feedback.h"
#include "game/items/abilities/world_switches.h"

// Including a header registers nothing; a new component of this kind also needs its name in one of
// the lists below.
void RegisterAbilities() {
    // Used in place.
    ComponentTypes::Register<
        ActivateObjectsOnInteractAbility, BlendShapeOnInteractAbility, ToggleOnInteractAbility,
        DissolveOnInteractAbility, ScaleOnInteractAbility, OnlyInteractOnceAbility,
        ResetTargetAbility, RadioButtonAbility, RadioSelectionGroup, HoldToInteractAbility,
        ShowClickHintOnHighlightAbility, SleepAbility, AdRewardDispenserAbility>();
    // Used in the paw.
    ComponentTypes::Register<CameraAbility, PhotoCard, ActivateObjectsOnToggleAbility,
                             ActivateObjectsOnUseAbility, EmissionToggleAbility, BlendShapeAbility,
                             SpawnItemOnActivateAbility, ThrowAbility>();
    // These accompany a use through OnAbilityActivated, whereas a type such as ThrowAbility
    // carries one out through Activate.
    ComponentTypes::Register<ItemRecoilAbility, LidAnimationReceiver,
                             ReduceAmountOfUsableTimesAbility, UseAnimationAbility,
                             UseSFXAbility>();
    // Thrown and carried.
    ComponentTypes::Register<AttackPuppetMasterOnCollisionAbility,
                             PlayVisitorVoiceOnCollisionAbility, NPCPainReactionAbility,
                             PoopDirtyAbility, DestructOnCollisionAbility,
                             ReturnPoolOnCollisionAbility, GroundDampOnCollisionAbility,
                             ProjectileHitTargetAbility, StickOnCollisionAbility>();
    ComponentTypes::Register<FillBottleAbility, PickupScalableAbility, ScalableItem,
                             RestoreColliderLayerAbility>();
}
