#pragma once

#include <cstdint>
#include <string_view>

struct Field;

/// One of the `areas` of `assets/navigation.yaml`; plain walkable ground unless set.
struct NavArea {
    static constexpr int kMaxCount = 16;

    static constexpr NavArea NotWalkable() { return {1}; }
    /// Throws LoadError for a name that is not listed.
    static NavArea Named(std::string_view name);
    bool operator==(const NavArea&) const = default;

    int index = 0;
};

/// Authored as `all`, a list of names, or `{ except: [names] }`.
struct NavAreaMask {
    static constexpr NavAreaMask All() { return {0xffff}; }
    static constexpr NavAreaMask Of(NavArea area) {
        return {static_cast<uint16_t>(1u << area.index)};
    }

    uint16_t bits = 0;
};

void Read(const Field& field, NavArea& area);
void Read(const Field& field, NavAreaMask& mask);
