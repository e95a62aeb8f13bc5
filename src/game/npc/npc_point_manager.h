#pragma once

#include <map>
#include <span>

#include "game/core/singleton.h"

/// The named places where the staff and the guard work, patrol and leave. Each child of the
/// object `singlePoints` is a point, and each child of `pointLists` a group of them, keyed by name.
class NPCPointManager final : public Singleton<NPCPointManager> {
public:
    void Describe(Fields& fields) override;

    /// Null for an unknown key.
    Object* Get(std::string_view key) const;
    /// Empty for an unknown key.
    std::span<const Ref<Object>> GetList(std::string_view key) const;

private:
    std::map<std::string, Ref<Object>, std::less<>> _singles;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> _lists;
};
