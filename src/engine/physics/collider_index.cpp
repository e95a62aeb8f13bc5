/*
 * Keeps proxies in Bullet's bounding volume trees, chosen by role and layer, and tests boxes
 * against a swept path. The occupied bits must match the trees exactly, because a search
 * dereferences the root of each tree whose bit is set, and an empty tree has none.
 */
#include "engine/physics/collider_index.h"

namespace physics {
namespace {

/// Room round a leaf that has moved, so that it need not be filed again at every step.
constexpr float kSlack = 0.2f;

btDbvtVolume VolumeOf(const Proxy& proxy) {
    return btDbvtVolume::FromMM(ToBullet(proxy.bounds.min), ToBullet(proxy.bounds.max));
}

}  // namespace

void ColliderIndex::Insert(Proxy& proxy) {
    proxy.leaf = TreeOf(proxy).insert(VolumeOf(proxy), &proxy);
    occupied[IndexOf(proxy.role)] |= LayerMask::Of(proxy.layer).bits;
    grew = true;
}

void ColliderIndex::Remove(Proxy& proxy) {
    btDbvt& tree = TreeOf(proxy);
    tree.remove(std::exchange(proxy.leaf, nullptr));
    if (tree.empty()) occupied[IndexOf(proxy.role)] &= ~LayerMask::Of(proxy.layer).bits;
}

void ColliderIndex::Move(Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy);
    // Bullet leaves the tree alone while the old volume still contains the new one. At 0.05 m a
    // step, a leaf is refiled about every fifth step.
    TreeOf(proxy).update(proxy.leaf, volume, kSlack);
}

void ColliderIndex::Balance() {
    constexpr int kSmallTree = 16;
    constexpr int kLeavesPairedOneByOne = 4;

    if (!std::exchange(grew, false)) return;
    for (auto& treesOfRole : trees) {
        for (Tree& tree : treesOfRole) {
            // A tree is first rebuilt at 16 leaves, and after that not before it has 2 * 16 + 16 =
            // 48.
            if (tree.nodes.m_leaves < 2 * tree.balancedCount + kSmallTree) continue;
            tree.nodes.optimizeTopDown(kLeavesPairedOneByOne);
            tree.balancedCount = tree.nodes.m_leaves;
        }
    }
}

ColliderIndex::Path::Path(const Bounds& start, Vec3 direction) : start(Grown(start, 1e-3f)) {
    constexpr float kStill = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        // A still axis gets a huge slowness instead of a division by zero, so it either always
        // overlaps or is never reached.
        slowness[axis] = 1 / (std::abs(direction[axis]) < kStill ? kStill : direction[axis]);
    }
}

bool ColliderIndex::Path::Meets(const Bounds& box, float distance) const {
    const Vec3 a = (box.min - start.max) * slowness;
    const Vec3 b = (box.max - start.min) * slowness;
    // The path is inside the box once it has entered on all three axes and until it leaves on one.
    // Moving along +X from -1..1, a box at 3..5 is entered at about 2 and left at about 6.
    const float enters = std::max({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)});
    const float leaves = std::min({std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
    return std::max(enters, 0.0f) <= std::min(leaves, distance);
}

}  // namespace physics
