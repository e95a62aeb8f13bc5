#pragma once

#include "engine/scene/template.h"
#include "game/core/singleton.h"

class KnockoutManager;
class SecurityBrain;
class SWATBrain;
class VisitorSpawner;

/// Carries the escalation: a spree sets the guard on the player, felling the guard brings SWAT, and
/// the player's knockout or sleep calls both off.
class LawEnforcementManager final : public Singleton<LawEnforcementManager> {
public:
    void Describe(Fields& fields) override;

    void SetPoliceCombatState() { TriggerSecurityChase(nullptr); }
    /// Null stands for the player.
    void TriggerSecurityChase(Object* target);
    /// False when it does not know the player.
    bool TriggerSecurityChaseAfterStandup(SecurityBrain& security);
    void OnSecurityKnockout() { TrySpawnSWAT(); }
    /// At most one officer is out at a time.
    bool TrySpawnSWAT();
    void DespawnSWAT();
    void ReturnPatrolLawEnforcement();

    bool IsSWATActive() const { return _swatRootObject != nullptr; }
    bool IsPlayerInCage() const { return isPlayerInCage; }
    Object* GetSWATReturnPoint() const { return swatSpawnPoint; }
    std::span<const Ref<Object>> GetObserverPoints() const;
    Object* GetPlayerTransform() const { return _cachedPlayerTransform; }
    /// Whom the police go for while the player cannot be attacked; may be null.
    Object* GetLittleQuiloTransform() const { return littleQuiloTransform; }
    KnockoutManager* PlayerKnockout() const { return knockoutManager; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Ref<SecurityBrain> securityInstance;
    Asset<Template> swatPrefab;
    Ref<Object> swatSpawnPoint;
    Ref<Object> littleQuiloTransform;
    Ref<VisitorSpawner> visitorSpawner;
    Ref<KnockoutManager> knockoutManager;

    Rental<SWATBrain> _swatBrain;
    Rental<Object> _swatRootObject;
    Ref<Object> _cachedPlayerTransform;
    bool isPlayerInCage = true;
};

/// A trigger volume in which the police leave the player alone. Two must not overlap.
class PlayerUnreachableZone final : public Component {
private:
    void OnTriggerEnter(Collider& other) override { Mark(other, true); }
    void OnTriggerExit(Collider& other) override { Mark(other, false); }
    static void Mark(const Collider& other, bool unreachable);
};
