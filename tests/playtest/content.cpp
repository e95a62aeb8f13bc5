/*
 * Loads the assets of six folders and checks that the names mentioned in them lead to something.
 * Loading comes first and gathers the animator graphs, component types and item kinds; the lookups
 * after it compare the mentions with those and with the game's own tables. Problems go to
 * Log::Error and do not stop the run, so that one run shows as many as it can. Report::Finish then
 * makes the exit code from the harness's faults.
 */
#include <set>

#include "engine/animation/animator_graph.h"
#include "engine/platform/files.h"
#include "engine/render/model.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"
#include "game/core/audio_database.h"
#include "game/core/item_id.h"
#include "game/game.h"
#include "game/items/item_base.h"
#include "game/npc/npc_point_manager.h"
#include "game/quests/quest_manager.h"
#include "playtest/playtest.h"
#include "support/quest_check.h"

namespace {

/// Calls `load` with each asset of a folder, and logs what it throws.
void LoadEach(std::string_view folder, std::string_view extension,
              const std::function<void(const std::string&)>& load) {
    // Only a LoadError is caught, and the next asset is still tried. Any other exception ends the
    // whole run.
    for (const std::string& path : Files::ListAssets(folder, extension)) {
        try {
            load(path);
        } catch (const LoadError& error) {
            Log::Error("{}", error.what());
        }
    }
}

class ContentCheck {
public:
    int Run() {
        LoadEach("models", ".glb", Assets::Load<Model>);
        LoadEach("sounds", ".ogg", Assets::Load<AudioClip>);
        LoadEach("sprites", ".png", Assets::Load<Sprite>);
        LoadEach("data", ".yaml", [this](const std::string& path) { CheckData(path); });
        LoadEach("templates", ".yaml", [this](const std::string& path) { CheckTemplate(path); });
        LoadEach("scenes", ".yaml", [this](const std::string& name) { CheckScene(name); });

        // From here on the checks read what the loading gathered. Before it, itemKinds would be
        // empty and CountItemKinds would call every kind missing.
        CheckSounds();
        CheckTerms();
        CheckAnimatorStates();
        CountItemKinds();
        // Only listed in the report, not logged as an error.
        report.Add("unusedComponents", UnusedComponents());
        return report.Finish(game);
    }

private:
    // Each data file is loaded, which tests it, but only the animator graphs are kept, for
    // CheckAnimatorStates.
    void CheckData(const std::string& path) {
        if (auto* graph = dynamic_cast<AnimatorGraph*>(&Assets::LoadData(path)))
            graphs.push_back(graph);
    }

    void CheckTemplate(const std::string& path) {
        // A base leaves fields for others to fill, and is checked through them.
        if (path.ends_with("_base")) return;
        // Made inactive and destroyed right after the inspection, so that the copies do not pile
        // up.
        Object& copy = Assets::Load<Template>(path)->InstantiateInactive();
        Inspect(copy);
        copy.Destroy();
    }

    void CheckScene(const std::string& name) {
        // A slash marks a part of another scene: a/b is skipped here, b is loaded.
        const bool isIncludedByOthers = name.find('/') != std::string::npos;
        if (isIncludedByOthers) return;
        Scene::Load(name);
        game.Step();
        for (const Object* root : Scene::Roots()) Inspect(*root);
        // The points and the quest sequence are checked while the game scene is the one loaded.
        // The roots have been inspected by then, and Problems builds on that.
        if (name != kGameScene) return;
        CheckPointKeys();
        for (const std::string& problem : quests.Problems(QuestManager::Ins().QuestSequence())) {
            Log::Error("{}", problem);
        }
    }

    static void CheckPointKeys() {
        const NPCPointManager& points = NPCPointManager::Ins();
        for (const auto& [key, where] : Mentions::Of(NameKind::PointKey)) {
            // A key may stand for a single point or for a list of them, and either will do.
            if (!key.empty() && !points.Get(key) && points.GetList(key).empty()) {
                Log::Error("{}: there is no point '{}'", where, key);
            }
        }
    }

