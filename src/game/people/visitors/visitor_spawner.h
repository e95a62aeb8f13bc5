#pragma once

#include "game/core/singleton.h"
#include "game/people/visitors/visitor_brain.h"

/// Keeps the park filled with pooled visitors, and notices when the player fells one too many.
class VisitorSpawner final : public Singleton<VisitorSpawner> {
public:
    /// Whatever the cause.
    static inline Event<VisitorBrain&> OnVisitorKnockedOut;
    static void NotifyVisitorKnockedOut(VisitorBrain& visitor) { OnVisitorKnockedOut(visitor); }

    void Describe(Fields& fields) override;

    /// At one of the entrances, even beyond the cap. Null if it has no template or no entrance.
    VisitorBrain* SpawnVisitor();
    /// At that point, facing its way, even beyond the cap. Null if it has no template.
    VisitorBrain* SpawnAt(const Object& point);
    /// Up to the cap.
    void SpawnImmediately(int count);
    void SetAutoSpawn(bool on);
    /// Does nothing for a visitor who is not out.
    void DespawnVisitor(VisitorBrain* visitor);
    void DespawnAll();

    /// In the order of their arrival.
    std::vector<Ref<VisitorBrain>> GetActiveVisitors() const { return _activeVisitors; }
    int GetActiveVisitorCount() const { return static_cast<int>(_activeVisitors.size()); }
    int MaxActiveVisitors() const { return maxActiveVisitors; }
    std::span<const Ref<Object>> VisitorObserverPoints() const { return points.observePoints; }
    std::span<const Ref<Object>> PoliceObserverPoints() const;

    /// The player has knocked someone out: a visitor or, with null, one of the staff.
    void OnVisitorHitted(VisitorBrain* visitor);
    /// Whether that report would now be the second victim in quick succession.
    bool IsSpree(const VisitorBrain* visitor) const;

    /// Raised while the visitor still has their equipment.
    Event<VisitorBrain&> OnVisitorDespawned;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    float NextSpawnDelay() const;
    void ForgetInactive();

    Asset<Template> visitorPrefab;
    VisitorPoints::List spawnPoints;
    /// Each has a visitor when the scene begins.
    VisitorPoints::List openingPoints;
    Ref<Object> visitorParent;
    Ref<PlayerInteraction> playerInteraction;
    VisitorPoints points;
    VisitorPoints::List policeObserverPoints;
    float minSpawnInterval = 10;
    float maxSpawnInterval = 20;
    int maxActiveVisitors = 8;
    int minActiveVisitors = 2;
    bool autoSpawn = true;
    float gameStartDelay = 5;

    std::vector<Ref<VisitorBrain>> _activeVisitors;
    double _nextSpawnTime = 0;
    Ref<VisitorBrain> _lastHitVisitor;
    /// Before the first report there is no earlier one, however soon after the start it comes.
    double _timeSinceLastHit = -kInfinity;
};
