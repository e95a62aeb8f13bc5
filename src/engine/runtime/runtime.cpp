/*
 * Runs one frame of the engine in a fixed order: clocks and input, outside services and UI events,
 * the simulation unless suspended, then layouts, sound and the end of the scene's frame.
 */
#include "engine/runtime/runtime.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"

Runtime::Runtime(RuntimeOptions runOptions) : options(std::move(runOptions)) {
    Random::Seed(options.seed);
}

Runtime::~Runtime() {
    // Before the scene is cleared, while there are still components to hear of it.
    SetFocused(false);
    scene.Clear();
}

void Runtime::Frame(double seconds) {
    time.BeginFrame(seconds);
    input.BeginFrame();
    // Read before the events go out, so that suspending or resuming the clocks in a handler counts
    // from the next frame.
    const bool suspended = Time::IsSuspended();
    frameBegan(static_cast<float>(seconds));
    ui.Router().Dispatch();
    if (!suspended) Simulate();

    ui.RefreshLayouts();
    audio.Update(Camera::Main() ? &Camera::Main()->GetObject() : nullptr);
    scene.EndFrame();
}

void Runtime::Simulate() {
    scene.RunFirstFrames();
    // May run several times or not at all in a frame; Interpolate then covers the fraction left
    // over.
    while (time.TakePhysicsStep()) {
        scene.RunPhysicsStep();
        physics.Step(Time::PhysicsStep());
        Routine::ResumeAfterPhysicsStep();
    }
    physics.Interpolate(Time::PhysicsStepFraction());

    scene.RunUpdate();
    Routine::ResumeAfterUpdate();
    Tween::UpdateAll();

    navigation.Update();
    animation.PoseBones();

    scene.RunAfterFrame();
    animation.TurnHeads();
}

void Runtime::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused) return;
    if (!isFocused) Input::ReleaseAll();
    scene.Broadcast(&Component::OnFocusChanged, isFocused);
}

void Runtime::SetForeground(bool isForeground) {
    if (std::exchange(foreground, isForeground) == isForeground) return;
    scene.Broadcast(&Component::OnForegroundChanged, isForeground);
}
