#pragma once

#include "engine/scene/template.h"
#include "game/core/combat_contracts.h"
#include "game/core/quest_conditions.h"
#include "game/core/quest_contracts.h"

class AudioSource;
class ItemBase;
class ParticleSystem;

struct ProjectileHitCondition {
    void Describe(Fields& fields);

    std::string projectileTag;
    QuestConditionType2 questCondition = QuestConditionType2::None;
};

/// A board that reports a thrown item which strikes its face near the middle.
class ProjectileHitTarget final : public Component, public IProjectileHitReceiver {
public:
    void Describe(Fields& fields) override;
    void OnProjectileHit(Vec3 contactPoint, Vec3 contactNormal,
                         const std::string& projectileTag) override;

    /// Its z axis points out of the face.
    Object& TargetCenter() const { return *targetCenter; }
    const std::string& TargetId() const { return targetId; }

private:
    Ref<Object> targetCenter;
    std::string targetId;
    // In the units of `targetCenter`. Only the outer ring decides what counts.
    float innerRadius = 0.08f;
    float outerRadius = 0.22f;
    float frontDotThreshold = 0.3f;
    std::vector<ProjectileHitCondition> conditions;
    Ref<ParticleSystem> hitVFX;
    Ref<AudioSource> hitAudio;
    Ref<AudioSource> bullseyeAudio;
};

/// The place where one dart, or one axe, waits to be thrown.
class DartHolder final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Nothing while it has an active one, wherever that is.
    void SpawnDart();
    /// A dart that somebody has on them is left to them.
    void ReturnDart();
    bool HasActiveDart() const;

private:
    void OnFirstFrame() override;
    void PutSceneDartBack();

    Asset<Template> dartTemplate;
    Ref<ItemBase> defaultInstance;
    Rental<ItemBase> _currentInstance;
};

class DartGroup final : public Component, public IResetable {
public:
    void Describe(Fields& fields) override;
    void Reset() override;

private:
    std::vector<Ref<DartHolder>> holders;
};
