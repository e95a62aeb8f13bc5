#pragma once

#include <array>
#include <span>

#include "engine/scene/template.h"
#include "game/core/combat_contracts.h"
#include "game/core/npc_contracts.h"
#include "game/npc/emotion_controller.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/nav_mesh_puppet_with_obstacle.h"
#include "game/npc/visitor_animator_controller.h"

class LookAt;
class NPCBrain;
class ParticleSystem;

enum class Gender { Male, Female };

/// The one place through which the game touches a person. It passes hits, heals, burns and grabs
/// to the brain on its object, and fronts the moving parts for that brain's states.
class NPCBody final : public Component,
                      public IHittable,
                      public IHealable,
                      public IBurnable,
                      public INPCInteractable {
public:
    void Describe(Fields& fields) override;

    /// Null for a body that nobody lives in.
    NPCBrain* Brain() const { return brain; }
    void SetBrain(NPCBrain* newBrain);
    /// Whether this is the first hit that the thrown item makes on this body in its flight: a
    /// rock that strikes an arm and the chest at once, or bounces from one to the other, is one
    /// hit, and one throw had counted as three.
    bool IsFirstHitOfThrow(const ItemBase& item);
    ::Gender Gender() const { return _gender; }
    void SetGender(::Gender gender) { _gender = gender; }

    NavMeshPuppetWithObstacle& Follower() const { return *follower; }
    NavMeshAgent& Agent() const { return follower->Agent(); }
    Ragdoll& PuppetMaster() const { return *puppetMaster; }
    VisitorAnimatorController& AnimatorController() const { return *animatorController; }
    ::Animator& Animator() const { return animatorController->GetAnimator(); }
    EmotionController& Emotion() const { return *emotionController; }
    ParticleSystem& PukeVFX() const { return *pukeVFX; }
    ParticleSystem& FireVFX() const { return *fireVFX; }
    /// Muscle by muscle.
    std::span<const Ref<Collider>> GetRagdollColliders();

    bool CanBeHit() const override;
    void OnHit() override;
    bool CanHeal() const override;
    void HealKnockout() override;
    bool CanBurn() const override;
    void OnBurn() override;

    /// Only while knocked out or on fire.
    bool CanInteractByPlayer() const override;
    void OnPlayerInteractionStart() override;
    void OnPlayerInteractionEnd() override;
    bool IsInteractingByPlayer() const { return _isInteractingByPlayer; }
    Ragdoll* GetPuppetMaster() const override { return puppetMaster; }
    PlayerInteraction* GetPlayerReference() const override { return _playerReference; }
    void SetPlayerReference(const Ref<PlayerInteraction>& player) { _playerReference = player; }

    void SetDestination(Vec3 pos, float speed) { follower->SetDestination(pos, speed); }
    void StopMovement();
    /// Never while the agent is off.
    bool HasReachedDestination() const;
    /// The agent is on, but has no mesh under it.
    bool IsStranded() const;
    /// Puts the agent on the nearest mesh within 20 m, switched on.
    bool TryWarpToNavMesh();
    /// The nearest point where this person may walk.
    std::optional<Vec3> TrySampleNavMesh(Vec3 pos, float maxDistance) const;

    /// Parks the person off the mesh, until ExitDock rejoins it at `returnPos`.
    void EnterDock(Vec3 returnPos);
    void ExitDock();
    /// Leaves the follower in its hold.
    void ClearDock() { isDocked = false; }
    bool IsDocked() const { return isDocked; }
    Vec3 DockReturnPos() const { return dockReturnPos; }

    void PlayAnimation(NameHash state, float fade, int layer = 0) {
        animatorController->PlayAnimation(state, fade, layer);
    }
    void PlayLocomotion(float fade) { animatorController->PlayLocomotion(fade); }
    /// The animator's parameter, not the agent's speed.
    void SetSpeed(float speed) { animatorController->SetFloatSpeed(speed); }
    /// The head follows nothing while the ragdoll is loose, whatever is asked here.
    void SetLookAt(bool value);
    void SetLookAtTarget(Object* target);
    void SetEmotion(::Emotion emotion, float intensity, bool forceOverride = false,
                    bool resetOther = false);
    void SetRandomEmotion() { emotionController->SetRandomNeutralEmotion(); }

    /// Null for the mouth, which is reached through `MouthSlot`.
    EquipmentSlot* GetEquipmentSlot(EquipmentSlotType slotType) const override;
    EquipmentSlot* MouthSlot() const { return Slot(EquipmentSlotType::Mouth); }
    bool HasItemInSlot(EquipmentSlotType slotType) const override;
    ItemBase* GetEquippedItem(EquipmentSlotType slotType) const override;

    /// In the hand.
    bool HasItem() const { return _currentItem != nullptr; }
    void SetCurrentItem(ItemBase* item);
    void GiveItem(ItemBase* item);
    /// Forgets the hand's item without dropping it.
    ItemBase* TakeItem();
    /// Rents one of the templates and forces it into the slot.
    void SpawnAndEquipRandom(std::span<const Asset<Template>> pool, EquipmentSlot* slot);
    /// Has the quest's item put out again if this was the last of its kind.
    void ReturnEquipmentToPool(EquipmentSlot* slot);
    void ReturnAllEquipmentToPool();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void RefreshLookAt();
    EquipmentSlot* Slot(EquipmentSlotType type) const { return slots[static_cast<size_t>(type)]; }

    Ref<NavMeshPuppetWithObstacle> follower;
    Ref<Ragdoll> puppetMaster;
    Ref<VisitorAnimatorController> animatorController;
    Ref<LookAt> lookAt;
    Ref<EmotionController> emotionController;
    Ref<ParticleSystem> pukeVFX;
    Ref<ParticleSystem> fireVFX;

    Ref<NPCBrain> brain;
    std::array<Ref<EquipmentSlot>, kEquipmentSlotCount> slots;
    Rental<ItemBase> _currentItem;
    Ref<PlayerInteraction> _playerReference;
    bool _isInteractingByPlayer = false;
    std::vector<Ref<Collider>> _ragdollCache;
    ::Gender _gender = Gender::Male;
    bool wantsToLook = true;
    bool isDocked = false;
    Vec3 dockReturnPos = kZero;
    Ref<Object> lastThrownHit;
    double lastThrownHitAt = 0;
};

/// On a person's topmost object, so that the parents of any of its colliders lead to the body.
class NPCRoot final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("body", body); }
    NPCBody& Body() const { return *body; }

private:
    Ref<NPCBody> body;
};
