/*
 * Binds the tuning values of a brain, and the rows of its weighted routine, to named fields. A row
 * also records the point it refers to, along with where the name was used.
 */
#include "game/npc/npc_brain_config.h"

#include "engine/scene/fields.h"

void ActivityEntry::Describe(Fields& fields) {
    fields.Add("animStateName", animStateName);
    fields.Add("destinationKey", destinationKey);
    // Has to follow the Add that fills `destinationKey`. The key "-1" stands for no point, so it
    // is not recorded as a name.
    if (destinationKey != "-1") Mentions::Record(NameKind::PointKey, destinationKey, "an activity");
    fields.Add("duration", duration);
    fields.Add("weight", weight);
    fields.Add("animLayerIndex", animLayerIndex);
}

void NPCBrainConfig::Describe(Fields& fields) {
    fields.Add("activities", activities);
    fields.Add("walkSpeed", walkSpeed);
    fields.Add("runSpeed", runSpeed);
    fields.Add("idleDuration", idleDuration);
    fields.Add("knockoutDuration", knockoutDuration);
    fields.Add("standupDuration", standupDuration);
    fields.Add("hitReactDuration", hitReactDuration);
    fields.Add("reactionLevel", reactionLevel);
    fields.Add("upperBodyBraveChance", upperBodyBraveChance);
    fields.Add("lowerBodyBraveChance", lowerBodyBraveChance);
    fields.Add("despawnChance", despawnChance);
    fields.Add("despawnRespawnDelay", despawnRespawnDelay);
}
