/*
 * Binds the tuning values of the guard and SWAT to their names in the asset data; the defaults
 * stand in the header.
 */
#include "game/people/police/security_brain_config.h"

#include "engine/scene/template.h"

void SecurityBrainConfig::Describe(Fields& fields) {
    // Without this call the fields inherited from NPCBrainConfig would go undescribed.
    NPCBrainConfig::Describe(fields);
    fields.Add("patrolPointsKey", patrolPointsKey, NameKind::PointKey);
    fields.Add("patrolDuration", patrolDuration);
    fields.Add("patrolPauseDuration", patrolPauseDuration);
    fields.Add("donutShelfKey", donutShelfKey, NameKind::PointKey);
    fields.Add("radioPositionKey", radioPositionKey, NameKind::PointKey);
    fields.Add("eatDonutDuration", eatDonutDuration);
    fields.Add("radioTalkDuration", radioTalkDuration);
    fields.Add("eatAnimName", eatAnimName, NameKind::AnimatorState);
    fields.Add("radioAnimName", radioAnimName, NameKind::AnimatorState);
    // These three are relative: MakeDecision scales its draw by their sum, so doubling them all
    // changes nothing.
    fields.Add("patrolWeight", patrolWeight);
    fields.Add("donutWeight", donutWeight);
    fields.Add("radioWeight", radioWeight);
    fields.Add("chaseSpeed", chaseSpeed);
    // The gap between the two ranges prevents flicker: with 4 and 6, at 5 metres a running fighter
    // keeps running and a boxing one keeps boxing.
    fields.Add("combatEngageRange", combatEngageRange);
    fields.Add("combatDisengageRange", combatDisengageRange);
    fields.Add("combatTimeout", combatTimeout);
    fields.Add("engageDuration", engageDuration);
    fields.Add("combatMoveSpeed", combatMoveSpeed);
    fields.Add("attackRangeMin", attackRangeMin);
    fields.Add("attackRangeMax", attackRangeMax);
    // LandPunch takes half a metre off this, so with less than 0.5 no punch could land.
    fields.Add("attackHitRange", attackHitRange);
    fields.Add("attackCooldownSec", attackCooldownSec);
    fields.Add("attackCooldownVariation", attackCooldownVariation);
    fields.Add("idealDistance", idealDistance);
    fields.Add("minDistance", minDistance);
    fields.Add("boxingMoveSpeed", boxingMoveSpeed);
    fields.Add("advanceWeight", advanceWeight);
    fields.Add("retreatWeight", retreatWeight);
    fields.Add("circleWeight", circleWeight);
    fields.Add("idleWeight", idleWeight);
    fields.Add("handcuffsPrefab", handcuffsPrefab);
    fields.Add("batonPrefab", batonPrefab);
}
