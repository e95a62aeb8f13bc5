/*
 * Restarts short-lived effects at each activation: one schedules its own return to the pool, the
 * other rebuilds its pieces and throws them outwards.
 */
#include "game/items/effects.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/pool.h"

void AutoReturnVFX::OnEnable() {
    Tween::Delay(WhileEnabled(), duration, [this] { Pool::ReturnOrDeactivate(GetObject()); });
}

void BrokenPieces::OnCreate() {
    for (RigidBody* body : GetObject().FindAllInChildren<RigidBody>()) {
        pieces.push_back({body, body->GetObject().LocalPosition()});
    }
}

void BrokenPieces::OnEnable() {
    constexpr float kSpin = 8;
    for (const auto& [body, restPosition] : pieces) {
        body->GetObject().SetLocalPose(restPosition, kNoRotation);
        const Vec3 outward = Normalized(Flat(body->Position() - Position()));
        // Equal parts outward and up launch at 45 degrees: with speed 2.5 and factor 1, 2.5 each
        // way and about 3.5 in all.
        body->SetVelocity((outward + kUp) * speed * Random::Range(0.6f, 1.2f));
        body->SetAngularVelocity(Cross(kUp, outward) * kSpin);
    }
}
