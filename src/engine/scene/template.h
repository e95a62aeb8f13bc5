#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

struct Blueprint;

/// An object described by `assets/templates/<path>.yaml`, ready to be copied. A wrong field or
/// reference in it throws LoadError when the first copy is made.
class Template {
public:
    /// Answers an object whose `children` are the nodes of the model at a path, written as a
    /// template's are, and keeps it for the run. A `quaternion` [x, y, z, w] may stand for
    /// `rotation`.
    using ModelDescriber = std::function<const Data&(const std::string& path)>;

    static std::unique_ptr<Template> Load(const std::string& path);
    /// Gives the key `model` its meaning. Called once, by the renderer.
    static void SetModelDescriber(ModelDescriber describe);

    ~Template();

    const std::string& Path() const { return path; }
    /// The registered types of the components on its root, in order.
    std::vector<std::string_view> RootComponentTypes() const;

    /// A copy at the authored local pose, named after the file.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;
    /// A copy that is switched off, so that none of its hooks has run.
    Object& InstantiateInactive(Object* parent = nullptr) const;

private:
    std::string path;
    std::unique_ptr<Blueprint> root;
};
