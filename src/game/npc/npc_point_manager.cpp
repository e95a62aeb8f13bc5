/*
 * Builds two tables from the children of two scene objects and answers lookups by name from them.
 * Describe fills both, so it must run before Get or GetList can find anything.
 */
#include "game/npc/npc_point_manager.h"

namespace {

std::span<Object* const> ChildrenOf(const Object* object) {
    // A parent that is not set counts as childless, which leaves its table empty.
    return object ? object->Children() : std::span<Object* const>();
}

}  // namespace

void NPCPointManager::Describe(Fields& fields) {
    Ref<Object> singlePoints, pointLists;
    fields.Add("singlePoints", singlePoints);
    fields.Add("pointLists", pointLists);
    // Of two points with the same name, the later child replaces the earlier.
    for (Object* point : ChildrenOf(singlePoints)) _singles[point->Name()] = point;
    for (const Object* group : ChildrenOf(pointLists)) {
        _lists[group->Name()].assign(group->Children().begin(), group->Children().end());
    }
}

Object* NPCPointManager::Get(std::string_view key) const {
    const auto entry = _singles.find(key);
    return entry == _singles.end() ? nullptr : entry->second.Get();
}

std::span<const Ref<Object>> NPCPointManager::GetList(std::string_view key) const {
    const auto entry = _lists.find(key);
    if (entry == _lists.end()) return {};
    return entry->second;
}
