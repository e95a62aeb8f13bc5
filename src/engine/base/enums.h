#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct Enumerator {
    std::string_view name;
    int value;
};

namespace detail {

inline constexpr int kSmallValues = 64;
inline constexpr int kCandidateValues = kSmallValues + 25;
constexpr int CandidateValue(int i) {
    return i < kSmallValues ? i : 1 << (i - kSmallValues + 6);
}

/// Spells out each value in its own signature: by name where it has one, else as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
template <class T>
const char* SpellType() {
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view signature);
std::string_view ParseTypeName(std::string_view signature);

}  // namespace detail

/// The members of an `enum class` whose values are 0..63 or single bits, as the compiler names
/// them.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all = []<int... I>(std::integer_sequence<int, I...>) {
        return detail::ParseEnumerators(
            detail::SpellValues<static_cast<E>(detail::CandidateValue(I))...>());
    }(std::make_integer_sequence<int, detail::kCandidateValues>());
    return all;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.value == static_cast<int>(value)) return enumerator.name;
    }
    return {};
}

/// Without any namespace.
template <class T>
std::string_view TypeName() {
    return detail::ParseTypeName(detail::SpellType<T>());
}

/// A set of the single-bit members of `E`.
template <class E>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(E flag) : bits(static_cast<uint32_t>(flag)) {}

    constexpr bool IsEmpty() const { return bits == 0; }
    /// Whether every flag of `other` is set.
    constexpr bool Has(Flags other) const { return (bits & other.bits) == other.bits; }
    constexpr bool HasAny(Flags other) const { return (bits & other.bits) != 0; }
    constexpr void Add(Flags other) { bits |= other.bits; }
    constexpr void Remove(Flags other) { bits &= ~other.bits; }
    constexpr Flags operator|(Flags other) const {
        other.Add(*this);
        return other;
    }
    constexpr uint32_t Bits() const { return bits; }
    bool operator==(const Flags&) const = default;

private:
    uint32_t bits = 0;
};
