/*
 * Registers the law enforcement components, both brains among them, with the component registry,
 * and the config that the two brains share with the asset registry.
 */
#include "game/people/police/register_police.h"

#include "game/people/police/law_enforcement_body_part.h"
#include "game/people/police/law_enforcement_manager.h"
#include "game/people/police/security_brain.h"
#include "game/people/police/swat_brain.h"

void RegisterPolice() {
    ComponentTypes::Register<LawEnforcementBodyPart, LawEnforcementManager, PlayerUnreachableZone,
                             SecurityBrain, SWATBrain>();
    Assets::Register<SecurityBrainConfig>();
}
