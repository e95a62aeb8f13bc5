#pragma once

#include "engine/scene/component.h"

/// Those components of an authored list that implement `Interface`, in the list's order.
template <class Interface>
class Receivers {
public:
    void Add(std::span<const Ref<Component>> candidates) {
        for (Component* candidate : candidates) {
            if (auto* receiver = dynamic_cast<Interface*>(candidate)) all.emplace_back(receiver);
        }
    }

    template <class... Parameters, class... Args>
    void Tell(void (Interface::*message)(Parameters...), const Args&... arguments) const {
        for (Interface* receiver : all) {
            if (receiver) (receiver->*message)(arguments...);
        }
    }

private:
    std::vector<Ref<Interface>> all;
};
