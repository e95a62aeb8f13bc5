#include "engine/runtime/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

void RunFrames(Runtime& runtime, Window& window) {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    const Scope running;
    bool shown = true;
    window.focusChanged.Subscribe(running, [&](bool focused) { runtime.SetFocused(focused); });
    window.foregroundChanged.Subscribe(running, [&](bool foreground) {
        shown = foreground;
        runtime.SetForeground(foreground);
    });

    Steady::time_point last = Steady::now();
    Steady::time_point due = last;
    while (window.PumpEvents()) {
        const Steady::time_point now = Steady::now();
        runtime.Frame(Seconds(now - std::exchange(last, now)).count());
        // What a scene that has only just come in would show is its objects as they were made:
        // the last picture stays up one frame longer instead.
        if (shown && !Scene::IsJustActivated()) {
            Graphics::Draw();
            window.Present();
        }
        // A late frame is not made up for.
        const Seconds period(1.0 / runtime.TargetFrameRate());
        due = std::max(due + std::chrono::round<Steady::duration>(period), Steady::now());
        std::this_thread::sleep_until(due);
    }
}
