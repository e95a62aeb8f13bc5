/*
 * Runs the throwing games: targets that judge a hit, and holders that keep a dart ready. A hit
 * passes a facing test, then a distance test, and is reported with the quest condition listed for
 * the projectile's tag. A group reset has each active holder return its dart and then spawn one;
 * the order matters, as SpawnDart does nothing while an active dart is still recorded.
 */
#include "game/quests/minigames/darts.h"

#include "engine/scene/pool.h"
#include "game/core/quest_events.h"
#include "game/items/abilities/stick_on_collision_ability.h"
#include "game/items/item_base.h"
#include "game/quests/minigames/feedback.h"

void ProjectileHitCondition::Describe(Fields& fields) {
    fields.Require("projectileTag", projectileTag);
    fields.Require("questCondition", questCondition);
}

void ProjectileHitTarget::Describe(Fields& fields) {
    fields.Require("targetCenter", targetCenter);
    fields.Add("targetId", targetId);
    fields.Add("innerRadius", innerRadius);
    fields.Add("outerRadius", outerRadius);
    fields.Add("frontDotThreshold", frontDotThreshold);
    fields.Add("conditions", conditions);
    fields.Add("hitVFX", hitVFX);
    fields.Add("hitAudio", hitAudio);
    fields.Add("bullseyeAudio", bullseyeAudio);
}

void ProjectileHitTarget::OnProjectileHit(Vec3 contactPoint, Vec3 contactNormal,
                                          const std::string& projectileTag) {
    // A glancing or rear hit has a small or negative dot product and is dropped before the sound.
    // With unit vectors, 0.3 lets in normals up to about 72 degrees from the axis.
    if (Dot(contactNormal, targetCenter->Forward()) < frontDotThreshold) return;
    PlayAll(hitAudio);
    // Dropping z measures the distance across the face: a local offset of (0.1, 0.1) is 0.14 from
    // the middle, inside the default 0.22.
    if (Length(Vec2(targetCenter->PointToLocal(contactPoint))) > outerRadius) return;
    PlayAll(hitVFX, bullseyeAudio);
    const auto condition =
        std::ranges::find(conditions, projectileTag, &ProjectileHitCondition::projectileTag);
    if (condition != conditions.end())
        QuestEvents::OnStepByType2Completed(condition->questCondition, targetId);
}

void DartHolder::Describe(Fields& fields) {
    fields.Require("dartTemplate", dartTemplate);
    fields.Add("defaultInstance", defaultInstance);
}

void DartHolder::OnFirstFrame() {
    if (defaultInstance) _currentInstance = defaultInstance;
}

bool DartHolder::HasActiveDart() const {
    return _currentInstance && _currentInstance->GetObject().IsActive();
}

void DartHolder::SpawnDart() {
    if (HasActiveDart()) return;
    if (defaultInstance && !defaultInstance->GetObject().IsActive()) {
        defaultInstance->GetObject().SetActive(true);
        PutSceneDartBack();
    } else {
        _currentInstance = Pool::Rent(*dartTemplate, Position(), Rotation()).Find<ItemBase>();
    }
}

void DartHolder::ReturnDart() {
    // The record is cleared in any case, so a dart that somebody keeps no longer blocks SpawnDart,
    // which then puts out another.
    ItemBase* dart = std::exchange(_currentInstance, nullptr);
    if (!dart || dart->IsEquipped()) return;
    if (dart == defaultInstance) {
        PutSceneDartBack();
    } else if (dart->GetObject().IsActive()) {
        Pool::Return(dart->GetObject());
    }
}

void DartHolder::PutSceneDartBack() {
    if (auto* tip = defaultInstance->FindInChildren<StickOnCollisionAbility>()) tip->ResetState();
    defaultInstance->GetObject().SetPose(Position(), Rotation());
    _currentInstance = defaultInstance;
}

void DartGroup::Describe(Fields& fields) {
    fields.Add("holders", holders);
}

void DartGroup::Reset() {
    for (DartHolder* holder : holders) {
        if (!holder->GetObject().IsActive()) continue;
        holder->ReturnDart();
        holder->SpawnDart();
    }
}
