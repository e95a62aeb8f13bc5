#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The name of an animator state or parameter, hashed; in code at compile time. Write a state as
/// `"Walk"_state`, so that the content check knows of it. The empty name is 0.
struct NameHash {
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) {
        if (name.empty()) return;
        value = 2166136261u;
        for (char letter : name) value = (value ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    constexpr NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    constexpr bool IsEmpty() const { return value == 0; }
    bool operator==(const NameHash&) const = default;

    uint32_t value = 0;
};
