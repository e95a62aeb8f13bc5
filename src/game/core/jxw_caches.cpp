#include "game/core/jxw_caches.h"

#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/core/combat_contracts.h"
#include "game/npc/npc_body_part.h"
#include "game/npc/npc_brain.h"
#include "game/people/staff/farm_npc_brain.h"
#include "game/people/visitors/ai_random_skin.h"
#include "game/people/visitors/visitor_brain.h"

namespace JXWCaches {
namespace {

template <class Key, class Value>
class Cache {
public:
    template <class Search>
    Value* Get(Key& key, Search search) {
        const auto [entry, isNew] = found->try_emplace(key);
        if (isNew) entry->second = search();
        return entry->second;
    }

private:
    PerRun<std::unordered_map<Ref<Key>, Ref<Value>>> found;
};

Cache<Collider, IHittable> _hittables;
Cache<Collider, NPCBrain> _npcBrains;
Cache<Object, NPCBody> _npcBodiesByGO;
Cache<Object, FarmNPCBrain> _farmBrains;
Cache<Object, VisitorBrain> _visitorBrains;
Cache<Object, AIRandomSkin> _aiRandomSkins;
Cache<Collider, NPCBody> _npcBodiesByCol;
Cache<Collider, NPCBodyPart> _bodyParts;
Cache<RigidBody, Muscle> _broadcasters;

}  // namespace

IHittable* GetIHittable(Collider& col) {
    return _hittables.Get(col, [&] { return col.Find<IHittable>(); });
}

Muscle* GetBroadcaster(RigidBody& rb) {
    return _broadcasters.Get(rb, [&] { return rb.Find<Muscle>(); });
}

NPCBrain* GetNPCBrain(Collider& collider) {
    return _npcBrains.Get(collider, [&] {
        const NPCRoot* root = collider.FindInParents<NPCRoot>();
        return root ? root->Body().Brain() : nullptr;
    });
}

NPCBody* GetNPCBody(Object& go) {
    return _npcBodiesByGO.Get(go, [&] { return go.FindInChildren<NPCBody>(Inactive::Include); });
}

FarmNPCBrain* GetFarmBrain(Object& go) {
    return _farmBrains.Get(go, [&] { return go.FindInChildren<FarmNPCBrain>(Inactive::Include); });
}

VisitorBrain* GetVisitorBrain(Object& go) {
    return _visitorBrains.Get(go,
                              [&] { return go.FindInChildren<VisitorBrain>(Inactive::Include); });
}

AIRandomSkin* GetAIRandomSkin(Object& go) {
    return _aiRandomSkins.Get(go,
                              [&] { return go.FindInChildren<AIRandomSkin>(Inactive::Include); });
}

NPCBody* GetNPCBody(Collider& col) {
    return _npcBodiesByCol.Get(col, [&] { return col.Find<NPCBody>(); });
}

NPCBodyPart* GetNPCBodyPart(Collider& col) {
    return _bodyParts.Get(col, [&] { return col.Find<NPCBodyPart>(); });
}

}  // namespace JXWCaches
