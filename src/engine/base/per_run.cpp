/*
 * Keeps cleanups on a stack and takes each off before running it, so a reset may register another.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void AtEndOfRun(std::function<void()> reset) {
    resets.push_back(std::move(reset));
}

void EndRun() {
    while (!resets.empty()) {
        const std::function<void()> reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}
