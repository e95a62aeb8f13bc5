#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

/// Tells whether a Scope is still open. Empty ones never are.
class Lifetime {
public:
    bool IsAlive() const { return generation != 0 && generations[index] == generation; }

    /// Orders by age, so that a map of handles is walked alike in every run.
    auto operator<=>(const Lifetime&) const = default;
    size_t Hash() const { return generation; }

private:
    friend class Scope;

    /// The generation that holds each slot now. No generation is ever used twice.
    static inline uint32_t* generations = nullptr;

    uint32_t generation = 0;
    uint32_t index = 0;
};

/// A stretch of time that handlers, delayed calls, tweens and routines can be tied to: the life of
/// an object, one rental, one entry of a state.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { End(); }

    /// The stretch that is running, begun now if none is.
    Lifetime Current() const {
        if (current.generation == 0) Begin();
        return current;
    }
    /// Ends all that is tied to the scope so far; what is tied to it later belongs to a new
    /// stretch.
    void End();

private:
    void Begin() const;

    mutable Lifetime current;
};

/// Base of everything that a Ref can point at.
class Tracked {
public:
    virtual ~Tracked() = default;
    Lifetime GetLifetime() const { return life.Current(); }

protected:
    /// Empties every Ref to it, ahead of its destructor.
    void Expire() { life.End(); }

private:
    Scope life;
};

/// A pointer that reads as null once its target is destroyed. `T` may be an interface of a Tracked
/// object. Store these; raw pointers and references live for one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    Lifetime GetLifetime() const { return lifetime; }

protected:
    Ref(T* target, Lifetime lifetime) : target(target), lifetime(lifetime) {}

private:
    static Lifetime LifetimeOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return static_cast<const Tracked&>(target).GetLifetime();
        } else {
            return dynamic_cast<const Tracked&>(target).GetLifetime();
        }
    }

    T* target = nullptr;
    Lifetime lifetime;
};

/// Lets the range algorithms look for a pointer among Refs.
template <class T, class U>
struct std::common_type<Ref<T>, U*> : std::common_type<T*, U*> {};
template <class T, class U>
struct std::common_type<U*, Ref<T>> : std::common_type<T*, U*> {};

/// As keys, Refs keep their identity and their order after their targets are gone.
template <class T>
struct std::less<Ref<T>> {
    bool operator()(const Ref<T>& a, const Ref<T>& b) const {
        return a.GetLifetime() < b.GetLifetime();
    }
};
template <class T>
struct std::equal_to<Ref<T>> {
    bool operator()(const Ref<T>& a, const Ref<T>& b) const {
        return a.GetLifetime() == b.GetLifetime();
    }
};
template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return ref.GetLifetime().Hash(); }
};

/// What a handler, delayed call, tween or routine dies with: pass `this`, a Ref, a Rental or a
/// Scope.
class Owner : public Lifetime {
public:
    Owner(Lifetime lifetime) : Lifetime(lifetime) {}
    Owner(const Tracked* owner) : Lifetime(owner ? owner->GetLifetime() : Lifetime{}) {}
    Owner(const Tracked& owner) : Lifetime(owner.GetLifetime()) {}
    Owner(const Scope& scope) : Lifetime(scope.Current()) {}
    template <class T>
    Owner(const Ref<T>& owner) : Lifetime(owner.GetLifetime()) {}
};
