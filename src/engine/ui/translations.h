#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"

/// The game's texts in each language. `assets/languages.yaml` lists the languages by code, the
/// default first; every file under `assets/text/` holds terms, each with a text for every code.
class Translations : public System<Translations> {
public:
    /// Throws LoadError for a term that is written twice or lacks a language.
    Translations();

    /// Empty for an unknown term.
    static const std::string& Of(std::string_view term);
    static bool Has(std::string_view term) { return Get().terms.contains(term); }
    static std::vector<std::string> Terms();

    /// Each by its own name for itself.
    static const std::vector<std::string>& Languages() { return Get().names; }
    static const std::string& CurrentLanguage() { return Get().names[Get().current]; }
    /// Remembered for later runs. An unknown name changes nothing.
    static void SetLanguage(std::string_view name);

    static inline Event<> OnLanguageChanged;

private:
    void LoadTerms(const std::string& file);
    bool Select(std::string_view name);

    std::vector<std::string> codes;
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
    size_t current = 0;
};
