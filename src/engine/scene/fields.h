#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enums.h"
#include "engine/base/math.h"
#include "engine/base/mentions.h"
#include "engine/base/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/data.h"
#include "engine/scene/layers.h"

class Component;
class Object;

/// An authored value with what is needed to follow the references in it.
struct Field {
    const Data& data;
    Object* holder = nullptr;      ///< Where relative paths start; null in a data asset.
    Object* top = nullptr;         ///< Where "/" starts.
    std::string_view assetFolder;  ///< What "./" stands for in the path of a data asset.

    Field Inner(const Data& inner) const { return {inner, holder, top, assetFolder}; }
    Object& FindObject() const;
    /// The component that the value names, which must pass `fits`.
    Component& FindComponent(bool (*fits)(Component&), std::string_view wanted) const;
    int FindEnumerator(std::span<const Enumerator> enumerators) const;
    /// Calls `load` with the asset's path, and adds this place to any LoadError.
    void LoadAsset(const std::function<void(std::string_view)>& load) const;
};

/// Handed to `Describe`, which lists each authored member once. A member that the file leaves out
/// keeps its initialiser; a key that nobody lists is an error.
///
/// A member may be a bool, number, string, vector `[x, y, z]`, Quat (Euler degrees), Color
/// ("#rrggbb",
/// "#rrggbbaa" or a list), enum, Flags, Layer, LayerMask, Ref, Asset, a record with its own
/// `Describe`, a vector, array, optional or map of those, or any type with an overload of `Read`.
class Fields {
public:
    /// Each of `layers` is a map; later ones override earlier ones key by key.
    explicit Fields(std::span<const Field> layers) : layers(layers) {}

    template <class T>
    void Add(std::string_view name, T& value) {
        if (const std::optional<Field> field = Take(name)) Read(*field, value);
    }
    /// For a string, or a list of them, that names something which the content check looks up.
    template <class T>
    void Add(std::string_view name, T& value, NameKind kind) {
        if (const std::optional<Field> field = Take(name)) {
            Read(*field, value);
            Mention(field->data, kind);
        }
    }
    /// For a member without which its owner cannot work.
    template <class T>
    void Require(std::string_view name, T& value) {
        const std::optional<Field> field = Take(name);
        if (!field || field->data.IsEmpty()) FailMissing(name);
        Read(*field, value);
    }

    /// For a required component, which is the first on the same object unless the file names one.
    template <class T>
    void AddOrFind(std::string_view name, Ref<T>& value) {
        Add(name, value);
        if (value) return;
        for (Component* neighbour : Neighbours()) {
            if ((value = dynamic_cast<T*>(neighbour))) return;
        }
        FailMissing(name);
    }

    /// The last value written for `name`, for members that read it their own way.
    std::optional<Field> Take(std::string_view name);
    /// Fails on the first key that was not asked for.
    void Finish(std::string_view type) const;

private:
    static void Mention(const Data& names, NameKind kind);
    std::span<Component* const> Neighbours() const;
    [[noreturn]] void FailMissing(std::string_view name) const;

    std::span<const Field> layers;
    std::vector<const Data*> taken;
};

void Read(const Field& field, bool& value);
void Read(const Field& field, int& value);
void Read(const Field& field, float& value);
void Read(const Field& field, double& value);
void Read(const Field& field, std::string& value);
void Read(const Field& field, Vec2& value);
void Read(const Field& field, Vec3& value);
void Read(const Field& field, Vec4& value);
void Read(const Field& field, Quat& value);
void Read(const Field& field, Color& value);
void Read(const Field& field, Layer& value);
void Read(const Field& field, LayerMask& value);
void Read(const Field& field, Ref<Object>& value);

template <class E>
    requires std::is_enum_v<E>
void Read(const Field& field, E& value) {
    value = static_cast<E>(field.FindEnumerator(Enumerators<E>()));
}

template <class E>
void Read(const Field& field, Flags<E>& value) {
    value = {};
    const auto names =
        field.data.IsScalar() ? std::span(&field.data, 1) : std::span(field.data.AsList());
    for (const Data& name : names) {
        value.Add(static_cast<E>(field.Inner(name).FindEnumerator(Enumerators<E>())));
    }
}

template <class T>
void Read(const Field& field, Ref<T>& value) {
    const auto fits = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    value = field.data.IsEmpty() ? nullptr
                                 : dynamic_cast<T*>(&field.FindComponent(fits, TypeName<T>()));
}

template <class T>
void Read(const Field& field, Asset<T>& value) {
    value = nullptr;
    if (field.data.IsEmpty()) return;
    field.LoadAsset([&](std::string_view path) { value = Assets::Load<T>(path); });
}

template <class Record>
    requires requires(Record record, Fields fields) { record.Describe(fields); }
void Read(const Field& field, Record& value) {
    Fields fields({&field, 1});
    value.Describe(fields);
    fields.Finish(TypeName<Record>());
}

template <class T>
void Read(const Field& field, std::optional<T>& value) {
    value.reset();
    if (!field.data.IsEmpty()) Read(field, value.emplace(T{}));
}

template <class T>
void Read(const Field& field, std::vector<T>& values) {
    values.clear();
    for (const Data& item : field.data.AsList()) Read(field.Inner(item), values.emplace_back());
}

template <class T, size_t N>
void Read(const Field& field, std::array<T, N>& values) {
    const std::vector<Data>& items = field.data.AsList();
    if (items.size() != N) field.data.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) Read(field.Inner(items[i]), values[i]);
}

template <class T, class Compare>
void Read(const Field& field, std::map<std::string, T, Compare>& values) {
    values.clear();
    for (const Data& entry : field.data.AsMap()) Read(field.Inner(entry), values[entry.Key()]);
}
