#include "game/animals/insects/insect.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

void Insect::Describe(Fields& fields) {
    fields.AddOrFind("animator", animator);
    fields.AddOrFind("_rb", _rb);
    fields.Require("Type", Type);
}

void Insect::SetAnimatorSpeed(float speed) {
    animator->SetFloat("Speed", speed);
}

void Insect::OnDisable() {
    // Through its exit, so that a perch is given back.
    _stateMachine.ChangeState(nullptr);
    _zone = nullptr;
    std::exchange(OnReturnedToPool, {})();
}
