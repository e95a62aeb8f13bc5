/*
 * Spares repeated component searches by remembering, for a collider, object or rigid body, what
 * was found from it. Each getter passes its key and a search to its own Cache, which runs the
 * search only for a key it has not seen. A miss is remembered as null, so a component added after
 * the first question is not noticed while that key stays in the map.
 */
#include "game/core/jxw_caches.h"

#include <algorithm>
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

/// Remembers each search, a miss too, for as long as its key lives. The keys that have gone are
/// dropped whenever the map has doubled, so that it stays as large as what is alive at the cost of
/// one pass per doubling.
template <class Key, class Value>
class Cache {
public:
    template <class Search>
    Value* Get(Key& key, Search search) {
        Entries& entries = *cache;
        const auto [entry, isNew] = entries.map.try_emplace(key);
        if (!isNew) return entry->second;
        // The search must not add to this same cache: a rehash would invalidate the iterator that
        // the next line writes through.
        Value* value = search();
        entry->second = value;
        if (entries.map.size() >= entries.pruneAt) DropExpired(entries);
        return value;
    }

    size_t Size() { return cache->map.size(); }

private:
    static constexpr size_t SmallestPrune = 64;

    struct Entries {
        std::unordered_map<Ref<Key>, Ref<Value>> map;
        size_t pruneAt = SmallestPrune;
    };

    static void DropExpired(Entries& entries) {
        std::erase_if(entries.map, [](const auto& entry) { return !entry.first; });
        // With 50 keys left the next pass comes at 100 entries; with 20 left it comes at 64 and
        // not at 40, so small maps are not swept over and over.
        entries.pruneAt = std::max(SmallestPrune, 2 * entries.map.size());
    }

    PerRun<Entries> cache;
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
        // A collider outside any NPCRoot gives null, and that answer is remembered like the
        // others.
        return root ? root->Body().Brain() : nullptr;
    });
}

NPCBody* GetNPCBody(Object& go) {
    // Inactive children have to count, because a body missed while switched off would stay a
    // remembered null after it is switched on.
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
    // Uses Find on the collider and not the search through children that the Object overload
    // makes, so the two overloads keep separate caches and can answer differently.
    return _npcBodiesByCol.Get(col, [&] { return col.Find<NPCBody>(); });
}

NPCBodyPart* GetNPCBodyPart(Collider& col) {
    return _bodyParts.Get(col, [&] { return col.Find<NPCBodyPart>(); });
}

size_t CachedKeys() {
    // Counts entries, not distinct objects: one object asked for its body and its brain counts
    // twice, and misses and expired keys not yet dropped count as well.
    return _hittables.Size() + _npcBrains.Size() + _npcBodiesByGO.Size() + _farmBrains.Size() +
           _visitorBrains.Size() + _aiRandomSkins.Size() + _npcBodiesByCol.Size() +
           _bodyParts.Size() + _broadcasters.Size();
}

}  // namespace JXWCaches
