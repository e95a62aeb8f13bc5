/*
 * Dresses a visitor in a random skin while avoiding those that others wear. Worn names sit in one
 * set shared by all wearers. SetRandomSkin hides the old skin, gives its name back, draws and
 * wears a new one, then informs face, voice and body. Disabling the component also gives the name
 * back.
 */
#include "game/people/visitors/ai_random_skin.h"

#include <set>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "game/people/visitors/visitor_voice.h"

namespace {

/// Once for each wearer: a crowd larger than the wardrobe has twins.
PerRun<std::multiset<std::string>> _activeSkinNames;

}  // namespace

void AIRandomSkin::Describe(Fields& fields) {
    fields.Require("maleSkins", maleSkins);
    fields.Require("femaleSkins", femaleSkins);
    fields.Add("maleFresnelSkins", maleFresnelSkins);
    fields.Add("femaleFresnelSkins", femaleFresnelSkins);
    fields.AddOrFind("emotionController", emotionController);
}

void AIRandomSkin::SetRandomSkin() {
    for (Object* skin : maleSkins) skin->SetActive(false);
    for (Object* skin : femaleSkins) skin->SetActive(false);
    // Must come before Draw, or the visitor's own last skin would count as taken.
    ReleaseName();
    Wear(Draw());

    if (currentSkinnedMeshRenderer) emotionController->SetFaceMesh(currentSkinnedMeshRenderer);
    if (auto* voice = Find<VisitorVoiceController>()) voice->OnSkinChanged(currentSkinName);
    if (auto* body = Find<NPCBody>()) body->SetGender(currentGender);
}

const std::vector<Ref<Object>>& AIRandomSkin::Skins(Gender gender) const {
    return gender == Gender::Male ? maleSkins : femaleSkins;
}

AIRandomSkin::Choice AIRandomSkin::Draw() const {
    std::vector<Choice> unworn;
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        for (size_t i = 0; i < Skins(gender).size(); ++i) {
            if (!_activeSkinNames->contains(Skins(gender)[i]->Name()))
                unworn.push_back({gender, i});
        }
    }
    // Each free skin is equally likely, so the genders follow their numbers: with three male and
    // one female free, a man comes up three times in four. Once all are worn, the gender is drawn
    // first at even odds.
    if (!unworn.empty()) return Random::Pick(unworn);

    const Gender gender = Random::Value() > 0.5f ? Gender::Male : Gender::Female;
    return {gender, static_cast<size_t>(Random::Range(0, static_cast<int>(Skins(gender).size())))};
}

void AIRandomSkin::Wear(Choice choice) {
    Object& skin = *Skins(choice.gender)[choice.index];
    skin.SetActive(true);
    currentGender = choice.gender;
    currentSkinName = skin.Name();
    _activeSkinNames->insert(currentSkinName);
    holdsName = true;
    currentSkinnedMeshRenderer = skin.Find<SkinnedMeshRenderer>();

    const auto& rims = choice.gender == Gender::Male ? maleFresnelSkins : femaleFresnelSkins;
    // The rim list may be shorter than the skin list; a skin beyond its end has no rim renderer.
    currentFresnelRenderer = choice.index < rims.size() ? rims[choice.index] : nullptr;
    SetFresnelActive(false);
}

void AIRandomSkin::ReleaseName() {
    // Extracting by key removes a single entry, whereas erasing by key would also drop those of
    // any twins. The flag makes a second release harmless.
    if (std::exchange(holdsName, false)) _activeSkinNames->extract(currentSkinName);
}
