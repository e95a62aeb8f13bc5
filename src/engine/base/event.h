#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

/// Calls its handlers at once, in order, over a snapshot: one added or removed during a call counts
/// from the next. A handler dies with its owner, so a static event starts every run empty.
template <class... Args>
class Event {
public:
    void Subscribe(Owner owner, std::function<void(Args...)> handler) {
        Edit().push_back({owner, {}, std::move(handler)});
    }

    /// `function` takes the event's arguments, or none.
    template <class T, class Function>
        requires std::is_member_function_pointer_v<Function>
    void Subscribe(T* listener, Function function) {
        Subscribe(listener, listener, function);
    }

    /// For an `owner` that ends no later than `listener`.
    template <class T, class Function>
    void Subscribe(Owner owner, T* listener, Function function) {
        auto call = [listener, function]([[maybe_unused]] Args... arguments) {
            if constexpr (std::is_invocable_v<Function, T*, Args...>) {
                (listener->*function)(arguments...);
            } else {
                (listener->*function)();
            }
        };
        Edit().push_back({owner, std::bit_cast<FunctionId>(function), call});
    }

    /// Removes the last handler with this owner and function.
    template <class Function>
    void Unsubscribe(Owner owner, Function function) {
        Handlers& list = Edit();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
            return handler.owner == owner && handler.id == std::bit_cast<FunctionId>(function);
        });
        if (last != list.rend()) list.erase(std::next(last).base());
    }

    void UnsubscribeAll(Owner owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner; });
    }

    void Clear() { handlers.reset(); }

    bool HasHandlers() const {
        return handlers &&
               std::any_of(handlers->begin(), handlers->end(),
                           [](const Handler& handler) { return handler.owner.IsAlive(); });
    }

    void operator()(Args... arguments) const {
        const std::shared_ptr<Handlers> snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) handler.call(arguments...);
        }
    }

private:
    using FunctionId = std::array<size_t, 2>;
    struct Handler {
        Lifetime owner;
        FunctionId id;
        std::function<void(Args...)> call;
    };
    using Handlers = std::vector<Handler>;

    /// The list without its dead, copied first if a call is walking it.
    Handlers& Edit() {
        if (handlers.use_count() != 1) {
            handlers = std::make_shared<Handlers>(handlers ? *handlers : Handlers{});
        }
        std::erase_if(*handlers, [](const Handler& handler) { return !handler.owner.IsAlive(); });
        return *handlers;
    }

    std::shared_ptr<Handlers> handlers;
};
