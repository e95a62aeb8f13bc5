#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// An object as its files describe it, with every base, model and override laid over one another.
struct Blueprint {
    /// One component, and each map of fields that was written for it.
    struct Part {
        struct Values {
            const Data* fields;
            int depth;  ///< How far below the top of its own file the object is.
        };

        std::string_view Type() const { return key.substr(0, key.find('#')); }

        std::string_view key;
        ComponentTypes::Factory make;
        std::vector<Values> layers;
    };

    /// Lays an object's description over what is here; `depth` is its place in its file.
    void Apply(const Data& description, int depth);
    void ApplyChildren(const Data& descriptions, int depth);

    std::string name;
    std::string model;
    std::string tag;
    Layer layer;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    bool active = true;
    std::optional<bool> isStatic;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

/// Makes the objects of a Blueprint outside the scene, where no hook runs and a failure leaves
/// nothing behind.
class Builder {
public:
    explicit Builder(const Blueprint& blueprint);

    /// Reads the fields of up to `count` more components; true when none is left.
    bool ReadFields(size_t count = SIZE_MAX);
    Object& Root() { return *root; }
    /// Puts the root into the scene, and runs the hooks that are due.
    Object& Release(Object* parent);
    /// Makes each child of the root a root of the scene, without running any hook.
    void ReleaseChildren();

private:
    void Build(const Blueprint& blueprint, Object& object);

    std::unique_ptr<Object> root;
    std::vector<std::pair<Component*, const Blueprint::Part*>> components;
    size_t componentsRead = 0;
};

/// A scene on its way in, a step at a time.
class SceneLoad {
public:
    explicit SceneLoad(std::string_view name);

    void Step();
    bool IsReady() const { return ready; }
    const std::string& Name() const { return blueprint.name; }
    void Release() { builder->ReleaseChildren(); }

private:
    void ListFiles(const Data& file, std::vector<const Data*> including);

    Blueprint blueprint;
    std::vector<const Data*> files;
    size_t filesApplied = 0;
    std::optional<Builder> builder;
    bool ready = false;
};
