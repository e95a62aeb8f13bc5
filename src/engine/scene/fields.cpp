/*
 * Converts authored values into typed members, and resolves the references among them to objects,
 * components and assets. A Fields searches its layers of maps: `Take` returns the last value
 * written for a key and notes each one it passes, and `Finish` rejects the keys that were not
 * taken, so it has to follow the last `Take`. The `Read` overloads build on one another, from
 * single numbers through vectors to colours and masks.
 */
#include "engine/scene/fields.h"

#include <charconv>

#include "engine/platform/files.h"
#include "engine/scene/component.h"

namespace {

template <int N>
void ReadVector(const Field& field, glm::vec<N, float>& value) {
    std::array<float, N> numbers;
    // The array overload insists on exactly N entries, so a Vec3 written with two numbers fails
    // before `value` is touched.
    Read(field, numbers);
    for (int i = 0; i < N; ++i) value[i] = numbers[i];
}

Object& Follow(const Field& field, std::string_view path) {
    if (!field.holder) field.data.Fail("a data asset cannot refer to an object");
    // `/door/hinge` is looked up as `door/hinge` from `top`; without the slash the search starts
    // at `holder`.
    Object* found = path.starts_with('/') ? field.top->FindObject(path.substr(1))
                                          : field.holder->FindObject(path);
    if (!found)
        field.data.Fail(
            fmt::format("there is no object '{}' as seen from '{}'", path, field.holder->Name()));
    return *found;
}

}  // namespace

Object& Field::FindObject() const {
    return Follow(*this, data.AsText());
}

Component& Field::FindComponent(bool (*fits)(Component&), std::string_view wanted) const {
    // An exact key wins over a bare type, wherever it stands in the list. With `Door#left` before
    // `Door`, the key `Door` finds the second; if there is no plain `Door`, it settles for
    // `Door#left`.
    const auto named = [](const Object& object, std::string_view key) -> Component* {
        Component* ofThatType = nullptr;
        for (Component* component : object.Components()) {
            if (component->key == key) return component;
            if (!ofThatType && component->key.substr(0, component->key.find('#')) == key)
                ofThatType = component;
        }
        return ofThatType;
    };

    const std::string_view text = data.AsText();
    Component* found = nullptr;
    // The last colon divides object path from component key: `gate/hinge:Door#left` looks for
    // `Door#left` on `gate/hinge`.
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        found = named(Follow(*this, text.substr(0, colon)), text.substr(colon + 1));
        if (!found) data.Fail(fmt::format("there is no component '{}'", text));
    } else if (found = named(Follow(*this, "."), text); !found) {
        const std::span<Component* const> candidates = FindObject().Components();
        const auto first =
            std::ranges::find_if(candidates, [&](Component* each) { return fits(*each); });
        if (first == candidates.end()) data.Fail(fmt::format("'{}' has no {}", text, wanted));
        found = *first;
    }
    // A component found by key has not been checked for its type yet.
    if (!fits(*found)) data.Fail(fmt::format("'{}' is not a {}", text, wanted));
    return *found;
}

int Field::FindEnumerator(std::span<const Enumerator> enumerators) const {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == data.AsText()) return enumerator.value;
    }
    std::string choices;
    for (const Enumerator& enumerator : enumerators) choices += fmt::format(" {}", enumerator.name);
    data.Fail(fmt::format("'{}' is none of:{}", data.AsText(), choices));
}

void Field::LoadAsset(const std::function<void(std::string_view)>& load) const {
    const std::string& path = data.AsText();
    try {
        // Dropping just the dot keeps the slash: `./rock` in the folder `items` becomes
        // `items/rock`. The path is a temporary, so `load` must not keep the view.
        load(path.starts_with("./") ? std::string(assetFolder) + path.substr(1) : path);
    } catch (const LoadError& error) {
        throw LoadError(fmt::format("{} (named at {})", error.what(), data.Where()));
    }
}

std::optional<Field> Fields::Take(std::string_view name) {
    std::optional<Field> last;
    for (const Field& layer : layers) {
        if (const Data* value = layer.data.Find(name)) {
            // Overridden values are noted as well, or `Finish` would report them as unknown. With
            // `speed` 3 in one layer and 5 in a later one, both are noted and the 5 is returned.
            taken.push_back(value);
            // Field holds a reference and cannot be assigned, so each later layer constructs it
            // anew.
            last.emplace(layer.Inner(*value));
        }
    }
    return last;
}

