#include "game/core/jxw_caches.h"

#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "game/core/combat_contracts.h"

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
Cache<RigidBody, Muscle> _broadcasters;

}  // namespace

IHittable* GetIHittable(Collider& col) {
    return _hittables.Get(col, [&] { return col.Find<IHittable>(); });
}

Muscle* GetBroadcaster(RigidBody& rb) {
    return _broadcasters.Get(rb, [&] { return rb.Find<Muscle>(); });
}

}  // namespace JXWCaches
