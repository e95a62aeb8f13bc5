#pragma once

#include "engine/scene/template.h"
#include "game/npc/npc_brain_config.h"

/// How a visitor spends the day. A `Vec2` is a range of seconds.
class VisitorBehaviorConfig final : public DataAsset, public INPCConfig {
public:
    using Templates = std::vector<Asset<Template>>;

    /// What a visitor without a configuration goes by.
    static const VisitorBehaviorConfig& BuiltIn();

    void Describe(Fields& fields) override;

    /// Varied by `durationVariance`, and never below half a second.
    float GetRandomDuration(float duration) const;
    float GetRandomDuration(Vec2 range) const;

    ::ReactionLevel ReactionLevel() const override { return reactionLevel; }
    float WalkSpeed() const override { return walkSpeed; }
    float RunSpeed() const override { return runSpeed; }
    float KnockoutDuration() const override { return knockoutDuration; }
    float StandupDuration() const override { return standupDuration; }
    float HitReactDuration() const override { return hitReactDuration; }

    ::ReactionLevel reactionLevel = ReactionLevel::Full;
    Vec2 idleDuration{3, 8};
    /// Crying lasts half as long.
    Vec2 observeDuration{10, 30};
    Vec2 annoyDuration{3, 6};
    float standupDuration = 2;
    float postFightDuration = 3;
    float hitReactDuration = 1;
    float durationVariance = 0.2f;

    // What a visitor arrives with.
    float leftHookChance = 0.4f;
    float rightHookChance = 0.3f;
    float headSlotChance = 0.6f;
    float faceSlotChance = 0.2f;
    float handItemChance = 0.25f;
    Templates leftHookItemPrefabs;
    Templates rightHookItemPrefabs;
    Templates headItemPrefabs;
    Templates faceItemPrefabs;
    Templates handItemPrefabs;

    // The weights of what follows idling. The last two both mean more of it.
    float observeChance = 0.3f;
    float interactChance = 0.25f;
    float despawnChance = 0.15f;
    float poopChance = 0.1f;
    float stayIdleChance = 0.2f;

    // The weights of what follows observing. The last counts only with something in hand, and ends
    // in idling: visitors think better of throwing it.
    float doneObservingChance = 0.5f;
    float wantInteractAfterObserveChance = 0.3f;
    float leaveAfterObserveChance = 0.2f;
    float throwItemChanceAtObserver = 0.2f;

    float panicAfterFightChance = 0.7f;
    float walkSpeed = 2;
    float runSpeed = 5;
    float panicSpeed = 7;

    // A file may set these, but no behaviour follows them.
    float knockoutDuration = 3;
    Vec2 eatDuration{5, 10};
    float poopDuration = 5;
    Vec2 liesCriesDuration{5, 10};
    float feedAnimalChance = 0.6f;
    float eatSelfChance = 0.3f;
    float holdFoodChance = 0.1f;
    float braveAfterFightChance = 0.3f;
    float cageHitsChance = 0.4f;
    float teasingGorillaChance = 0.35f;
    float assShowingChance = 0.25f;
    float reachDistance = 0.5f;
    float stateCheckInterval = 0.1f;
    float braveryVariance = 0.2f;
    Vec2 throwArcHeight{2, 4};
    Vec2 throwDuration{0.8f, 1.4f};
};
