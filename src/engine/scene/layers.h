#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// One of the `layers` of `assets/layers.yaml`; the first of them unless set.
struct Layer {
    static constexpr int kMaxCount = 32;

    /// Throws LoadError for a name that is not listed.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// Authored as `all`, one name, a list of names, or `{ except: [names] }`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

/// Whether `tag` is among the `tags` of `assets/layers.yaml`.
bool IsKnownTag(std::string_view tag);
