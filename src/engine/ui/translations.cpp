/*
 * Loads the languages and their terms once, then answers look-ups in the chosen language. Codes,
 * names and the texts of each term share one index, so the languages must be read before the first
 * term. A change of language is stored and then announced, so that listeners can look their terms
 * up again.
 */
#include "engine/ui/translations.h"

#include "engine/platform/files.h"
#include "engine/platform/saved_values.h"
#include "engine/scene/fields.h"

namespace {
constexpr std::string_view kLanguageKey = "Language";
}
Translations::Translations() {
    const Data& languages = Data::Load("languages.yaml");
    for (const Data& language : languages.AsMap()) {
        codes.push_back(language.Key());
        names.push_back(language.AsText());
    }
    if (names.empty()) languages.Fail("there must be a language");
    for (const std::string& file : Files::ListAssets("text", ".yaml")) LoadTerms(file);
    // If the saved name is missing or unknown, current stays 0, the first language listed.
    Select(Storage::Preferences().Get(kLanguageKey, std::string()));
}

void Translations::LoadTerms(const std::string& file) {
    for (const Data& term : Data::Load(fmt::format("text/{}.yaml", file)).AsMap()) {
        std::vector<std::string> texts(codes.size());
        const Field field{term};
        Fields fields({&field, 1});
        for (size_t i = 0; i < codes.size(); ++i) fields.Require(codes[i], texts[i]);
        fields.Finish("term");
        if (!terms.emplace(term.Key(), std::move(texts)).second) {
            term.Fail(fmt::format("the term '{}' is already in another file", term.Key()));
        }
    }
}

const std::string& Translations::Of(std::string_view term) {
    // The result is a reference, so an unknown term needs an empty string that outlives the call.
    static const std::string kNone;
    const auto found = Get().terms.find(term);
    return found == Get().terms.end() ? kNone : found->second[Get().current];
}

std::vector<std::string> Translations::Terms() {
    std::vector<std::string> all;
    for (const auto& [term, texts] : Get().terms) all.push_back(term);
    return all;
}

bool Translations::Select(std::string_view name) {
    const size_t index = std::ranges::find(names, name) - names.begin();
    // An unknown name gives an index of names.size(), which fails before current is touched. The
    // present language answers false as well, so choosing it again saves and announces nothing.
    return index < names.size() && std::exchange(current, index) != index;
}

void Translations::SetLanguage(std::string_view name) {
    if (!Get().Select(name)) return;
    Storage::Preferences().Set(kLanguageKey, CurrentLanguage());
    OnLanguageChanged();
}
