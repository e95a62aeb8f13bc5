#pragma once

#include <bit>
#include <memory>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace physics {

class Body;
struct Contact;

/// Fixed is whatever stops things and is not dynamic: kinematic colliders too.
enum class Role { Fixed = 1, Dynamic = 2, Trigger = 4 };
inline constexpr Flags<Role> kSolidRoles = Flags(Role::Fixed) | Role::Dynamic;
inline constexpr Flags<Role> kAllRoles = kSolidRoles | Role::Trigger;

/// An enabled Collider, as the simulation knows it.
struct Proxy : Tracked {
    explicit Proxy(Collider& collider) : collider(collider) {}

    Collider& collider;
    Body* body = nullptr;
    Layer layer;
    Role role = Role::Fixed;
    Solid solid;
    Bounds bounds;
    Solid onBody;        ///< In the space of a dynamic body's object, in metres.
    bool stale = false;  ///< Its object has been written to since `solid` was worked out.
    bool moved = false;  ///< Since its triggers were last looked at.
    btDbvtNode* leaf = nullptr;
    std::vector<std::shared_ptr<Contact>> contacts;
    std::vector<Proxy*> overlaps;  ///< Those with which it has had a trigger entry and no exit.
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}
inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

/// Finds proxies by place. There is a tree for each layer and role, so a search never pays for what
/// it would not want.
class ColliderIndex {
public:
    /// By its present layer, role and bounds; the first two may not change until it is removed.
    void Insert(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Move(Proxy& proxy);
    /// Rebuilds the trees that have grown much, as after a scene is loaded.
    void Balance();

    /// Calls `visit(Proxy&)` for those whose bounds meet `bounds`.
    template <class Visit>
    void Near(const Bounds& bounds, LayerMask layers, Flags<Role> roles, Visit&& visit) const {
        Search(layers, roles, [&](const Bounds& box) { return Intersect(bounds, box); }, visit);
    }

    /// Likewise for `bounds` on their way along `direction`. The visits may shorten `distance`.
    template <class Visit>
    void Along(const Bounds& bounds, Vec3 direction, const float& distance, LayerMask layers,
               Flags<Role> roles, Visit&& visit) const {
        const Path path(bounds, direction);
        Search(layers, roles, [&](const Bounds& box) { return path.Meets(box, distance); }, visit);
    }

private:
    static constexpr int kRoleCount = 3;

    struct Tree {
        btDbvt nodes;
        int balancedCount = 0;
    };

    class Path {
    public:
        Path(const Bounds& start, Vec3 direction);
        bool Meets(const Bounds& box, float distance) const;

    private:
        Bounds start;
        Vec3 slowness;
    };

    static int IndexOf(Role role) { return std::countr_zero(static_cast<unsigned>(role)); }
    btDbvt& TreeOf(const Proxy& proxy) {
        return trees[IndexOf(proxy.role)][proxy.layer.index].nodes;
    }

    template <class Test, class Visit>
    void Search(LayerMask layers, Flags<Role> roles, const Test& test, Visit& visit) const {
        for (int role = 0; role < kRoleCount; ++role) {
            if (!roles.Has(static_cast<Role>(1 << role))) continue;
            for (uint32_t bits = layers.bits & occupied[role]; bits != 0; bits &= bits - 1) {
                Descend(*trees[role][std::countr_zero(bits)].nodes.m_root, test, visit);
            }
        }
    }

    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, const Test& test, Visit& visit) {
        if (!test({FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Descend(*node.childs[0], test, visit);
            Descend(*node.childs[1], test, visit);
        } else if (Proxy& proxy = *static_cast<Proxy*>(node.data); test(proxy.bounds)) {
            visit(proxy);
        }
    }

    Tree trees[kRoleCount][Layer::kMaxCount];
    uint32_t occupied[kRoleCount] = {};  ///< The layers whose trees are not empty.
    bool grew = false;
};

}  // namespace physics
