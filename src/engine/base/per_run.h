#pragma once

#include <functional>
#include <memory>

/// Has `reset` called when the run ends; the latest is called first.
void AtEndOfRun(std::function<void()> reset);
/// Called by the Runtime as it goes.
void EndRun();

/// A static variable that lasts for one run: made on first use, and gone when the Runtime goes.
template <class T>
class PerRun {
public:
    T& operator*() {
        if (!value) {
            value = new T();
            AtEndOfRun([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    T* value = nullptr;
};

/// Base of what the Runtime owns exactly one of, so that components reach it as `T::Get()`.
template <class T>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static T& Get() { return static_cast<T&>(*current); }
    static bool Exists() { return current != nullptr; }

protected:
    System() { current = this; }
    ~System() { current = nullptr; }

private:
    static inline System* current = nullptr;
};
