/*
 * Takes objects and their components from activation to deletion. Activation hooks run in
 * component order; an enlisted component waits for its first frame and afterwards joins a list for
 * each per-frame hook it has, from which Run calls it until it stops. Marked objects and
 * background loads wait for EndFrame. When a scene is replaced, the leaving roots run their
 * destroy hooks before any of them is freed, and persistent roots stay.
 */
#include "engine/scene/scene.h"

#include "engine/scene/blueprint.h"

namespace {

size_t CountBranches(std::span<Object* const> objects) {
    size_t count = objects.size();
    for (const Object* object : objects) count += CountBranches(object->Children());
    return count;
}

/// Without the buffer of a stable sort, where there is nothing to do.
template <class List>
void SortByOrder(List& components) {
    const auto order = [](const Component* component) { return component->Order(); };
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);
}

void DropDestroyed(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    Clear();
}

Object& Scene::Create(std::string name, Object* parent) {
    return Builder(Blueprint{.name = std::move(name)}).Release(parent);
}

Object* Scene::FindObject(std::string_view path) {
    const bool anywhere = path.starts_with('~');
    // Without a slash this is the whole length, so the rest handed on is empty. "~Arm/Hand" gives
    // slash 4, first "Arm" and the rest "/Hand".
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string_view first = path.substr(anywhere, slash - anywhere);
    for (Object* root : Roots()) {
        if (root->Name() == first) return root->FindObject(path.substr(slash));
        if (Object* found = anywhere ? root->FindObject(path) : nullptr) return found;
    }
    return nullptr;
}

size_t Scene::ObjectCount() {
    return CountBranches(Roots());
}

void Scene::Load(std::string_view name) {
    // Prepared in full before anything is given up: if a step throws, the current scene and a
    // pending background load both stay.
    const auto load = std::make_unique<SceneLoad>(name);
    while (!load->IsReady()) load->Step();
    Get().next.reset();
    Get().Activate(*load);
}

void Scene::LoadInBackground(std::string_view name, bool allowActivation) {
    Get().next = std::make_unique<SceneLoad>(name);
    Get().activationAllowed = allowActivation;
}

void Scene::AllowActivation() {
    Get().activationAllowed = true;
}

bool Scene::IsNextSceneReady() {
    return Get().next && Get().next->IsReady();
}

void Scene::Activate(SceneLoad& load) {
    TearDown();
    name = load.Name();
    load.Release();
    RefreshRoots();
}

void Scene::RefreshRoots() {
    std::vector<Component*> affected;
    for (Object* root : roots) root->SpreadActive(affected);
    RunActivationHooks(affected);
}

// Hooks may switch anything on or off meanwhile, so each step asks how things stand by then.
void Scene::RunActivationHooks(std::vector<Component*>& components) {
    SortByOrder(components);
    bool routinesStopped = false;
    for (Component* component : components) {
        if (component->object->active) {
            component->Create();
        } else {
            component->activeScope.End();
            routinesStopped |= std::exchange(component->hasRoutines, false);
        }
    }
    // A second pass, so that the Create calls are all done before any component starts or stops
    // running.
    for (Component* component : components) component->RefreshRunning();
    if (routinesStopped) Routine::UnwindOrphans();
}

void Scene::Enlist(Component& component) {
    if (!component.hadFirstFrame) {
        awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The listed flag keeps a component that stops and restarts between two runs from entering
        // twice. It goes to joining, as Run may be walking members.
        if (component.hasHook[phase] && !std::exchange(component.listed[phase], true))
            hookLists[phase].joining.emplace_back(component);
    }
}

void Scene::RunFirstFrames() {
    // A first frame may bring in more components, which get theirs in this same call, as a new
    // batch with its own sort.
    while (!awaitingFirstFrame.empty()) {
        std::vector<Ref<Component>> due = std::exchange(awaitingFirstFrame, {});
        DropDestroyed(due);
        SortByOrder(due);
        for (Component* component : due) {
            // A component that is not running keeps its flag unset for a later try. The flag must
            // be set before Enlist, which would otherwise send it back to the waiting list.
            if (!component->running || std::exchange(component->hadFirstFrame, true)) continue;
            Enlist(*component);
            component->OnFirstFrame();
        }
    }
}

void Scene::Run(Component::Phase phase, void (Component::*hook)()) {
    auto& [members, joining] = hookLists[phase];
    if (!joining.empty()) {
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        DropDestroyed(members);
        SortByOrder(members);
    }
    for (Ref<Component>& member : members) {
        Component* component = member;
        if (!component) continue;
        if (component->running && component->hasHook[phase]) {
            (component->*hook)();
        } else {
            // Clearing the flag lets Enlist add it again later; the emptied slot is erased after
            // the loop, which keeps the iteration valid.
            component->listed[phase] = false;
            member = nullptr;
        }
    }
    DropDestroyed(members);
}

void Scene::Broadcast(void (Component::*hook)(bool), bool value) {
    for (Component* component : FindAll<Component>()) {
        if (component->running) (component->*hook)(value);
    }
}

void Scene::EndFrame() {
    justActivated = false;
    DestroyMarked();
    if (!next) return;
    // Held here while it works, so that a load which fails is dropped.
    std::unique_ptr<SceneLoad> load = std::move(next);
    if (!load->IsReady()) load->Step();
    if (load->IsReady() && activationAllowed) {
        Activate(*load);
        justActivated = true;
    } else {
        next = std::move(load);
    }
}

void Scene::DestroyMarked() {
    // By index, since hooks may mark more objects, which this same loop then handles. An entry is
    // empty if its object went with a marked parent.
    for (size_t i = 0; i < marked.size(); ++i) {
        Object* object = marked[i];
        if (!object) continue;
        object->held = true;
        object->RefreshActive();
        RunDestroyHooks(*object);
        Delete({&object, 1});
    }
    marked.clear();
}

void Scene::RunDestroyHooks(Object& object) {
    for (Component* component : object.FindAllInChildren<Component>(Inactive::Include)) {
        // The flag is cleared first, so OnDestroy runs once at most, and not at all for a
        // component that was not created.
        if (std::exchange(component->created, false)) component->OnDestroy();
    }
}

void Scene::Delete(std::span<Object* const> objects) {
    // Expire first, then unwind, then free: routines unwind while the objects' memory still
    // exists.
    for (Object* object : objects) object->ExpireBranch();
    Routine::UnwindOrphans();
    for (Object* object : objects) {
        std::erase(object->Siblings(), object);
        delete object;
    }
}

// Every hook runs before anything is freed, so that each may still use whatever it refers to.
void Scene::TearDown() {
    const auto leaving = [this] {
        std::vector<Object*> objects = roots;
        std::erase_if(objects, [](const Object* root) { return root->persistent; });
        return objects;
    };
    tearingDown = true;
    RefreshRoots();
    for (Object* root : leaving()) RunDestroyHooks(*root);
    loaded.End();
    // Asked anew, as the hooks may have added roots since. The copy matters because Delete takes
    // each object out of its sibling list.
    Delete(leaving());
    tearingDown = false;
}

void Scene::Clear() {
    next.reset();
    for (Object* root : roots) root->persistent = false;
    TearDown();
}
