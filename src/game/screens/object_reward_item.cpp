/*
 * Shows a reward slot by switching its parts on and off. Setup decides the whole look, MarkClaimed
 * later changes just what a claim alters, and the header's queries read the result back from the
 * active objects.
 */
#include "game/screens/object_reward_item.h"

#include "engine/ui/image.h"

void ObjectRewardItem::Describe(Fields& fields) {
    fields.Require("previousRoot", previousRoot);
    fields.Require("currentRoot", currentRoot);
    fields.Require("nextRoot", nextRoot);
    fields.Require("tickRoot", tickRoot);
    fields.Require("objectRoot", objectRoot);
    fields.Require("iconImage", iconImage);
}

void ObjectRewardItem::Setup(Asset<Sprite> icon, SlotState state, bool claimed,
                             bool isNearestPrevious) {
    State = state;
    IsClaimed = claimed;
    // SlotState::Current is drawn like Next, still hidden; currentRoot lights up for a Previous
    // slot instead.
    const bool behind = state == SlotState::Previous;
    tickRoot->SetActive(claimed);
    previousRoot->SetActive(behind);
    objectRoot->SetActive(behind);
    currentRoot->SetActive(behind && !claimed && isNearestPrevious);
    nextRoot->SetActive(!behind);
    iconImage->SetSprite(icon);
    iconImage->SetEnabled(icon != nullptr);
}

void ObjectRewardItem::MarkClaimed() {
    IsClaimed = true;
    previousRoot->SetActive(true);
    tickRoot->SetActive(true);
    currentRoot->SetActive(false);
    nextRoot->SetActive(false);
}
