#include "engine/base/mentions.h"

namespace Mentions {
namespace {

/// Not per run: the code's names are recorded once, before `main`.
std::map<std::string, std::string>& Names(NameKind kind) {
    static std::map<NameKind, std::map<std::string, std::string>> names;
    return names[kind];
}

}  // namespace

void Record(NameKind kind, std::string_view name, std::string_view where) {
    if (!name.empty()) Names(kind).try_emplace(std::string(name), where);
}

const std::map<std::string, std::string>& Of(NameKind kind) {
    return Names(kind);
}

}  // namespace Mentions
