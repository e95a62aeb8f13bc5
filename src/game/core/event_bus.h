/*
 * Connects publishers and listeners that know only a record type in common. Each type has its own
 * Event, made when first asked for and kept in a map under its typeid. Subscribe, Unsubscribe,
 * Publish and HasSubscribers all reach it through EventOf, and the free functions forward to the
 * one bus.
 */
#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>

#include "game/core/singleton.h"

/// Publishes small records to whoever listens for their type.
class EventBus final : public Singleton<EventBus> {
public:
    template <class T, class Listener>
    void Subscribe(Listener* listener, void (Listener::*handler)(T)) {
        EventOf<T>().Subscribe(listener, handler);
    }
    template <class T, class Listener>
    void Unsubscribe(Listener* listener, void (Listener::*handler)(T)) {
        EventOf<T>().Unsubscribe(listener, handler);
    }
    template <class T>
    void Publish(T event) {
        EventOf<T>()(event);
    }
    template <class T>
    bool HasSubscribers() {
        return EventOf<T>().HasHandlers();
    }
    template <class T>
    void Clear() {
        // Drops the event with its handlers; a later Subscribe for this type starts from an empty
        // one.
        _events.erase(typeid(T));
    }
    void Clear() { _events.clear(); }

private:
    template <class T>
    Event<T>& EventOf() {
        // try_emplace keeps an event that is already there, and the typeid key ensures that the
        // cast meets the type it was stored with.
        return std::any_cast<Event<T>&>(_events.try_emplace(typeid(T), Event<T>()).first->second);
    }

    std::unordered_map<std::type_index, std::any> _events;
};

/// The same operations on the scene's bus, for the component that calls them.
namespace EventBusExtensions {

template <class T, class Listener>
void Subscribe(Listener* listener, void (Listener::*handler)(T)) {
    EventBus::Ins().Subscribe(listener, handler);
}
template <class T, class Listener>
void Unsubscribe(Listener* listener, void (Listener::*handler)(T)) {
    EventBus::Ins().Unsubscribe(listener, handler);
}
template <class T>
void Publish(const Component*, T event) {
    EventBus::Ins().Publish(event);
}

}  // namespace EventBusExtensions
