#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

/// A kind of name that is looked up only when it is needed, where a misspelling would hide.
enum class NameKind { Sound, AnimatorState, Term, PointKey };

/// Every such name in the code and in the data loaded so far, for the content check to look up.
/// Code writes `"PickUp"_sound`; data is read with `Fields::Add(name, value, kind)`.
namespace Mentions {

void Record(NameKind kind, std::string_view name, std::string_view where);
/// Each name with the first place that used it.
const std::map<std::string, std::string>& Of(NameKind kind);

template <size_t N>
struct Literal {
    consteval Literal(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    char text[N];
};

template <NameKind Kind, Literal Name>
inline const bool kRecorded = (Record(Kind, Name.text, "code"), true);

template <NameKind Kind, Literal Name>
constexpr const char* Mention() {
    static_cast<void>(&kRecorded<Kind, Name>);
    return Name.text;
}

}  // namespace Mentions

template <Mentions::Literal Name>
constexpr const char* operator""_sound() {
    return Mentions::Mention<NameKind::Sound, Name>();
}
template <Mentions::Literal Name>
constexpr const char* operator""_state() {
    return Mentions::Mention<NameKind::AnimatorState, Name>();
}
template <Mentions::Literal Name>
constexpr const char* operator""_term() {
    return Mentions::Mention<NameKind::Term, Name>();
}
template <Mentions::Literal Name>
constexpr const char* operator""_point() {
    return Mentions::Mention<NameKind::PointKey, Name>();
}
