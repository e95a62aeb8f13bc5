#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/platform/saved_values.h"
#include "engine/render/graphics.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

struct RuntimeOptions {
    std::filesystem::path dataFolder;  ///< Where saved values live.
    uint64_t seed = 1;
    AudioOutput audio = AudioOutput::None;
    bool useHaptics = false;
    bool capture = false;  ///< Asks the game for its tools for filming.
};

/// One run of the engine: owns its systems, and runs them one frame at a time. Only one exists at
/// once, and each starts from nothing.
class Runtime : public System<Runtime> {
public:
    explicit Runtime(RuntimeOptions options);
    /// Takes the focus away, then runs every disable hook.
    ~Runtime();

    /// Moves the clocks on by `seconds` of real time and runs one frame.
    void Frame(double seconds);

    const RuntimeOptions& Options() const { return options; }
    /// Frames a second that a window should be paced to.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }
    void SetFocused(bool isFocused);
    /// Restored or minimised; apart from the focus.
    void SetForeground(bool isForeground);

    /// First in every frame, also while the clocks are suspended: where outside services answer.
    /// Carries the seconds that really passed.
    Event<float> frameBegan;

private:
    /// Declared first, so that what lasts for a run outlives every system.
    struct Run {
        ~Run() { EndRun(); }
    } run;

    /// Left out while the clocks are suspended, so that the game hears no input meant for an ad.
    void Simulate();

    RuntimeOptions options;
    int targetFrameRate = 60;
    bool focused = true;
    bool foreground = true;

    Time time;
    Storage storage{options.dataFolder};
    Haptics haptics{options.useHaptics};
    Audio audio{options.audio};
    Display display;
    Input input;
    Physics physics;
    Graphics graphics;
    UI ui;
    Navigation navigation;
    Animation animation;
    Scene scene;
};
