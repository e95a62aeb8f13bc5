#pragma once

#include <functional>

#include "engine/base/ref.h"

/// Where the answer to one request goes. Nothing is called if it is empty or its owner is gone.
template <class... Args>
class Reply {
public:
    Reply() = default;
    Reply(Owner owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}

    void operator()(Args... arguments) const {
        if (call && owner.IsAlive()) call(arguments...);
    }

private:
    Lifetime owner;
    std::function<void(Args...)> call;
};
