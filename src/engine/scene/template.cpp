/*
 * Reads a template file once into a blueprint and stamps out copies, each through its own Builder:
 * fields are read first, then Release hands over the finished copy.
 */
#include "engine/scene/template.h"

#include "engine/scene/blueprint.h"

std::unique_ptr<Template> Template::Load(const std::string& path) {
    auto loaded = std::make_unique<Template>();
    loaded->path = path;
    loaded->root = std::make_unique<Blueprint>();
    // Without a slash rfind gives npos, and adding 1 wraps to 0: the whole path. "props/crate"
    // gives "crate".
    loaded->root->name = path.substr(path.rfind('/') + 1);
    loaded->root->Apply(Data::Load(fmt::format("templates/{}.yaml", path)), 0);
    return loaded;
}

Template::~Template() = default;

std::vector<std::string_view> Template::RootComponentTypes() const {
    std::vector<std::string_view> types;
    for (const Blueprint::Part& part : root->parts) types.push_back(part.Type());
    return types;
}

Object& Template::Instantiate(Object* parent) const {
    Builder builder(*root);
    builder.ReadFields();
    return builder.Release(parent);
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    // Switched on only once posed, so that its first hooks see the final place.
    Object& copy = InstantiateInactive(parent);
    copy.SetPose(position, rotation);
    copy.SetActive(root->active);
    return copy;
}

Object& Template::InstantiateInactive(Object* parent) const {
    Builder builder(*root);
    builder.ReadFields();
    builder.Root().SetActive(false);
    return builder.Release(parent);
}
