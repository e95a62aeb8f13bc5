#pragma once

#include "engine/base/mentions.h"
#include "game/npc/npc_brain_config.h"

class Template;

/// For the guard and for SWAT, in metres and seconds.
class SecurityBrainConfig final : public NPCBrainConfig {
public:
    void Describe(Fields& fields) override;

    std::string patrolPointsKey = "SecurityPatrol"_point;
    float patrolDuration = 30;
    Vec2 patrolPauseDuration{2, 4};
    std::string donutShelfKey = "DonutShelf"_point;
    std::string radioPositionKey = "RadioPosition"_point;
    float eatDonutDuration = 8;
    float radioTalkDuration = 10;
    std::string eatAnimName = "Eat_Donut"_state;
    std::string radioAnimName = "Radio_Talk"_state;
    float patrolWeight = 0.5f;
    float donutWeight = 0.25f;
    float radioWeight = 0.25f;

    float chaseSpeed = 5;
    float combatEngageRange = 4;
    float combatDisengageRange = 6;
    /// The longest single stay in combat.
    float combatTimeout = 60;
    /// The time in combat, in all, after which a pursuit is given up.
    float engageDuration = 30;
    float combatMoveSpeed = 0.3f;

    float attackRangeMin = 1.5f;
    float attackRangeMax = 2.5f;
    /// A punch from further is only a swing; one from nearer lands on who is half a metre within
    /// it.
    float attackHitRange = 1.8f;
    float attackCooldownSec = 1.5f;
    Vec2 attackCooldownVariation{0.8f, 1.2f};

    /// Beyond it, advancing counts double.
    float idealDistance = 2.2f;
    /// Within it, every step is back or aside.
    float minDistance = 1.5f;
    float boxingMoveSpeed = 1;
    float advanceWeight = 0.35f;
    float retreatWeight = 0.25f;
    float circleWeight = 0.3f;
    float idleWeight = 0.1f;

    Asset<Template> handcuffsPrefab;
    Asset<Template> batonPrefab;
};