    // It is enough that one graph has the state, since a mention does not tell which animator it
    // is meant for.
    void CheckAnimatorStates() const {
        for (const auto& [state, where] : Mentions::Of(NameKind::AnimatorState)) {
            const auto holds = [&](const AnimatorGraph* graph) {
                return graph->FindLayer(state) != AnimatorGraph::kNone;
            };
            if (!state.empty() && std::ranges::none_of(graphs, holds)) {
                Log::Error("{}: no animator has the state '{}'", where, state);
            }
        }
    }

    static void CheckSounds() {
        const Asset<AudioDatabase> database = Assets::Load<AudioDatabase>("audio/database");
        for (const auto& [id, where] : Mentions::Of(NameKind::Sound)) {
            // An empty id is looked up like any other, unlike in the checks of points, states and
            // terms.
            const AudioClipData* sound = database->GetClipData(id);
            if (!sound || !sound->clip) Log::Error("{}: there is no sound '{}'", where, id);
        }
    }

    static void CheckTerms() {
        for (const auto& [term, where] : Mentions::Of(NameKind::Term)) {
            if (!term.empty() && !Translations::Has(term)) {
                Log::Error("{}: there is no term '{}'", where, term);
            }
        }
        Font& font = UI::Get().GetFont();
        for (const std::string& language : Translations::Languages()) {
            // The language is not set back, so the last one listed stays in force after this
            // check.
            Translations::SetLanguage(language);
            for (const std::string& term : Translations::Terms()) {
                const TextLayout text(Translations::Of(term), font);
                const auto drawable = [&](const TextLayout::Character& character) {
                    // A line break is never drawn and needs no glyph.
                    return character.code == '\n' || font.Covers(character.code);
                };
                if (!std::ranges::all_of(text.Characters(), drawable)) {
                    Log::Error("The font lacks a character of '{}' in {}", term, language);
                }
            }
        }
    }

    // Takes in inactive children too, because a component that starts out switched off is still in
    // use.
    void Inspect(const Object& root) {
        quests.Inspect(root);
        for (const Component* component : root.FindAllInChildren<Component>(Inactive::Include))
            usedTypes.insert(TypeNameOf(*component));
        for (const ItemBase* item : root.FindAllInChildren<ItemBase>(Inactive::Include))
            CheckItem(*item);
    }

    void CheckItem(const ItemBase& item) {
        // Only listed kinds get into itemKinds, so its size is the number of kinds found. None is
        // let through without being counted.
        if (std::ranges::count(ItemID::kKinds, item.ItemID) > 0) {
            itemKinds.insert(item.ItemID);
        } else if (item.ItemID != ItemID::None) {
            Log::Error("{}: there is no item kind '{}'", item.GetObject().Path(), item.ItemID);
        }
        // Only an item that can be picked up is asked for its PickupHandler below.
        if (!item.IsPickable()) return;
        // One that is left out of the list is simply never called.
        for (Component* part : item.GetObject().Components()) {
            const bool reacts =
                dynamic_cast<IItemEventReceiver*>(part) || dynamic_cast<ICollisionReceiver*>(part);
            if (reacts && std::ranges::count(item.PickupHandler()->ReceiverObjects(), part) == 0) {
                Log::Error("{}: {} is not among the receiverObjects", item.GetObject().Path(),
                           TypeNameOf(*part));
            }
        }
    }

    void CountItemKinds() {
        report.Add("itemKinds", itemKinds.size());
        for (const char* kind : ItemID::kKinds) {
            if (!itemKinds.contains(kind)) Log::Error("No template or scene has the item {}", kind);
        }
    }

    // What is registered less what Inspect saw. Both sides have to spell a type alike, or a used
    // one would be listed here.
    std::vector<std::string> UnusedComponents() const {
        std::vector<std::string> names = ComponentTypes::Names();
        std::erase_if(names, [this](const std::string& name) { return usedTypes.contains(name); });
        return names;
    }

    // Declared first, so that it is built before the other members and destroyed after them, when
    // the graphs have been let go.
    Harness game;
    Report report;
    QuestCheck quests;
    std::vector<Asset<AnimatorGraph>> graphs;
    std::set<std::string> usedTypes, itemKinds;
};

}  // namespace

int RunContent() {
    return ContentCheck().Run();
}
