/*
 * Connects the guard, the SWAT officer and the player's state. Chases are passed to the guard,
 * with the player's cached object as the default target, and SWAT is rented from a pool and given
 * back to it. Knockout and sleep events send both home. The scene references are optional, so each
 * is tested before use.
 */
#include "game/people/police/law_enforcement_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "game/core/audio_manager.h"
#include "game/core/player_zone.h"
#include "game/core/reference_handler.h"
#include "game/people/police/security_brain.h"
#include "game/people/police/swat_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/player/knockout_manager.h"

void LawEnforcementManager::Describe(Fields& fields) {
    fields.Add("securityInstance", securityInstance);
    fields.Add("swatPrefab", swatPrefab);
    fields.Add("swatSpawnPoint", swatSpawnPoint);
    fields.Add("littleQuiloTransform", littleQuiloTransform);
    fields.Add("visitorSpawner", visitorSpawner);
    fields.Add("knockoutManager", knockoutManager);
}

void LawEnforcementManager::OnEnable() {
    PlayerZoneEvents::OnPlayerEnterCage.Subscribe(WhileEnabled(),
                                                  [this] { isPlayerInCage = true; });
    PlayerZoneEvents::OnPlayerExitCage.Subscribe(WhileEnabled(),
                                                 [this] { isPlayerInCage = false; });
}

void LawEnforcementManager::OnFirstFrame() {
    const std::vector<Ref<Collider>> colliders = Scene::FindAll<Collider>();
    // The first collider tagged "Player" supplies the object to chase. If there is none, the
    // cached target stays null and TriggerSecurityChaseAfterStandup returns false.
    const auto player = std::ranges::find_if(
        colliders, [](const Collider* each) { return each->HasTag("Player"); });
    if (player != colliders.end()) _cachedPlayerTransform = (*player)->GetObject();
    // Ahead of need, so that his arrival costs no frame.
    if (swatPrefab) Pool::Prewarm(*swatPrefab, 1);
    // Without this manager nothing here calls the police off by itself; ReturnPatrolLawEnforcement
    // must then be called from elsewhere.
    if (!knockoutManager) return;
    knockoutManager->OnKnockout.Subscribe(this, &LawEnforcementManager::ReturnPatrolLawEnforcement);
    knockoutManager->OnSleep.Subscribe(this, &LawEnforcementManager::ReturnPatrolLawEnforcement);
}

void LawEnforcementManager::TriggerSecurityChase(Object* target) {
    if (securityInstance)
        securityInstance->TriggerChaseFromExternal(target ? target : GetPlayerTransform());
}

bool LawEnforcementManager::TriggerSecurityChaseAfterStandup(SecurityBrain& security) {
    if (!_cachedPlayerTransform) return false;
    security.TriggerChaseFromExternal(_cachedPlayerTransform);
    return true;
}

bool LawEnforcementManager::TrySpawnSWAT() {
    if (IsSWATActive() || !swatPrefab || !swatSpawnPoint) return false;
    _swatRootObject =
        Pool::Rent(*swatPrefab, swatSpawnPoint->Position(), swatSpawnPoint->Rotation());
    // Inactive children are searched too, so a brain that is switched off at this moment is still
    // found.
    _swatBrain = _swatRootObject->FindInChildren<SWATBrain>(Inactive::Include);
    if (!_swatBrain) {
        // An object without a brain is handed back at once instead of being left standing with
        // nothing to steer it.
        DespawnSWAT();
        return false;
    }
    AudioManager::Ins().PlaySFX("SWATChatter"_sound);
    return true;
}

void LawEnforcementManager::DespawnSWAT() {
    // Makes the call harmless when nobody is out. The brain is tested separately, since
    // TrySpawnSWAT also comes here when it found none.
    if (!_swatRootObject) return;
    // Whatever the player has hung on him would be out of reach, perhaps for good.
    if (_swatBrain) _swatBrain->Body().ReturnAllEquipmentToPool();
    Pool::Return(*_swatRootObject);
}

void LawEnforcementManager::ReturnPatrolLawEnforcement() {
    if (securityInstance) securityInstance->ReturnToPatrol();
    // The officer is told to start back rather than despawned on the spot.
    if (_swatBrain) _swatBrain->StartReturn();
}

std::span<const Ref<Object>> LawEnforcementManager::GetObserverPoints() const {
    return visitorSpawner ? visitorSpawner->PoliceObserverPoints() : std::span<const Ref<Object>>();
}

void PlayerUnreachableZone::Mark(const Collider& other, bool unreachable) {
    KnockoutManager* player = ReferenceHandler::Ins().knockoutManager;
    // Sets a single flag and keeps no count, so leaving one of two overlapping zones would clear
    // it while the player still stood in the other.
    if (player && other.HasTag("Player")) player->SetUnreachable(unreachable);
}
