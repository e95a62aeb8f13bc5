/*
 * Greets people and players who enter a trigger zone and turns the greeter's head to them. The
 * list of those inside is kept in order of arrival, so when one leaves or is deactivated the head
 * turns to the latest who remains.
 */
#include "game/npc/souvenir_store_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/audio_manager.h"
#include "game/npc/anim_hashes.h"
#include "game/npc/head_turners.h"

void SouvenirStoreTrigger::Describe(Fields& fields) {
    fields.Require("animator", animator);
    fields.Add("neckLookAt", neckLookAt);
}

void SouvenirStoreTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("NPC") && !other.HasTag("Player")) return;
    Object* arrival = &other.GetObject();
    // An object listed already keeps its place, so a later erase finds it once at most.
    if (std::ranges::find(_targetsInRange, arrival) == _targetsInRange.end()) {
        _targetsInRange.emplace_back(arrival);
    }
    if (neckLookAt) neckLookAt->SetTarget(arrival);
    // Someone who comes in during a greeting is looked at but starts no second wave or sound.
    if (!_isPlaying) Greet();
}

void SouvenirStoreTrigger::OnTriggerExit(Collider& other) {
    if (std::erase(_targetsInRange, &other.GetObject()) > 0) WatchLatest();
}

void SouvenirStoreTrigger::OnUpdate() {
    // Someone who goes back to the pool from inside the zone sends no exit.
    const auto isGone = [](const Object* target) { return !target || !target->IsActive(); };
    if (std::erase_if(_targetsInRange, isGone) > 0) WatchLatest();
}

void SouvenirStoreTrigger::Greet() {
    constexpr float GreetingsDuration = 1.467f;
    constexpr float kFadeFraction = 0.1f;
    _isPlaying = true;
    animator->CrossFade(VisitorAnimHash::ZooGreetings, kFadeFraction);
    AudioManager::Ins().PlaySFX("Greetings"_sound, Position());
    // Until this runs, `_isPlaying` holds back further greetings; then the greeter fades back to
    // Locomotion.
    After(GreetingsDuration, [this] {
        _isPlaying = false;
        animator->CrossFade(VisitorAnimHash::Locomotion, kFadeFraction);
    });
}

void SouvenirStoreTrigger::WatchLatest() {
    // With A, B and C inside in that order, C's leaving turns the head to B. An empty list clears
    // the target.
    if (neckLookAt)
        neckLookAt->SetTarget(_targetsInRange.empty() ? nullptr : _targetsInRange.back().Get());
}
