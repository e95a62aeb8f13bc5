/*
 * Loads a JSON object into a map of typed values and writes the whole map back after a change.
 * Changes set `unwritten`, and Write clears it only once the file is saved, so a failed save is
 * tried again on the next call, even one that changes nothing.
 */
#include "engine/platform/saved_values.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/files.h"

using Json = nlohmann::json;

namespace {

std::optional<SavedValues::Value> FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<double>();
    // Only whole numbers get here. One outside the range of int is clamped: 3000000000 becomes
    // 2147483647.
    if (json.is_number()) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(
            std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
    }
    // An empty array passes too and becomes an empty list.
    if (json.is_array() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string)))
        return json.get<SavedValues::Strings>();
    return std::nullopt;
}

}  // namespace

SavedValues::SavedValues(std::filesystem::path path) : file(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    // With exceptions off, a parse error gives a discarded value, which is not an object.
    const Json json = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (!json.is_object()) {
        KeepAside("it cannot be read");
        std::filesystem::remove(file, ignored);
        return;
    }
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (std::optional<Value> value = FromJson(*entry)) {
            values.emplace(entry.key(), std::move(*value));
        } else {
            // The other entries still load. This one stays in the file until the next write leaves
            // it out.
            KeepAside(fmt::format("'{}' has the wrong type", entry.key()));
        }
    }
}

void SavedValues::SetTogether(const Values& changes) {
    for (const auto& [key, value] : changes) {
        const auto [entry, added] = values.try_emplace(key, value);
        // The exchange stores the new value and compares the old one. A change of type alone, such
        // as 1 to 1.0, counts as a change.
        unwritten |= added || std::exchange(entry->second, value) != value;
    }
    Write();
}

void SavedValues::Remove(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) unwritten |= values.erase(std::string(key)) > 0;
    Write();
}

void SavedValues::Discard(Values::iterator entry) {
    KeepAside(fmt::format("'{}' has the wrong type", entry->first));
    values.erase(entry);
}

void SavedValues::KeepAside(std::string_view problem) const {
    namespace fs = std::filesystem;
    const fs::path aside = fs::path(file) += ".damaged";
    std::error_code error;
    // Made afresh, so that a link in its place is not followed.
    fs::remove(aside, error);
    fs::copy_file(file, aside, error);
    // The rename overwrites `error`, so the warning tells how the last attempt went.
    if (error) fs::rename(file, aside, error);  // What cannot be read can still be moved.
    Log::Warning("{} is damaged ({}); {}", file.string(), problem,
                 error ? "it could not be kept" : "it is kept as " + aside.string());
}

void SavedValues::Write() {
    if (!unwritten) return;
    Json json = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Invalid UTF-8 is replaced, where the default would throw.
    unwritten = !Files::WriteAtomically(
        file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}
