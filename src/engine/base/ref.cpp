#include "engine/base/ref.h"

namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
    uint32_t lastGeneration = 0;
};

/// Never destroyed: static events and scopes may look at it until the very end of the program.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

void Scope::Begin() const {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        Lifetime::generations = slots.generations.data();
    }
    current.index = slots.free.back();
    slots.free.pop_back();
    current.generation = slots.generations[current.index] = ++slots.lastGeneration;
}

void Scope::End() {
    if (current.generation == 0) return;
    Lifetime::generations[current.index] = 0;
    AllSlots().free.push_back(current.index);
    current = {};
}
