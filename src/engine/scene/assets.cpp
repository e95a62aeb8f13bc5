/*
 * Finds, builds and remembers assets, so that a second request gets the same object. LoadData
 * gathers the field layers of a data asset through LayersOf and Locate, makes an object of the
 * type they name and lets it describe itself from them. LoadOnce serves the other kinds through a
 * loader that the caller passes.
 */
#include "engine/scene/assets.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "engine/base/per_run.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"

namespace {

struct Library {
    // The type is part of the key, so one path can be loaded as two types; shared_ptr<void> still
    // remembers how to destroy the real one.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> files;
    std::map<std::string, std::shared_ptr<DataAsset> (*)(), std::less<>> dataTypes;
    std::map<std::string, DataAsset*, std::less<>> dataByPath;
    /// Also those that failed to load, which others may already point at.
    std::vector<std::shared_ptr<DataAsset>> data;
};
PerRun<Library> library;

std::string FileOf(std::string_view path) {
    return fmt::format("data/{}.yaml", path);
}

/// The values of the asset at `path`, and the path that "./" stands for in them.
Field Locate(std::string_view path) {
    // A file of its own wins: "quests/first/talk" is looked for as data/quests/first/talk.yaml,
    // and only when that is missing as the part `talk` of data/quests/first.yaml.
    const size_t slash = path.rfind('/');
    if (!Files::HasAsset(FileOf(path)) && slash != std::string_view::npos) {
        const std::string_view file = path.substr(0, slash);
        const Data* parts =
            Files::HasAsset(FileOf(file)) ? Data::Load(FileOf(file)).Find("parts") : nullptr;
        if (parts) {
            const Data* part = parts->Find(path.substr(slash + 1));
            if (!part) parts->Fail(fmt::format("there is no part '{}'", path.substr(slash + 1)));
            return {.data = *part, .assetFolder = file};
        }
    }
    return {.data = Data::Load(FileOf(path)), .assetFolder = path};
}

/// The asset's values after those of everything that it extends.
std::vector<Field> LayersOf(std::string_view path, std::vector<const Data*> derived = {}) {
    const Field own = Locate(path);
    std::vector<Field> layers;
    if (const Data* base = own.data.Find("extends")) {
        // `derived` holds the `extends` nodes followed so far, so meeting one again means a loop
        // that would never end.
        if (std::ranges::count(derived, base) > 0)
            base->Fail(fmt::format("'{}' extends itself", path));
        derived.push_back(base);
        own.Inner(*base).LoadAsset(
            [&](std::string_view) { layers = LayersOf(base->AsText(), derived); });
    }
    layers.push_back(own);
    return layers;
}

}  // namespace

DataAsset& Assets::LoadData(std::string_view path, std::string_view partType) {
    if (const auto known = library->dataByPath.find(path); known != library->dataByPath.end())
        return *known->second;

    const std::vector<Field> layers = LayersOf(path);
    const Data& source = layers.back().data;
    Fields fields(layers);
    // Stands unless a layer names a `type` of its own.
    std::string type(partType);
    fields.Add("type", type);
    fields.Take("extends");
    fields.Take("parts");
    const auto make = library->dataTypes.find(type);
    if (make == library->dataTypes.end()) source.Fail(fmt::format("unknown data type '{}'", type));

    // Known before it is read, so that assets may name each other.
    DataAsset& asset = *library->data.emplace_back(make->second());
    asset.path = path;
    library->dataByPath.emplace(path, &asset);
    try {
        asset.Describe(fields);
        fields.Finish(type);
        asset.OnLoaded(source);
    } catch (const LoadError&) {
        // Forgetting the path makes a later request try again, rather than return an asset that
        // was only half read.
        library->dataByPath.erase(asset.path);
        throw;
    }
    return asset;
}

void* Assets::LoadOnce(const std::type_info& type, std::string_view path, Loader load) {
    const std::pair<std::type_index, std::string> key(type, path);
    if (const auto known = library->files.find(key); known != library->files.end())
        return known->second.get();
    // A loader that throws leaves nothing behind, so the next request runs it again.
    return library->files.emplace(key, load(key.second)).first->second.get();
}

void Assets::Register(std::string_view type, Factory make) {
    library->dataTypes.emplace(type, make);
}

void Assets::FailType(std::string_view path, std::string_view type) {
    throw LoadError(fmt::format("{}: is not a {}", FileOf(path), type));
}
