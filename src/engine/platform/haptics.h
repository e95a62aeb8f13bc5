#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/per_run.h"

enum class HapticPulse { Light, Medium, Heavy };

/// Short pulses on the first device that can rumble, if there is one.
class Haptics : public System<Haptics> {
public:
    explicit Haptics(bool useDevice);
    ~Haptics();

    static void Play(HapticPulse pulse);

    /// Whether or not there is a device.
    Event<HapticPulse> played;

private:
    struct Device;
    std::unique_ptr<Device> device;
};
