#pragma once

#include "engine/scene/component.h"

/// Handed to `ListActions`, which names each function that a widget's event may call.
class Actions {
public:
    Actions(std::string_view wanted, std::optional<Field> argument)
        : wanted(wanted), argument(std::move(argument)) {}

    template <class T, class... Parameter>
        requires(sizeof...(Parameter) <= 1)
    void Add(std::string_view name, T* target, void (T::*function)(Parameter...)) {
        if (name != wanted || argument.has_value() != (sizeof...(Parameter) == 1)) return;
        found = std::bind_front(function, target, Argument<std::decay_t<Parameter>>()...);
    }

    /// Empty unless a function of the wanted name takes what was given.
    const std::function<void()>& Found() const { return found; }

private:
    template <class T>
    T Argument() const {
        T value{};
        Read(*argument, value);
        return value;
    }

    std::string_view wanted;
    std::optional<Field> argument;
    std::function<void()> found;
};

/// A component whose functions files may bind to a widget's event.
class IHasActions {
public:
    virtual ~IHasActions() = default;
    virtual void ListActions(Actions& actions) = 0;
};

/// Subscribes one call, or a list of them, written `{ on: ../Panel, call: Open, with: 3 }`. `on` is
/// the event's own object unless given, and every object answers to `SetActive`.
void Read(const Field& field, Event<>& event);
