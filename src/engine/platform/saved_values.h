#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/per_run.h"

/// Values under keys, kept in one JSON file. Every change is written at once, whole or not at all;
/// after a failed write the new values still hold for this run. A damaged file is kept aside as
/// `<name>.damaged`, and the defaults apply.
class SavedValues {
public:
    using Strings = std::vector<std::string>;
    using Value = std::variant<bool, int, double, std::string, Strings>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit SavedValues(std::filesystem::path file);

    /// `fallback` when the key is absent or holds another type.
    template <class T>
    T Get(std::string_view key, T fallback) {
        const auto entry = values.find(key);
        if (entry == values.end()) return fallback;
        if (const T* value = std::get_if<T>(&entry->second)) return *value;
        Discard(entry);
        return fallback;
    }
    bool Has(std::string_view key) const { return values.contains(key); }
    void Set(std::string_view key, Value value) {
        SetTogether({{std::string(key), std::move(value)}});
    }
    /// In one write, so that a stop never leaves some changed and others not.
    void SetTogether(const Values& changes);
    void Remove(std::initializer_list<std::string_view> keys);

private:
    void Discard(Values::iterator entry);
    void KeepAside(std::string_view problem) const;
    void Write();

    std::filesystem::path file;
    Values values;
    bool unwritten = false;
};

/// What outlasts a run.
class Storage : public System<Storage> {
public:
    explicit Storage(const std::filesystem::path& folder)
        : folder(folder), saves(folder / "save.json"), preferences(folder / "preferences.json") {}

    static const std::filesystem::path& Folder() { return Get().folder; }
    /// The player's settings and progress.
    static SavedValues& Saves() { return Get().saves; }
    /// Small facts about this installation.
    static SavedValues& Preferences() { return Get().preferences; }

private:
    std::filesystem::path folder;
    SavedValues saves;
    SavedValues preferences;
};
