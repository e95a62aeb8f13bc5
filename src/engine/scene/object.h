#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

class Component;

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named pose in the scene's tree, and the components on it. Made by `Scene::Create`, a Template
/// or the Pool.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// From the root, as "Plaza/Store/Door".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    /// Promises never to move or hide, and so may be batched and baked.
    bool IsStatic() const { return isStatic; }

    /// Its own switch is on, and so are all those above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Runs the creation, enable or disable hooks of the whole branch before it returns.
    void SetActive(bool on);
    /// Takes effect, for the whole branch, at the end of the frame.
    void Destroy();
    /// Lets a root outlive the loading of other scenes.
    void KeepAcrossScenes() { persistent = true; }

    Object* Parent() const { return parent; }
    Object& Root();
    /// In sibling order. Copy them before a walk that reparents or adds any.
    std::span<Object* const> Children() const { return children; }
    /// Makes it the last child; null makes it a root. The world pose includes the scale.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True of itself too.
    bool IsUnder(const Object& ancestor) const;
    /// Follows "a/b/c", where a step may be ".", ".." or "~name" (the first descendant so named).
    Object* FindObject(std::string_view path);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    const Mat4& Matrix() const { return World().matrix; }
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    /// Along its own axes, ignoring any shear.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 point) const;
    /// Differs from the last answer if the world pose was written since, here or above.
    uint32_t PoseVersion() const { return World().version; }

    /// On an active object the creation and enable hooks run before it returns.
    template <class T>
    T& Add();
    /// In the order they were added.
    std::span<Component* const> Components() const { return components; }

    // `T` is a component class, a base class or an interface. Disabled components are found too.
    // Searches of parents and children begin with the object itself; children go depth first.
    template <class T>
    T* Find() const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->IsSearched(inactive)) found = children[i]->FindInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        CollectBranch(all, inactive);
        return all;
    }

    /// Calls a hook on each of its components that has been created, enabled or not.
    template <class... Parameters, class... Args>
    void Send(void (Component::*hook)(Parameters...), Args&&... arguments);

    /// Ends when the pooled copy that it is a part of goes back; otherwise with the object.
    Lifetime RentalLifetime() const { return rental.Current(); }

    /// Raised in the middle of a write to its world pose, here or above, and not again until that
    /// pose has been read. A handler may only take note.
    Event<> moved;

private:
    friend class Component;
    friend class Pool;
    friend class Scene;
    friend class Builder;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        uint32_t version = 0;
        bool stale = true;
    };

    explicit Object(std::string name) : name(std::move(name)) {}

    const WorldPose& World() const {
        if (world.stale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkStale();
    void Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void NotifyReparented();
    void ExpireBranch();
    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
    }
    template <class T>
    void CollectBranch(std::vector<Ref<T>>& all, Inactive inactive) const {
        Collect(all);
        for (const Object* child : children) {
            if (child->IsSearched(inactive)) child->CollectBranch(all, inactive);
        }
    }

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable WorldPose world;

    Object* parent = nullptr;
    std::vector<Object*> children;       ///< Owned.
    std::vector<Component*> components;  ///< Owned.
    std::string name;
    std::string tag;
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  ///< Kept inactive by the engine, while it is built or destroyed.
    bool isStatic = false;
    bool persistent = false;
    Scope rental;
};
