/*
 * Cuts enumerator and type names out of a signature the compiler spelled; the names are views into
 * that text, so it must outlive them.
 */
#include "engine/base/enums.h"

namespace detail {
namespace {

std::string_view WithoutScope(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// As in "... [Values = <Fruit::Apple, Fruit::Pear, (Fruit)2>]".
std::vector<Enumerator> ParseEnumerators(std::string_view signature) {
    std::string_view rest = signature.substr(signature.find("= <") + 3);
    rest.remove_suffix(2);
    std::vector<Enumerator> enumerators;
    for (int i = 0; i < kCandidateValues; ++i) {
        const std::string_view spelling = rest.substr(0, rest.find(", "));
        // The last spelling has no separator after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), spelling.size() + 2));
        const std::string_view name = WithoutScope(spelling);
        // A cast such as `(Fruit)2` marks a value without a name.
        if (name.find(')') == std::string_view::npos)
            enumerators.push_back({name, CandidateValue(i)});
    }
    return enumerators;
}

// As in "... [T = Orchard::Tree]".
std::string_view ParseTypeName(std::string_view signature) {
    signature.remove_suffix(1);
    return WithoutScope(signature.substr(signature.find("= ") + 2));
}

}  // namespace detail
