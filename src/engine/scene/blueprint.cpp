/*
 * Turns YAML descriptions into objects in two stages. Blueprint::Apply lays a model, the templates
 * extended and the description's own values over one another in a tree of plain records; Builder
 * then makes objects and components from that tree and reads the components' fields in portions.
 * SceneLoad drives both for a scene, a bit with each Step. Component layers point into the YAML
 * data and the builder points at the blueprint's parts, so both must stay in place until the
 * fields are read.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace {

PerRun<Template::ModelDescriber> modelDescriber;
/// The `extends` keys being followed now, outermost first.
PerRun<std::vector<const Data*>> basesInProgress;

/// The file that `name` names in `folder`; an error says who asked for it.
const Data& LoadNamed(std::string_view folder, const Data& name) {
    const Data* file = nullptr;
    Field{name}.LoadAsset([&](std::string_view path) {
        file = &Data::Load(fmt::format("{}/{}.yaml", folder, path));
    });
    return *file;
}

/// Marks a base as being applied, which catches a template that extends or contains itself.
class FollowedBase {
public:
    explicit FollowedBase(const Data& base) {
        // Nodes are told apart by address. When this fails nothing was pushed, and the destructor
        // of an unbuilt object does not run, so the stack stays balanced.
        if (std::ranges::count(*basesInProgress, &base) > 0)
            base.Fail(fmt::format("'{}' extends itself", base.AsText()));
        basesInProgress->push_back(&base);
    }
    ~FollowedBase() { basesInProgress->pop_back(); }
};

/// `extends` names one template, or a list of which each is laid over those before it.
std::span<const Data> BasesOf(const Data& description) {
    const Data* bases = description.Find("extends");
    if (!bases) return {};
    return bases->IsScalar() ? std::span(bases, 1) : std::span(bases->AsList());
}

/// The model of a description, or else of its nearest base that has one.
const Data* ModelOf(const Data& description) {
    // The search goes depth first and the first base listed wins, unlike plain values, where the
    // last base listed does.
    if (const Data* model = description.Find("model")) return model;
    for (const Data& base : BasesOf(description)) {
        const FollowedBase followed(base);
        if (const Data* model = ModelOf(LoadNamed("templates", base))) return model;
    }
    return nullptr;
}

Blueprint* FindDescendant(Blueprint& ancestor, std::string_view name, int& depth) {
    // Counts this level on the way down and takes it back on failure, so a hit leaves `depth`
    // raised by the levels between: 1 for a child, 2 for a grandchild. A child's whole subtree is
    // searched before its next sibling.
    ++depth;
    for (Blueprint& child : ancestor.children) {
        if (Blueprint* found = child.name == name ? &child : FindDescendant(child, name, depth))
            return found;
    }
    --depth;
    return nullptr;
}

/// The child that a key names, made if it is new; `depth` follows it down.
Blueprint& ChildAt(Blueprint& parent, std::string_view path, const Data& entry, int& depth) {
    const size_t slash = path.find('/');
    const bool isLast = slash == std::string_view::npos;
    const std::string_view step = path.substr(0, slash);
    Blueprint* child = nullptr;
    // With "Body/~Hand/Ring", `Body` must be a direct child, `Hand` may lie at any depth below it,
    // and only the last step, `Ring`, is made when missing. A step with `~` never makes an object.
    if (step.starts_with('~')) {
        child = FindDescendant(parent, step.substr(1), depth);
    } else {
        ++depth;
        const auto known = std::ranges::find(parent.children, step, &Blueprint::name);
        if (known != parent.children.end()) {
            child = &*known;
        } else if (isLast) {
            child = &parent.children.emplace_back(Blueprint{.name = std::string(step)});
        }
    }
    if (!child) entry.Fail(fmt::format("there is no object '{}' under '{}'", step, parent.name));
    return isLast ? *child : ChildAt(*child, path.substr(slash + 1), entry, depth);
}

void ApplyComponents(Blueprint& blueprint, const Data& components, int depth) {
    for (const Data& fields : components.AsMap()) {
        // A key seen before gets one more layer instead of a second component, so what extends a
        // template can change single fields of its components.
        auto part = std::ranges::find(blueprint.parts, fields.Key(), &Blueprint::Part::key);
        if (part == blueprint.parts.end()) {
            part = blueprint.parts.insert(part, {fields.Key()});
            part->make = ComponentTypes::Find(part->Type());
            if (!part->make) fields.Fail(fmt::format("unknown component '{}'", part->Type()));
        }
        // `depth` is the number of parents from this object up to the top of the description that
        // wrote the values: 2 for components under the child key "a/b". ReadFields climbs that
        // many.
        part->layers.push_back({&fields, depth});
    }
}

struct Row {
    void Describe(Fields& fields) {
        fields.Require("from", from);
        fields.Require("to", to);
        fields.Require("count", count);
    }

    Vec3 from, to;
    int count;
};

void ApplyCopies(Blueprint& blueprint, const Field& copies, int depth) {
    Fields fields({&copies, 1});
    const std::optional<Field> description = fields.Take("of");
    const std::optional<Field> places = fields.Take("at");
    std::vector<Row> rows;
    fields.Add("along", rows);
    fields.Finish("copies");
    if (!description) copies.data.Fail("the field 'of' is required");

    Blueprint original;
    // Applied once and then copied. The copies are children of `blueprint`, hence one level
    // deeper.
    original.Apply(description->data, depth + 1);
    const auto place = [&](Vec3 position, Quat turn, float scale) {
        Blueprint& copy = blueprint.children.emplace_back(original);
        // Named by its index among all children: after two from a base, the first copy is "2".
        copy.name = std::to_string(blueprint.children.size() - 1);
        copy.position = position + turn * original.position;
        copy.rotation = turn * original.rotation;
        copy.scale *= scale;
    };
    for (const Data& at : places ? std::span(places->data.AsList()) : std::span<const Data>()) {
        std::vector<float> numbers;
        Read(Field{at}, numbers);
        if (numbers.size() < 3 || numbers.size() > 5)
            at.Fail("expected x, y, z, and perhaps yaw and scale");
        place({numbers[0], numbers[1], numbers[2]},
              AngleAxis(numbers.size() > 3 ? numbers[3] : 0, kUp),
              numbers.size() > 4 ? numbers[4] : 1);
    }
    for (const Row& row : rows) {
        const Quat turn = LookRotation(Cross(row.to - row.from, kUp));
        // Each copy stands in the middle of its share of the row: a count of 2 puts them at 0.25
        // and 0.75, clear of both ends.
        for (int i = 0; i < row.count; ++i)
            place(Lerp(row.from, row.to, (i + 0.5f) / row.count), turn, 1);
    }
}

void ApplyPose(Blueprint& blueprint, Fields& fields) {
    fields.Add("position", blueprint.position);
    fields.Add("rotation", blueprint.rotation);
    std::optional<Vec4> q;
    fields.Add("quaternion", q);
    // Replaces `rotation` when both are given. The constructor takes w first.
    if (q) blueprint.rotation = Quat(q->w, q->x, q->y, q->z);
    if (const std::optional<Field> scale = fields.Take("scale"); scale && scale->data.IsScalar()) {
        blueprint.scale = Vec3(static_cast<float>(scale->data.AsNumber()));
    } else if (scale) {
        Read(*scale, blueprint.scale);
    }
}

/// Everything but the model, bases first.
void ApplyLayers(Blueprint& blueprint, const Data& description, int depth) {
    const Field field{description};
    Fields fields({&field, 1});
    fields.Take("model");
    fields.Take("extends");
    for (const Data& base : BasesOf(description)) {
        const FollowedBase followed(base);
        // Depth starts again at 0, since the base's own root is this object.
        ApplyLayers(blueprint, LoadNamed("templates", base), 0);
    }
    ApplyPose(blueprint, fields);
    fields.Add("active", blueprint.active);
    fields.Add("static", blueprint.isStatic);
    fields.Add("layer", blueprint.layer);
    if (const std::optional<Field> tag = fields.Take("tag")) {
        Read(*tag, blueprint.tag);
        if (!IsKnownTag(blueprint.tag))
            tag->data.Fail(fmt::format("unknown tag '{}'", blueprint.tag));
    }
    if (const auto components = fields.Take("components"))
        ApplyComponents(blueprint, components->data, depth);
    // Copies come before the children, so that a child key such as "0" can adjust one of them.
    if (const auto copies = fields.Take("copies")) ApplyCopies(blueprint, *copies, depth);
    if (const auto children = fields.Take("children"))
        blueprint.ApplyChildren(children->data, depth);
    fields.Finish("an object");
}

}  // namespace

void Template::SetModelDescriber(ModelDescriber describe) {
    *modelDescriber = std::move(describe);
}

void Blueprint::Apply(const Data& description, int depth) {
    // The model goes first, so that a base can fit out the nodes of a model chosen by what extends
    // it.
    if (const Data* wanted = ModelOf(description); wanted && wanted->AsText() != model) {
        // One object takes one model: naming the same one again is passed over by the test above,
        // another is an error.
        if (!model.empty())
            wanted->Fail(fmt::format("'{}' already has the model '{}'", name, model));
        model = wanted->AsText();
        Field{*wanted}.LoadAsset(
            [&](std::string_view) { ApplyLayers(*this, (*modelDescriber)(model), 0); });
    }
    ApplyLayers(*this, description, depth);
}

void Blueprint::ApplyChildren(const Data& descriptions, int depth) {
    for (const Data& description : descriptions.AsMap()) {
        int childDepth = depth;
        Blueprint& child = ChildAt(*this, description.Key(), description, childDepth);
        child.Apply(description, childDepth);
    }
}

Builder::Builder(const Blueprint& blueprint) : root(new Object(blueprint.name)) {
    root->held = true;
    Build(blueprint, *root);
}

void Builder::Build(const Blueprint& blueprint, Object& object) {
    object.localPosition = blueprint.position;
    object.localRotation = blueprint.rotation;
    object.localScale = blueprint.scale;
    object.activeSelf = blueprint.active;
    // Unset means inherited, which works because the parent is linked and filled in before its
    // children are built. A root without a value is not static.
    object.isStatic = blueprint.isStatic.value_or(object.parent && object.parent->isStatic);
    object.layer = blueprint.layer;
    object.tag = blueprint.tag;
    for (const Blueprint::Part& part : blueprint.parts) {
        object.Attach(part.make());
        object.components.back()->key = part.key;
        components.emplace_back(object.components.back(), &part);
    }
    for (const Blueprint& childBlueprint : blueprint.children) {
        Object& child = *object.children.emplace_back(new Object(childBlueprint.name));
        child.parent = &object;
        Build(childBlueprint, child);
    }
}

bool Builder::ReadFields(size_t count) {
    std::vector<Field> layers;
    for (; count > 0 && componentsRead < components.size(); --count) {
        // Moves on before reading, so each call resumes where the last one stopped: 900 components
        // at 400 a call take three.
        const auto [component, part] = components[componentsRead++];
        layers.clear();
        for (const auto [values, depth] : part->layers) {
            Object* top = component->object;
            for (int i = 0; i < depth; ++i) top = top->parent;
            layers.push_back({*values, component->object, top});
        }
        Fields fields(layers);
        fields.Add("enabled", component->enabled);
        component->Describe(fields);
        fields.Finish(part->Type());
    }
    return componentsRead == components.size();
}

Object& Builder::Release(Object* parent) {
    Object& object = *root.release();
    object.parent = parent;
    object.Siblings().push_back(&object);
    object.held = false;
    object.MarkStale();
    object.RefreshActive();
    return object;
}

void Builder::ReleaseChildren() {
    // The root's list is emptied first, so that the root, which stays with the builder, no longer
    // counts the released children as its own.
    for (Object* child : std::exchange(root->children, {})) {
        child->parent = nullptr;
        child->Siblings().push_back(child);
    }
}

SceneLoad::SceneLoad(std::string_view name) : blueprint{.name = std::string(name)} {}

void SceneLoad::ListFiles(const Data& file, std::vector<const Data*> including) {
    // `including` is a copy that holds just the chain down to this file, so two files may include
    // the same third one, and only a loop fails.
    if (std::ranges::count(including, &file) > 0) file.Fail("the scene includes itself");
    including.push_back(&file);
    const Field field{file};
    Fields fields({&field, 1});
    if (const std::optional<Field> includes = fields.Take("include")) {
        for (const Data& name : includes->data.AsList())
            ListFiles(LoadNamed("scenes", name), including);
    }
    // After the includes, so that this file's objects are applied over theirs.
    if (const std::optional<Field> objects = fields.Take("objects"))
        files.push_back(&objects->data);
    fields.Finish("a scene");
}

void SceneLoad::Step() {
    constexpr size_t kComponentsPerStep = 400;
    // With two files the first call lists them, the next two apply one each, the fourth builds the
    // objects and later ones read fields. No file may be applied once the builder points into
    // `blueprint`.
    if (builder) {
        ready = builder->ReadFields(kComponentsPerStep);
    } else if (filesApplied < files.size()) {
        blueprint.ApplyChildren(*files[filesApplied++], 0);
    } else {
        if (files.empty()) ListFiles(Data::Load(fmt::format("scenes/{}.yaml", Name())), {});
        if (filesApplied == files.size()) builder.emplace(blueprint);
    }
}