void Fields::Finish(std::string_view type) const {
    for (const Field& layer : layers) {
        for (const Data& value : layer.data.AsMap()) {
            // Compares addresses, not keys, so the Data behind the layers must stay in place
            // between `Take` and here.
            if (std::ranges::count(taken, &value) == 0)
                value.Fail(fmt::format("{} has no field '{}'", type, value.Key()));
        }
    }
}

void Fields::Mention(const Data& names, NameKind kind) {
    if (names.IsScalar()) return Mentions::Record(kind, names.AsText(), names.Where());
    // For a map the entries' values are recorded, not their keys. An empty value passes through
    // `AsMap` and records nothing.
    for (const Data& name : names.IsList() ? names.AsList() : names.AsMap()) Mention(name, kind);
}

std::span<Component* const> Fields::Neighbours() const {
    // Needs at least one layer, and a holder in the last one.
    return layers.back().holder->Components();
}

void Fields::FailMissing(std::string_view name) const {
    layers.back().data.Fail(fmt::format("the field '{}' is required", name));
}

void Read(const Field& field, bool& value) {
    value = field.data.AsBool();
}
void Read(const Field& field, int& value) {
    value = field.data.AsInt();
}
void Read(const Field& field, float& value) {
    value = static_cast<float>(field.data.AsNumber());
}
void Read(const Field& field, double& value) {
    value = field.data.AsNumber();
}
void Read(const Field& field, std::string& value) {
    value = field.data.AsText();
}
void Read(const Field& field, Vec2& value) {
    ReadVector(field, value);
}
void Read(const Field& field, Vec3& value) {
    ReadVector(field, value);
}
void Read(const Field& field, Vec4& value) {
    ReadVector(field, value);
}

void Read(const Field& field, Quat& value) {
    Vec3 degrees;
    Read(field, degrees);
    value = FromEuler(degrees);
}

void Read(const Field& field, Color& value) {
    std::vector<float> channels;
    if (field.data.IsList()) {
        Read(field, channels);
    } else if (const std::string& hex = field.data.AsText();
               hex.starts_with('#') && hex.size() % 2 == 1) {
        for (const char* pair = hex.data() + 1; *pair; pair += 2) {
            uint8_t byte = 0;
            if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
                field.data.Fail(fmt::format("'{}' is not a colour", hex));
            channels.push_back(byte / 255.0f);
        }
    }
    // Three channels mean an opaque colour.
    if (channels.size() == 3) channels.push_back(1);
    if (channels.size() != 4)
        field.data.Fail("expected a colour: \"#rrggbb\", \"#rrggbbaa\", or 3 or 4 numbers");
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Read(const Field& field, Layer& value) {
    // Goes through `LoadAsset` so that a LoadError from the lookup also says where the name was
    // written.
    field.LoadAsset([&](std::string_view name) { value = Layer::Named(name); });
}

void Read(const Field& field, LayerMask& value) {
    value = {};
    if (field.data.IsMap()) {
        Fields fields({&field, 1});
        // Reads the excluded layers into `value` by way of this same function, so `except` takes a
        // name, a list or a nested mask; the result is inverted afterwards.
        fields.Require("except", value);
        fields.Finish("a layer mask");
        value = ~value;
    } else if (!field.data.IsScalar()) {
        // Each entry is a mask in its own right, and the results are joined. An empty value counts
        // as an empty list and leaves the mask as reset above.
        std::vector<LayerMask> masks;
        Read(field, masks);
        for (const LayerMask mask : masks) value = value | mask;
    } else if (field.data.AsText() == "all") {
        value = LayerMask::All();
    } else {
        Layer layer;
        Read(field, layer);
        value = LayerMask::Of(layer);
    }
}

void Read(const Field& field, Ref<Object>& value) {
    // A key written without a value sets the reference to null, whereas leaving the key out keeps
    // the member as it was.
    value = field.data.IsEmpty() ? nullptr : &field.FindObject();
}
