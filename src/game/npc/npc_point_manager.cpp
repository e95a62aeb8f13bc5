#include "game/npc/npc_point_manager.h"

void NPCPointManager::Describe(Fields& fields) {
    fields.Add("singlePoints", singlePoints);
    fields.Add("pointLists", pointLists);
}

Object* NPCPointManager::Get(std::string_view key) const {
    const auto entry = singlePoints.find(key);
    return entry == singlePoints.end() ? nullptr : entry->second.Get();
}

std::span<const Ref<Object>> NPCPointManager::GetList(std::string_view key) const {
    const auto entry = pointLists.find(key);
    if (entry == pointLists.end()) return {};
    return entry->second;
}
