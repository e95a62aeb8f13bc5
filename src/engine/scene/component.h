#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

class Collider;
struct Collision;
struct ParticleCollision;

/// One behaviour of an Object. Its life:
///
///   Describe      its authored fields are read; every reference in the same file is in place
///   OnCreate      once, when the object first becomes active, even if the component is disabled
///   OnEnable      each time it becomes enabled on an active object; so on every rental
///   OnFirstFrame  once, at the start of the next frame in which it is enabled
///   OnPhysicsStep, OnUpdate, OnAfterFrame   from then on, while it is enabled
///   OnDisable     once for each OnEnable
///   OnDestroy     once, if it was created
///
/// When a branch or a scene becomes active, all its OnCreate hooks run before any OnEnable. Within
/// each hook components go by `Order`, then by their place in the tree or the time of enabling.
class Component : public Tracked {
public:
    /// Lists the authored members. Every component also has the field `enabled`.
    virtual void Describe(Fields&) {}
    /// Lower runs earlier.
    virtual int Order() const { return 0; }

    Object& GetObject() const { return *object; }
    /// Its own flag; its functions stay callable while that is off.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    // Shorthand for the same calls on its object.
    Vec3 Position() const { return object->Position(); }
    Quat Rotation() const { return object->Rotation(); }
    Vec3 Forward() const { return object->Forward(); }
    bool HasTag(std::string_view tag) const { return object->HasTag(tag); }
    template <class T>
    T* Find() const {
        return object->Find<T>();
    }
    template <class T>
    T* FindInParents() const {
        return object->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return object->FindInChildren<T>(inactive);
    }

    /// An owner that ends at the next OnDisable.
    Owner WhileEnabled() const { return enabledScope; }
    /// An owner that ends when its object is next deactivated.
    Owner WhileActive() const { return activeScope; }
    /// An owner that ends when its object goes back to the pool.
    Owner WhileRented() const { return object->RentalLifetime(); }

    // Sent by the physics and the particles.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnParticleCollision(const ParticleCollision&) {}
    /// Its object, or one above it, has a new parent or a new place among its siblings.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}
    /// Sent by the Runtime to enabled components. Closing the game loses the focus first.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnForegroundChanged(bool /*foreground*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Subscribes until the next OnDisable; so call it from OnEnable.
    template <class Self, class Result, class... Parameters, class... Args>
    void Listen(Event<Args...>& event, Result (Self::*handler)(Parameters...)) {
        event.Subscribe(WhileEnabled(), static_cast<Self*>(this), handler);
    }
    /// Stops when the object is deactivated, and does not start while it is.
    RoutineHandle StartRoutine(Routine routine);
    /// Goes on through deactivation.
    RoutineHandle StartTask(Routine routine) { return Routine::Start(this, std::move(routine)); }
    /// A delayed call on game time, which goes on through deactivation.
    Tween After(float seconds, Tween::Callback call) {
        return Tween::Delay(this, seconds, std::move(call));
    }
    Tween AfterReal(float seconds, Tween::Callback call) {
        return After(seconds, std::move(call)).OnRealTime();
    }

private:
    friend class Builder;
    friend class Object;
    friend class Scene;
    friend struct Field;

    enum Phase : uint8_t { kPhysicsStep, kUpdate, kAfterFrame, kPhaseCount };

    // A component that does not override one of these is taken off that list at the first call.
    virtual void OnPhysicsStep() { hasHook[kPhysicsStep] = false; }
    virtual void OnUpdate() { hasHook[kUpdate] = false; }
    virtual void OnAfterFrame() { hasHook[kAfterFrame] = false; }

    void Create();
    void RefreshRunning();

    Object* object = nullptr;
    std::string_view key;  ///< As authored: "Type" or "Type#name".
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
    bool hasHook[kPhaseCount] = {true, true, true};
    bool listed[kPhaseCount] = {};
    Scope enabledScope;
    Scope activeScope;
};

/// A Ref that also reads as null once its object has gone back to the pool.
template <class T>
class Rental : public Ref<T> {
public:
    Rental() = default;
    Rental(std::nullptr_t) {}
    Rental(T* target) : Ref<T>(target, target ? ObjectOf(*target).RentalLifetime() : Lifetime{}) {}
    Rental(T& target) : Rental(&target) {}
    Rental(const Ref<T>& target) : Rental(target.Get()) {}

private:
    static const Object& ObjectOf(const T& target) {
        if constexpr (std::same_as<T, Object>) {
            return target;
        } else {
            return dynamic_cast<const Component&>(target).GetObject();
        }
    }
};

/// The component classes that files may name. Each folder registers its own in one function.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class... Types>
    static void Register() {
        (Register(TypeName<Types>(),
                  []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }),
         ...);
    }
    /// Null for an unknown name.
    static Factory Find(std::string_view type);
    static std::vector<std::string> Names();

private:
    static void Register(std::string_view type, Factory make);
};

/// The name of its class.
std::string TypeNameOf(const Component& component);

template <class T>
T& Object::Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class... Parameters, class... Args>
void Object::Send(void (Component::*hook)(Parameters...), Args&&... arguments) {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created) (components[i]->*hook)(arguments...);
    }
}
