/*
 * Keeps copies of templates for reuse instead of making and destroying them. One shared stock
 * holds a record of each copy and, by template path, queues of idle ones, which are parked under a
 * shelf object. `Prewarm` fills a queue, `Rent` takes from its front and `Return` adds to its
 * back.
 */
#include "engine/scene/pool.h"

#include <unordered_map>

#include "engine/scene/scene.h"

namespace {

struct Copy {
    const Template* source;
    // `Return` reparents with the world pose kept, which can rewrite the local scale, so `Rent`
    // restores it from here.
    Vec3 scale;
    /// The objects it was made with; what is attached to it later has a rental of its own.
    std::vector<Ref<Object>> members;
    bool rented = false;
};

struct Stock {
    std::unordered_map<Ref<Object>, Copy> copies;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> idle;
    Ref<Object> shelf;
};
PerRun<Stock> stock;

Object& Shelf() {
    if (!stock->shelf) stock->shelf = Scene::Create("Pool");
    return *stock->shelf;
}

std::vector<Ref<Object>>& IdleOf(const Template& source) {
    std::vector<Ref<Object>>& idle = stock->idle[source.Path()];
    // Idle copies that were destroyed leave empty Refs behind. Dropping them first means that the
    // counts and `front()` deal only in living ones.
    std::erase_if(idle, [](const Ref<Object>& copy) { return !copy; });
    return idle;
}

void ListBranch(Object& object, std::vector<Ref<Object>>& members) {
    members.emplace_back(object);
    for (Object* child : object.Children()) ListBranch(*child, members);
}

Copy* CopyOf(const Object& object) {
    const auto found = stock->copies.find(const_cast<Object&>(object));
    return found == stock->copies.end() ? nullptr : &found->second;
}

}  // namespace

void Pool::Prewarm(const Template& source, int count) {
    // With three idle, a count of 5 makes two more and a count of 2 makes none.
    while (IdleCount(source) < count) {
        Object& object = source.InstantiateInactive(&Shelf());
        Copy& copy = stock->copies[object] = {&source, object.LocalScale()};
        ListBranch(object, copy.members);
        IdleOf(source).emplace_back(object);
    }
}

Object& Pool::Rent(const Template& source) {
    // Guarantees that `front()` below has something to give, even when all copies are out.
    Prewarm(source, 1);
    // The one that has waited longest, so that whoever returned one just now is done with it.
    std::vector<Ref<Object>>& idle = IdleOf(source);
    Object& object = *idle.front();
    idle.erase(idle.begin());

    Copy& copy = *CopyOf(object);
    copy.rented = true;
    EndRentals(copy.members);
    // Its switch must be off before it leaves the shelf: `SetParent` refreshes the active state,
    // and would otherwise run its hooks before it is placed.
    object.SetActive(false);
    object.SetParent(nullptr, Keep::LocalPose);
    object.SetLocalScale(copy.scale);
    return object;
}

Object& Pool::Rent(const Template& source, Vec3 position, Quat rotation) {
    Object& object = Rent(source);
    object.SetPose(position, rotation);
    // Comes last, so that the enable hooks find it already in place.
    object.SetActive(true);
    return object;
}

bool Pool::Return(Object& object) {
    Copy* copy = CopyOf(object);
    if (!copy) return false;
    // Still true for a copy that is already back, or `ReturnOrDestroy` would destroy it. The flag
    // is cleared before the hooks run, so a disable hook that returns the object again stops here.
    if (!std::exchange(copy->rented, false)) return true;
    object.SetActive(false);
    EndRentals(copy->members);
    object.SetParent(&Shelf());
    IdleOf(*copy->source).emplace_back(object);
    return true;
}

void Pool::EndRentals(std::span<const Ref<Object>> members) {
    for (Object* member : members) {
        // A member may have been destroyed while the copy was out.
        if (member) member->rental.End();
    }
}

bool Pool::IsRented(const Object& object) {
    const Copy* copy = CopyOf(object);
    return copy && copy->rented;
}

int Pool::CopyCount(const Template& source) {
    return static_cast<int>(std::ranges::count_if(stock->copies, [&](const auto& entry) {
        // Records outlive their objects, so those with an empty Ref are left out.
        return entry.first && entry.second.source == &source;
    }));
}

int Pool::IdleCount(const Template& source) {
    return static_cast<int>(IdleOf(source).size());
}
