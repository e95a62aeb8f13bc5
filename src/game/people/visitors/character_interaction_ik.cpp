/*
 * Ties a limb of a person to the player's right hand with a hinge joint, and unties it again.
 * OnInteract wakes the joint, tells the person and lets the puppet go limp; TieToHand then
 * connects the limb in delayed steps. OnDrop undoes this, and OnThrow drops before it pushes.
 */
#include "game/people/visitors/character_interaction_ik.h"

#include "engine/physics/joint.h"
#include "engine/physics/ragdoll.h"
#include "game/player/hand_and_aim.h"

namespace {

constexpr float kTieStepSeconds = 0.1f;

}  // namespace

void CharacterInteractionIK::Describe(Fields& fields) {
    ItemBase::Describe(fields);
    fields.Require("_npcController", _npcController);
    fields.Require("jointIK", jointIK);
    fields.Require("hint", hint);
}

void CharacterInteractionIK::OnInteract(Object* hand, bool /*config*/) {
    const HandPlayer* holder = hand ? hand->Find<HandPlayer>() : nullptr;
    if (!holder || !holder->RightHandPhysics()) return;

    _joint = holder->RightHandPhysics();
    _joint->GetObject().SetActive(true);
    hint->SetActive(false);
    _npcController->OnPlayerInteractionStart();
    _npcController->GetPuppetMaster()->SetAlive(false);
    GetObject().SetLayer(Layer::Named("Default"));
    Tween::Delay(tying, kTieStepSeconds, [this] { TieToHand(); }).OnRealTime();
}

/// First where the limb lies, and then drawn into the hand.
void CharacterInteractionIK::TieToHand() {
    _joint->Connect(jointIK);
    _joint->SetAnchor(kZero);
    Tween::Delay(tying, kTieStepSeconds, [this] {
        _joint->SetConnectedAnchor(kZero);
    }).OnRealTime();
}

void CharacterInteractionIK::OnDrop() {
    // The joint is null until a hand with physics has taken hold, and until then there is nothing
    // to undo.
    if (!_joint) return;
    // Cancels steps still pending. A drop within the first 0.2 seconds would otherwise be followed
    // by the limb being tied again.
    tying.End();
    _joint->Connect(nullptr);
    _joint->GetObject().SetActive(false);
    hint->SetActive(false);
    _npcController->OnPlayerInteractionEnd();
    GetObject().SetLayer(Layer::Named("Item"));
}

void CharacterInteractionIK::OnThrow(Vec3 force) {
    // The limb has to be free of the hand before the impulse, or the joint would hold it back.
    OnDrop();
    jointIK->AddImpulse(force);
    // What sends a rock flying would only flap one limb of a person.
    if (Muscle* limb = jointIK->Find<Muscle>()) limb->Hit(0, force, jointIK->CenterOfMass());
}

void CharacterInteractionIK::Highlight(bool state, bool /*isGuiding*/) {
    hint->SetActive(state && CanInteract());
}
