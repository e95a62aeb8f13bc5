#pragma once

#include "game/core/quest_contracts.h"
#include "game/core/singleton.h"

class Arrow;
class ItemBase;
class PlayerInteraction;
class QuestInstance;
class Template;

/// Outlines the nearest target that carries a step's tag, and hangs the arrow over it while the
/// player is far away.
class ProximityGuidanceSystem final : public Singleton<ProximityGuidanceSystem> {
public:
    void Describe(Fields& fields) override;
    /// Hears of a step after the spawners, which put out what it will look for.
    int Order() const override { return 900; }

    void Register(IArrowTarget* target);
    /// The arrow stays on it until the next search.
    void Unregister(IArrowTarget* target);
    /// Marks it as held or worn by somebody, and so as a target for a theft.
    void RegisterEquipped(ItemBase* item);
    void UnregisterEquipped(ItemBase* item);
    bool IsPlayerHolding(const ItemBase* item) const;

    /// The outlined target. An item keeps its guiding outline for as long as it is this one.
    IArrowTarget* LockedHighlightItem() const { return _lockedHighlight; }
    /// Searches again at once, if it is tracking.
    void ForceRefreshTarget();
    void Clear();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override { Clear(); }

    void HandleStep(QuestInstance& quest);
    void StartTracking();
    Routine Track();
    bool IsSought(const IArrowTarget& target) const;
    /// Infinite for a target that is nowhere.
    float SquaredDistanceTo(const IArrowTarget& target) const;
    IArrowTarget* FindNearestTarget() const;
    void MoveHighlightTo(IArrowTarget* target);
    void ShowArrowOver(IArrowTarget& target);
    void HideArrow();

    Ref<Object> player;
    Asset<Template> arrowTemplate;
    float showArrowDistance = 10;
    float checkInterval = 0.2f;
    float retryFindInterval = 2;
    Ref<PlayerInteraction> playerInteraction;

    std::vector<Ref<IArrowTarget>> _targets;
    Ref<Arrow> _arrow;
    RoutineHandle tracking;
    std::string _currentTargetTag;
    bool _isStealMode = false;
    Ref<IArrowTarget> _lastHighlighted;
    Ref<IArrowTarget> _lockedHighlight;
    /// The one under the arrow.
    Ref<IArrowTarget> _currentTarget;
};
