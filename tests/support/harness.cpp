/*
 * Runs the real game for tests, one frame at a time, with a temporary folder and scripted outside
 * services. Restart builds the Runtime, and Step alone drives it; waiting and input both go
 * through Step. Each log line passes through Record, which keeps it, and counts it as a fault if
 * it is a warning or error that normal play does not write. The launches differ in the saves that
 * they prepare before the scenes load.
 */
#include "support/harness.h"

#include <fstream>

#include "engine/platform/files.h"
#include "game/core/data_manager.h"
#include "game/core/tutorial_flags.h"
#include "game/game.h"
#include "game/monetization/manager_ads.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/quest_manager.h"
#include "services/offline/house_ad_screen.h"
#include "services/offline/offline_ads.h"

namespace fs = std::filesystem;

#if __has_feature(address_sanitizer)
// A graphics driver that is unloaded takes its globals along, and what they held looks leaked.
extern "C" int dlclose(void*) {
    // Zero tells the caller that it worked, though the library stays loaded.
    return 0;
}
#endif

namespace {

/// The starts of the warnings and errors that the game writes in normal play.
const std::vector<std::string_view> kRoutineComplaints = {
    "CMP: START :isCMPConsent: ",
    "CMPString: ",
    "Banner view failed to load an ad with error : no fill",
    "app open ad failed to load an ad with error : no fill",
};
/// Routine only where the app-open ad never answers, so that the loading screen asks in vain.
constexpr std::string_view kAppOpenNotReady = "App open ad is not ready yet.";

fs::path MakeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quilo-XXXXXX";
    // `mkdtemp` replaces the six X in place, so the name has to be a string it can write to, and
    // is the folder's path afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    return name;
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

}  // namespace

Harness::Harness(RuntimeOptions runOptions, ServiceSetup setup)
    : options(std::move(runOptions)), services(std::move(setup)), folder(MakeTemporaryFolder()) {
    // A folder that the caller names outlives the harness; this one is deleted with it.
    if (options.dataFolder.empty()) options.dataFolder = folder / "saves";
    // Set before the first start, so that what the start logs is recorded too.
    Log::SetSink(std::bind_front(&Harness::Record, this));
    Restart();
}

Harness::~Harness() {
    // The run ends first, while its files still exist and its last lines still reach Record.
    runtime.reset();
    Log::SetSink(nullptr);
    fs::remove_all(folder);
}

void Harness::Restart() {
    // Ends the old run before the new one is made. The assignment below would otherwise build the
    // second Runtime while the first still lived.
    runtime.reset();
    Files::MountAssets(folder / "assets");
    runtime = std::make_unique<Runtime>(options);
    RegisterGame();
    SetUpServices();
}

void Harness::SetUpServices() {
    appOpenNeverAnswers = services.quiet;
    // The script holds a copy of the setup, so a change to `services` waits for the next Restart.
    // In a quiet run the two intruding requests go unanswered, whatever the setup's own script
    // would say.
    OfflineNetwork::SetScript([setup = services](Request request, std::string_view unit) {
        const bool intrudes = request == Request::LoadAppOpen || request == Request::FetchRemote;
        if (setup.quiet && intrudes) return Outcome::NeverAnswers;
        return setup.script ? setup.script(request, unit) : Outcome::Succeeds;
    });
    if (services.quiet) {
        Storage::Preferences().Set(IConsent::kPreferenceKey, std::string(kConsentGiven));
    }
}

void Harness::HoldOffersBack() const {
    // Needs the ads manager to exist, so it is called only after the scene or template that brings
    // it.
    if (services.quiet) ManagerAds::ins()->timeShowAds = std::numeric_limits<int>::max();
}

void Harness::SpawnServices() {
    Spawn("extends: services/services");
    HoldOffersBack();
    Step(3);
}

void Harness::WatchAd() {
    // Throws if no ad is up. The wait has no time limit: it ends only when the ad has run its
    // course.
    const HouseAdScreen& ad = Found(HouseAdScreen::Showing(), "a full-screen ad");
    while (!ad.HasRunItsCourse()) Step();
    SkipAd();
}

void Harness::SkipAd() {
    Click(Found(HouseAdScreen::Showing(), "a full-screen ad").CloseButton());
    Step();
}

void Harness::LoadPark() {
    Scene::Load(kFirstScene);
    // Comes before the loading scene's only frame, so that the offers are already held back in it.
    HoldOffersBack();
    Step();
    Scene::Load(kGameScene);
}

void Harness::OpenLoadingScene() {
    Scene::Load(kFirstScene);
    HoldOffersBack();
}

bool Harness::ParkHasOpened() {
    return Scene::Name() == kGameScene;
}

void Harness::Launch() {
    LoadPark();
    Step();
}

