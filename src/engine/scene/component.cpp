/*
 * Switches components between running and stopped, and keeps the registry that maps type names to
 * factories. `RefreshRunning` derives the state from `enabled`, `created` and the object's
 * activity, and calls a hook only when the result changes.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include "engine/scene/scene.h"

namespace {

PerRun<std::map<std::string, ComponentTypes::Factory, std::less<>>> factories;

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive()) return {};
    hasRoutines = true;
    return Routine::Start(activeScope, std::move(routine));
}

void Component::Create() {
    if (!std::exchange(created, true)) OnCreate();
}

void Component::RefreshRunning() {
    const bool now = enabled && created && object->IsActive();
    // `running` is set before the hook, so a hook that refreshes again without changing the state
    // does not recurse.
    if (std::exchange(running, now) == now) return;
    if (now) {
        Scene::Get().Enlist(*this);
        OnEnable();
    } else {
        // Handlers added through `Listen` are owned by this scope, which ends before OnDisable
        // runs.
        enabledScope.End();
        OnDisable();
    }
}

ComponentTypes::Factory ComponentTypes::Find(std::string_view type) {
    const auto found = factories->find(type);
    return found == factories->end() ? nullptr : found->second;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : *factories) names.push_back(name);
    return names;
}

void ComponentTypes::Register(std::string_view type, Factory make) {
    // If a name is registered twice, `emplace` keeps the first factory.
    factories->emplace(type, make);
}

std::string TypeNameOf(const Component& component) {
    // `__cxa_demangle` returns memory from malloc, hence `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}
