#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/enums.h"

class Data;
class Fields;

/// Points at a loaded asset, or at none. Assets last for the whole run, so it is safe to store.
template <class T>
class Asset {
public:
    Asset(T* asset = nullptr) : asset(asset) {}
    template <std::derived_from<T> U>
    Asset(Asset<U> other) : asset(other.Get()) {}

    T* Get() const { return asset; }
    operator T*() const { return asset; }
    T* operator->() const { return asset; }
    T& operator*() const { return *asset; }

private:
    T* asset;
};

/// Authored values that belong to no object. "npc/guard" is `assets/data/npc/guard.yaml`, whose key
/// `type` names a registered class and whose `extends` may name another file to start from. Small
/// assets that are read together go under the file's key `parts`: the part `talk` of "quests/first"
/// is "quests/first/talk", or "./talk" inside that file, and takes its type from the field.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void Describe(Fields& fields) = 0;
    /// After the fields are read. May reject them through `source.Fail`.
    virtual void OnLoaded(const Data& /*source*/) {}

    const std::string& Path() const { return path; }

private:
    friend class Assets;
    std::string path;
};

/// Loads each asset once a run. A failure throws LoadError.
class Assets {
public:
    /// `T` is a DataAsset, or has `static std::unique_ptr<T> Load(const std::string& path)`.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        if constexpr (std::derived_from<T, DataAsset>) {
            T* asset = dynamic_cast<T*>(&LoadData(path, TypeName<T>()));
            if (!asset) FailType(path, TypeName<T>());
            return asset;
        } else {
            const Loader load = [](const std::string& name) -> std::shared_ptr<void> {
                return T::Load(name);
            };
            return static_cast<T*>(LoadOnce(typeid(T), path, load));
        }
    }

    /// A data asset of whatever type its file names, else of `partType`.
    static DataAsset& LoadData(std::string_view path, std::string_view partType = {});

    template <std::derived_from<DataAsset>... Types>
    static void Register() {
        (Register(TypeName<Types>(),
                  []() -> std::shared_ptr<DataAsset> { return std::make_shared<Types>(); }),
         ...);
    }

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& path);
    using Factory = std::shared_ptr<DataAsset> (*)();

    static void* LoadOnce(const std::type_info& type, std::string_view path, Loader load);
    static void Register(std::string_view type, Factory make);
    [[noreturn]] static void FailType(std::string_view path, std::string_view type);
};
