#include "game/items/abilities/register_abilities.h"

#include "game/items/abilities/aim_abilities.h"
#include "game/items/abilities/dissolve_on_interact_ability.h"
#include "game/items/abilities/push_buttons.h"
#include "game/items/abilities/world_switches.h"

void RegisterAbilities() {
    // Used in place.
    ComponentTypes::Register<ActivateObjectsOnInteractAbility, BlendShapeOnInteractAbility,
                             ToggleOnInteractAbility, DissolveOnInteractAbility,
                             ScaleOnInteractAbility, OnlyInteractOnceAbility, ResetTargetAbility,
                             RadioButtonAbility, RadioSelectionGroup, HoldToInteractAbility,
                             ShowClickHintOnHighlightAbility>();
}