void Harness::LaunchAtQuest(int questIndex) {
    constexpr int kFirstQuestWithoutHints = 3;
    // A park that is open keeps its own quest, and saves it as it closes: a second launch in one
    // test went on with the first one's quest.
    if (ParkHasOpened()) Restart();
    // Has to be saved before the park loads. The second tutorial counts as done from quest 3 on:
    // at 2 its flag is still false.
    Storage::Saves().SetTogether(
        {{DataManager::DATA_VERSION, DataManager::CURRENT_DATA_VERSION},
         {DataManager::CURRENT_QUEST_INDEX, questIndex},
         {TutorialFlags::KEY_QUEST1_DONE, true},
         {TutorialFlags::KEY_QUEST2_DONE, questIndex >= kFirstQuestWithoutHints}});
    LoadPark();

    // The park names the quests, and reads the claims only in its first frame.
    DataManager::QuestIds claimed;
    const std::span<const Asset<QuestSO>> quests = Get<QuestManager>().QuestSequence();
    // Claims the quests before the index: at 2, those at 0 and 1. An index past the end claims the
    // whole sequence.
    for (int i = 0; i < questIndex && i < std::ssize(quests); ++i)
        claimed.insert(quests[i]->questId);
    DataManager::Ins().SaveClaimedQuests(claimed);
    Step();
}

void Harness::LaunchIntoTheEmptyOpenPark() {
    LaunchAtQuest(kOpenParkQuest);
    // Stops the spawning first, so that nobody takes the place of those sent away.
    VisitorSpawner::Ins().SetAutoSpawn(false);
    VisitorSpawner::Ins().DespawnAll();
}

void Harness::Relaunch() {
    Restart();
    Launch();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(frameSeconds);
}

void Harness::Run(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.3 seconds are 18 frames, and less than half a
    // frame is none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Harness::RunUntil(const std::function<bool()>& done, double seconds) {
    // Asks before the first frame, so a condition that already holds costs no time, and once more
    // after the last.
    for (double waited = 0; !done(); waited += frameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Harness::WriteAsset(std::string_view path, std::string_view contents) {
    const fs::path file = folder / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

Object& Harness::Spawn(std::string_view yaml) {
    // Each object gets a new template name, since a file written over an asset that is already
    // loaded would not be read.
    const std::string name = fmt::format("spawned_{}", ++spawned);
    WriteAsset(fmt::format("templates/{}.yaml", name), yaml);
    return Assets::Load<Template>(name)->Instantiate();
}

Object& Harness::Get(std::string_view path) {
    return Found(Scene::FindObject(path), path);
}

void Harness::PostFinger(PointerEvent::Type type, Vec2 point, int finger) {
    // Remembered for Lift, which raises the finger where it last was.
    fingerPositions[finger] = point;
    Input::Post({type, finger, point});
    // Gives each event a frame of its own, so the game sees a tap as down in one and up in the
    // next.
    Step();
}

void Harness::Touch(Vec2 point, int finger) {
    PostFinger(PointerEvent::Type::Down, point, finger);
}

void Harness::MoveFinger(Vec2 point, int finger) {
    PostFinger(PointerEvent::Type::Move, point, finger);
}

void Harness::Lift(int finger) {
    PostFinger(PointerEvent::Type::Up, fingerPositions[finger], finger);
}

void Harness::Tap(Vec2 point, int finger) {
    Touch(point, finger);
    Lift(finger);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames, int finger) {
    Touch(from, finger);
    // Starts at 1 to end exactly on `to`: from 0 to 100 in 10 frames, it moves to 10, 20 and so on
    // up to 100. With the touch and the lift, that takes 12 frames.
    for (int i = 1; i <= frames; ++i) {
        MoveFinger(Lerp(from, to, static_cast<float>(i) / frames), finger);
    }
    Lift(finger);
}

void Harness::SetKey(Key key, bool down) {
    Input::PostKey(key, down);
    Step();
}

void Harness::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

Vec2 Harness::CenterOf(const Component& target) {
    // A widget that has changed since the last frame would otherwise give its old place.
    UI::Get().RefreshLayouts();
    const Widget& widget = Found(target.Find<Widget>(), "a widget on " + target.GetObject().Path());
    return widget.LocalToScreen(widget.LocalRect().Center());
}

bool Harness::CanTouch(const Component& target) {
    const Widget* touched = UI::Get().Router().WidgetAt(CenterOf(target));
    // A hit on something inside the target counts as well, such as a label on a button.
    return touched && touched->GetObject().IsUnder(target.GetObject());
}

bool Harness::Logged(std::string_view fragment) const {
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return Contains(line, fragment); });
}

int Harness::ClaimFaults(std::string_view fragment) {
    // Only the faults are erased; Logged still finds the claimed lines.
    return static_cast<int>(
        std::erase_if(faults, [&](const std::string& line) { return Contains(line, fragment); }));
}

void Harness::Record(Log::Level level, std::string_view line) {
    lines.emplace_back(line);
    const auto starts = [line](std::string_view start) { return line.starts_with(start); };
    const bool routine = std::ranges::any_of(kRoutineComplaints, starts) ||
                         (appOpenNeverAnswers && starts(kAppOpenNotReady));
    // Routine complaints are left out here but stay in `lines`.
    if (level != Log::Level::Info && !routine) faults.emplace_back(line);
}

/// Read by LeakSanitizer. Mesa's drivers keep a little memory until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}
