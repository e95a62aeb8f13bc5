/*
 * Reads the command line into the window and runtime options, then opens the window, loads the
 * first scene and runs frames until the loop returns. An exception on the way is printed and
 * becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/runtime.h"
#include "game/game.h"

namespace {

void Play(const WindowOptions& windowOptions, const RuntimeOptions& options) {
    // Built first and so destroyed last: the runtime is torn down while the window still exists.
    Window window(windowOptions);
    Runtime runtime(options);
    window.UpdateDisplay();
    RegisterGame();
    Scene::Load(kFirstScene);
    RunFrames(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kLargestSide = 8192;
    WindowOptions window{.title = "Quilo"};
    RuntimeOptions options{.dataFolder = Files::DefaultDataFolder(),
                           .seed = std::random_device()(),
                           .audio = AudioOutput::Device,
                           .useHaptics = true};
    // Starts from the default size, which stands if the option is not given. "1280x720" is split
    // at the "x", and each side is checked against the range.
    std::pair size{window.size.x, window.size.y};

    CLI::App app("Quilo: an otter loose in the park.");
    app.add_option("--window", size, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide))
        ->option_text("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataFolder, "Where to keep the saved game")
        ->option_text("DIR");
    app.add_flag("--capture", options.capture, "Add the capture panel and the quest jump");
    // Returns from `main` by itself after `--help` or a bad argument.
    CLI11_PARSE(app, argc, argv);
    window.size = {size.first, size.second};

    try {
        Play(window, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
