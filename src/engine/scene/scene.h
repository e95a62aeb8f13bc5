#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

class SceneLoad;

/// Owns every object, and calls the components' hooks when the Runtime says so.
class Scene : public System<Scene> {
public:
    Scene();
    ~Scene();

    /// An empty, active object. One made while the scene is torn down never becomes active.
    static Object& Create(std::string name, Object* parent = nullptr);
    static std::span<Object* const> Roots() { return Get().roots; }
    /// As `Object::FindObject`, from above the roots.
    static Object* FindObject(std::string_view path);
    /// Walks the whole scene: for set-up, not for every frame.
    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Skip) {
        for (const Object* root : Roots()) {
            if (!root->IsSearched(inactive)) continue;
            if (T* found = root->FindInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const Object* root : Roots()) {
            if (root->IsSearched(inactive)) root->CollectBranch(all, inactive);
        }
        return all;
    }
    static size_t ObjectCount();

    static const std::string& Name() { return Get().name; }
    /// An owner that ends when the next scene takes over.
    static Owner WhileLoaded() { return Get().loaded; }
    static bool IsTearingDown() { return Get().tearingDown; }

    /// Replaces the scene with `assets/scenes/<name>.yaml` now. Not for use inside a hook.
    static void Load(std::string_view name);
    /// Prepares that scene a little in each frame; it takes over at the end of the first frame in
    /// which it is both ready and allowed to.
    static void LoadInBackground(std::string_view name, bool allowActivation);
    static void AllowActivation();
    static bool IsNextSceneReady();
    /// From the end of the frame in which a scene took over until the end of its first frame: it
    /// has placed and posed nothing yet, so there is nothing of it to draw.
    static bool IsJustActivated() { return Get().justActivated; }

    // The Runtime's frame.
    void RunFirstFrames();
    void RunPhysicsStep() { Run(Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdate() { Run(Component::kUpdate, &Component::OnUpdate); }
    void RunAfterFrame() { Run(Component::kAfterFrame, &Component::OnAfterFrame); }
    /// Destroys what was marked, and carries a background load forward.
    void EndFrame();
    /// Calls an application-wide hook on every enabled component.
    void Broadcast(void (Component::*hook)(bool), bool value);
    /// Runs the last hooks of everything, persistent roots too.
    void Clear();

private:
    friend class Builder;
    friend class Component;
    friend class Object;

    struct HookList {
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> joining;
    };

    static void RunActivationHooks(std::vector<Component*>& components);
    void Enlist(Component& component);
    void Run(Component::Phase phase, void (Component::*hook)());
    static void RunDestroyHooks(Object& object);
    static void Delete(std::span<Object* const> objects);
    void DestroyMarked();
    void TearDown();
    void RefreshRoots();
    void Activate(SceneLoad& load);

    std::string name;
    std::vector<Object*> roots;  ///< Owned.
    std::vector<Ref<Object>> marked;
    std::vector<Ref<Component>> awaitingFirstFrame;
    HookList hookLists[Component::kPhaseCount];
    std::unique_ptr<SceneLoad> next;
    bool activationAllowed = false;
    bool justActivated = false;
    bool tearingDown = false;
    Scope loaded;
};
