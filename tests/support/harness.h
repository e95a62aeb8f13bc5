#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/template.h"
#include "services/offline/offline_network.h"

/// By this quest every door is open.
inline constexpr int kOpenParkQuest = 16;

/// How the outside services treat a run.
struct ServiceSetup {
    /// Everything as a player meets it, from the consent form on.
    static ServiceSetup AsShipped() { return {.quiet = false}; }

    /// The consent form is already answered, and neither an app-open ad nor a timed offer comes.
    bool quiet = true;
    /// `NoFill` makes every ad fail to load.
    ServiceScript script;
};

/// The real engine and game on a driven clock, with saved values in a folder of its own.
/// It begins with an empty scene. What it cannot find, it throws about.
class Harness {
public:
    /// `services` hold from the first run on: a quiet one answers the consent form on disk.
    explicit Harness(RuntimeOptions options = {}, ServiceSetup services = {});
    virtual ~Harness();

    /// Quits as closing the window does, and starts a new run with the same saved values.
    void Restart();
    /// Goes through the loading scene into the park, without waiting for the bar.
    void Launch();
    /// Opens the loading scene as the program does, and leaves the frames to the caller: the park
    /// takes over once the bar is full, after whatever start-up puts over it has been answered.
    void OpenLoadingScene();
    static bool ParkHasOpened();
    void Relaunch();
    /// As Launch, in a fresh run, from the save of a player who has reached that quest and claimed
    /// every reward on the way. At 0, the tutorial has just let the first quest start.
    void LaunchAtQuest(int questIndex);
    /// At `kOpenParkQuest`, with every visitor gone and none coming.
    void LaunchIntoTheEmptyOpenPark();

    void Step(int frames = 1);
    /// In real time.
    void Run(double seconds);
    /// False if `seconds` of real time pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Adds an asset, or stands in for a shipped one that is not loaded yet.
    void WriteAsset(std::string_view path, std::string_view contents);
    /// An object written as a template is.
    Object& Spawn(std::string_view yaml);
    Object& Get(std::string_view path);
    /// The first in the scene, active or not.
    template <class T>
    T& Get() {
        return Found(Scene::FindFirst<T>(Inactive::Include), TypeName<T>());
    }
    template <class T>
    T& Get(std::string_view path) {
        return Found(Get(path).Find<T>(), TypeName<T>());
    }

    // A player's hands. Each posts real input, in pixels from the bottom left, and steps the
    // frames that it takes.
    void Touch(Vec2 point, int finger = 0);
    void MoveFinger(Vec2 point, int finger = 0);
    void Lift(int finger = 0);
    void Tap(Vec2 point, int finger = 0);
    /// Down, along in `frames` even steps, and up.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int finger = 0);
    /// Taps the middle of the widget on that component's object, whatever may be covering it.
    void Click(const Component& target, int finger = 0) { Tap(CenterOf(target), finger); }
    void SetKey(Key key, bool down);
    void TapKey(Key key);
    static Vec2 CenterOf(const Component& target);
    /// Whether a finger on its middle would get to it.
    static bool CanTouch(const Component& target);

    /// The ads manager and its neighbours, with their ads loaded, for a scene made by hand.
    void SpawnServices();
    /// Sits through the full-screen ad that is up, closes it, and lets the game hear of that.
    void WatchAd();
    /// Presses its close button at once, which forfeits a reward.
    void SkipAd();

    bool Logged(std::string_view fragment) const;
    /// The warnings and errors so far, but for those that normal play writes.
    const std::vector<std::string>& Faults() const { return faults; }
    /// Forgets the faults that contain `fragment`, and answers how many there were.
    int ClaimFaults(std::string_view fragment);

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    double frameSeconds = 1.0 / 60;
    // These count from the next Restart.
    RuntimeOptions options;
    ServiceSetup services;

private:
    template <class T>
    static T& Found(T* found, std::string_view name) {
        if (!found) throw std::runtime_error("not in the scene: " + std::string(name));
        return *found;
    }

    /// Up to the park's first frame.
    void LoadPark();
    void SetUpServices();
    void HoldOffersBack() const;
    void PostFinger(PointerEvent::Type type, Vec2 point, int finger);
    void Record(Log::Level level, std::string_view line);

    std::filesystem::path folder;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::map<int, Vec2> fingerPositions;
    /// Of the run under way, which `services` may no longer describe.
    bool appOpenNeverAnswers = true;
    int spawned = 0;
    std::unique_ptr<Runtime> runtime;
};
