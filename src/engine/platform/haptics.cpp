/*
 * Announces each pulse through `played`, then rumbles the device if one could be opened.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

struct Haptics::Device {
    Device() {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        if (haptic) SDL_HapticRumbleInit(haptic);
    }
    ~Device() {
        if (haptic) SDL_HapticClose(haptic);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    SDL_Haptic* haptic = nullptr;
};

Haptics::Haptics(bool useDevice) : device(useDevice ? std::make_unique<Device>() : nullptr) {}

Haptics::~Haptics() = default;

void Haptics::Play(HapticPulse pulse) {
    Haptics& haptics = Get();
    haptics.played(pulse);
    if (!haptics.device || !haptics.device->haptic) return;
    // Light plays at a third of full strength for 30 ms, and Heavy, 2 + 1 = 3, at full strength
    // for 90 ms.
    const int step = static_cast<int>(pulse) + 1;
    SDL_HapticRumblePlay(haptics.device->haptic, step / 3.0f, step * 30);
}
