#pragma once

#include "game/npc/npc_brain.h"
#include "game/people/police/security_brain_config.h"

/// What the guard and SWAT have in common: whom they are after, and how they get about.
class PoliceBrain : public NPCBrain {
public:
    /// A destination counts as reached, or a target as met, only this long after setting off.
    static constexpr float MoveDelayDuration = 0.2f;
    // Values of the animator's "Speed".
    static constexpr float WalkSpeed = 0.5f;
    static constexpr float RunSpeed = 1.5f;

    virtual const SecurityBrainConfig& Config() const = 0;
    const INPCConfig* BaseConfig() const override { return &Config(); }
    void OnBurn() override {}
    bool IsLawEnforcement() const override { return true; }

    /// Null in quiet times.
    Object* PlayerTarget() const { return playerTarget; }
    bool CanAttackPlayer() const;
    /// The player, or else the fallback character if there is one.
    Object* Target(bool isPlayer) const;

    void WalkTo(Vec3 position);
    /// Sets off again if a fall has left the agent off.
    void KeepWalkingTo(Vec3 position);
    void RunTo(Vec3 position);
    void Stand();
    /// Puts an agent that has lost the mesh back on it; false if that cannot be done.
    bool RepairPath(const Object* target);
    /// The way to face `target`, unless it is too close to tell.
    std::optional<Quat> Facing(const Object& target) const;
    void TurnToward(const Object& target, float sharpness);
    /// `DefaultUpperBody` gives the arms back to the base layer.
    void SetUpperBodyPose(NameHash pose);

protected:
    Ref<Object> playerTarget;
};

/// The footwork and the rhythm of a fight at close quarters.
class Boxing {
public:
    enum class BoxingMovement { Advance, Retreat, CircleLeft, CircleRight, Idle };

    /// While it lasts, it and not the agent decides which way the fighter faces.
    explicit Boxing(PoliceBrain& fighter);
    Boxing(const Boxing&) = delete;
    ~Boxing();

    void ChooseMovement(const Object& target);
    /// One frame of stepping about and facing the target.
    void Update(const Object& target);
    /// An attack is followed by a step back.
    void NoteAttack() { _justAttacked = true; }

private:
    BoxingMovement DrawMovement(float distance) const;
    void ExecuteMovement(const Object& target);

    Ref<PoliceBrain> fighter;
    BoxingMovement _movement = BoxingMovement::Idle;
    float _movementTimer = 0;
    bool _justAttacked = false;
};

class AttackCooldown {
public:
    /// Whether an attack may be made now from `distance`; if so, the next must wait.
    bool TryAttack(const SecurityBrainConfig& config, float distance);

private:
    double _nextAttackTime = 0;
};
