/*
 * Ties the HUD's two toilet actions to effects on the hero. Peeing lasts from its action's start
 * to its completion, with particles and sound switched on and off together. Pooping happens at the
 * start alone, and nothing here waits for its end.
 */
#include "game/player/player_toilet_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "game/core/ui_manager.h"
#include "game/screens/ui_game_play.h"

void PlayerToiletController::Describe(Fields& fields) {
    fields.Require("poopPrefabs", poopPrefabs);
    fields.Require("peeParticle", peeParticle);
    fields.Require("peeAudio", peeAudio);
    fields.Require("poopAudio", poopAudio);
    fields.Require("poopSpawnPoint", poopSpawnPoint);
}

void PlayerToiletController::OnFirstFrame() {
    const UIGamePlay& hud = UIManager::Ins().GetUI<UIGamePlay>();
    hud.PeeToiletAction().OnStartAction.Subscribe(this, &PlayerToiletController::StartPeeing);
    hud.PeeToiletAction().OnCompleteAction.Subscribe(this, &PlayerToiletController::StopPeeing);
    hud.PoopToiletAction().OnStartAction.Subscribe(this, &PlayerToiletController::SpawnPoop);
}

void PlayerToiletController::StartPeeing() {
    peeParticle->Play();
    peeAudio->Play();
}

void PlayerToiletController::StopPeeing() {
    peeParticle->Stop();
    peeAudio->Stop();
}

void PlayerToiletController::SpawnPoop() {
    // One of the prefabs at random, taken from the pool. Only the spawn point's position is used,
    // so it lies the same way whichever way the hero faces.
    Pool::Rent(*Random::Pick(poopPrefabs), poopSpawnPoint->Position(), kNoRotation);
    poopAudio->Play();
}
