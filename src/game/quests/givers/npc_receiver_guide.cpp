/*
 * Registers the guide's references and switches its visual only when the requested state differs
 * from the one last set.
 */
#include "game/quests/givers/npc_receiver_guide.h"

void NPCReceiverGuide::Describe(Fields& fields) {
    fields.Require("guideVisual", guideVisual);
    fields.Add("itemReceiveTransform", itemReceiveTransform);
    fields.AddOrFind("npcReceiver", npcReceiver);
}

void NPCReceiverGuide::ShowGuide(bool show) {
    if (std::exchange(isGuideActive, show) != show) guideVisual->SetActive(show);
}
