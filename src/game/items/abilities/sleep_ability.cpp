/*
 * Using the bed locks it, hands the knockout manager a wake-up pose with a callback that turns the
 * camera, and starts a timer that unlocks it.
 */
#include "game/items/abilities/sleep_ability.h"

#include "game/core/reference_handler.h"
#include "game/items/item_base.h"
#include "game/player/jxw_character_camera.h"
#include "game/player/knockout_manager.h"

void SleepAbility::Describe(Fields& fields) {
    fields.AddOrFind("item", item);
    fields.Require("spawnPoint", spawnPoint);
}

void SleepAbility::OnItemInteract() {
    constexpr float kSleepSeconds = 3.5f;
    if (_sleeping) return;
    SetSleeping(true);

    const ReferenceHandler& references = ReferenceHandler::Ins();
    // Camera and direction are captured by value, so the callback does not reach back into the
    // bed.
    references.knockoutManager->Sleep(
        spawnPoint->Position(), spawnPoint->Rotation(),
        [camera = references.CharacterCamera, forward = spawnPoint->Forward()] {
            if (camera) camera->ResetToForward(forward);
        });
    // This timer alone ends the lock, independently of the callback above.
    AfterReal(kSleepSeconds, [this] { SetSleeping(false); });
}

void SleepAbility::SetSleeping(bool sleeping) {
    _sleeping = sleeping;
    item->SetInteractable(!sleeping);
}
