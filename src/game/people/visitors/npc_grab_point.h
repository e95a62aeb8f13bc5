#pragma once

#include "engine/scene/component.h"
#include "game/core/item_contracts.h"
#include "game/core/npc_contracts.h"

/// A person's side of a harpoon: what it pulls at, and that they hang limp from it.
class NPCGrabPoint final : public Component, public IHarpoonable {
public:
    void Describe(Fields& fields) override;

    RigidBody* GetHarpoonRigidbody() const override { return _rb; }
    bool UsePhysicsPull() const override { return usePhysicsPull; }
    bool StickOnly() const override { return stickOnly; }
    void OnHarpoonAttach() override;
    void OnHarpoonDetach() override;
    bool IsHarpooned() const { return OnTargetDisappeared != nullptr; }
    /// Shakes off the harpoon, if there is one.
    void ForceDetach();
    /// The same for the grab point among the person's children, if they have one.
    static void ForceDetachFrom(Component& person);

    bool CanPickup() const { return _npc && _npc->CanInteractByPlayer(); }
    bool CanHightlightButton() const { return CanPickup(); }

    // Set by the harpoon as it attaches; each is called at most once.
    Tween::Callback OnTargetDisappeared;
    Tween::Callback OnForceDetached;

private:
    void OnCreate() override;
    void OnDisable() override;

    /// Without one, the person is looked for above it.
    Ref<Object> interactObject;
    bool usePhysicsPull = true;
    bool stickOnly = false;

    Ref<INPCInteractable> _npc;
    Ref<RigidBody> _rb;
};

/// Reports every item that touches it as a thrown hit, be it thrown or not.
class NPCItemReceiver final : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};
