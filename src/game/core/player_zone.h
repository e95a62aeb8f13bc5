#pragma once

#include "engine/base/event.h"
#include "engine/base/per_run.h"

/// Never saved: every run starts inside the cage.
class PlayerZoneState {
public:
    static bool IsInsideCage() { return !*outside; }
    static void SetInsideCage(bool value) { *outside = !value; }

private:
    static inline PerRun<bool> outside;
};

/// Raised after `PlayerZoneState` has changed.
struct PlayerZoneEvents {
    static inline Event<> OnPlayerEnterCage;
    static inline Event<> OnPlayerExitCage;
};
