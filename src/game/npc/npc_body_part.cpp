#include "game/npc/npc_body_part.h"

#include "game/npc/npc_body.h"

void NPCBodyPart::Describe(Fields& fields) {
    fields.Require("npcBody", npcBody);
    fields.Add("bodyPartType", bodyPartType);
}
