/*
 * Ties a brain to the body on its object, and turns each accepted hit into a flinch or a knockout
 * through hooks that the derived brains supply.
 */
#include "game/npc/npc_brain.h"

#include "engine/physics/ragdoll.h"

#include "game/npc/npc_point_manager.h"

void NPCBrain::OnCreate() {
    body = Find<NPCBody>();
    if (body) body->SetBrain(this);
}

void NPCBrain::EndKnockout() {
    Body().PuppetMaster().SetCanGetUp(true);
    Body().PuppetMaster().SetAlive(true);
    fsm.ExitLayer(StateLayer::Interrupt);
}

void NPCBrain::OnHit() {
    if (!CanBeHit()) return;
    if (Reacts(ReactionLevel::HitOnly)) {
        OnTriggerHitReaction();
    } else {
        OnTriggerKnockout();
    }
}

bool NPCBrain::CanBeHit() const {
    return !Reacts(ReactionLevel::None) && !IsInterrupted();
}

bool NPCBrain::Reacts(ReactionLevel level) const {
    const INPCConfig* config = BaseConfig();
    // Without a config no level matches, so the base CanBeHit does not refuse on that ground and
    // OnHit falls through to the knockout.
    return config && config->ReactionLevel() == level;
}

std::span<const Ref<Object>> NPCBrain::ExitPoints() const {
    return NPCPointManager::Ins().GetList("FarmerDespawnPoints"_point);
}
