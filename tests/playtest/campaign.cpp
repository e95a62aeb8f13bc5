#include <chrono>

#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "game/quests/quest_manager.h"
#include "playtest/campaign_bot.h"
#include "services/advertising.h"
#include "services/offline/offline_ads.h"

namespace {

constexpr std::string_view kAppOpenNotReady = "App open ad is not ready yet.";

/// Of game time, for one quest, before the bot is taken to be stuck.
constexpr double kQuestPatience = 600;

/// The step whose completion decides the quest: its last, but for a report to a giver after it.
const QuestStepSO* DecidingStep(const QuestSO& quest) {
    const QuestStepSO* deciding = nullptr;
    for (const QuestStepSO* step = quest.initialStep; step; step = step->nextStep) {
        const bool reports =
            step->isFinalStep || (step != quest.initialStep.Get() &&
                                  step->conditionType2.Has(QuestConditionType2::StartQuest));
        if (!reports) deciding = step;
    }
    return deciding;
}

/// The campaign's game time, across relaunches.
class Clock {
public:
    double Now() const { return before + Time::Now(); }
    void Relaunching() { before += Time::Now(); }

private:
    double before = 0;
};

class Campaign {
public:
    explicit Campaign(const CampaignOptions& options)
        : options(options),
          game({.seed = options.seed}, Services(options)),
          bot(game, !options.noAds) {
        if (!options.shots.empty()) bot.AfterEachFrame([this] { WatchForDecidingMoment(); });
        Display::SetSize({1280, 720});
        if (options.from == 0) {
            game.OpenLoadingScene();
            ComeIntoThePark();
        } else {
            // That player answered the consent form and sat through the first loading bar.
            Storage::Preferences().Set(IConsent::kPreferenceKey, std::string(kConsentGiven));
            Storage::Preferences().Set("isFirstOpen", 1);
            game.LaunchAtQuest(options.from);
        }
    }

    int Run() {
        const auto began = std::chrono::steady_clock::now();
        const int last =
            std::min<int>(options.to, std::ssize(QuestManager::Ins().QuestSequence()) - 2);
        int completed = 0;
        for (int index = options.from; index <= last; ++index) {
            if (!PlayQuest(index)) break;
            ++completed;
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;

        if (completed < last - options.from + 1) report.Fail("the bot did not finish the range");
        if (!missedShots.empty()) report.Fail("a quest's deciding moment went without a picture");
        CheckStartUps();
        report.Add("completed", completed);
        report.Add("of", last - options.from + 1);
        report.Add("consentForms", bot.ConsentForms());
        report.Add("appOpenAds", bot.AppOpenAds());
        report.Add("gameSeconds", clock.Now());
        report.Add("wallSeconds", wall.count());
        report.Add("hash", WorldHash());
        return report.Finish(game);
    }

private:
    /// The consent form, the app-open ad and the timed offer, as a player meets them.
    static ServiceSetup Services(const CampaignOptions& options) {
        ServiceSetup setup = ServiceSetup::AsShipped();
        if (options.noAds) setup.script = NoFill;
        return setup;
    }

    /// Through the loading bar, and whatever start-up puts over it, as a player waits.
    void ComeIntoThePark() {
        constexpr int kPatience = 60 * 60;
        for (int frame = 0; !Harness::ParkHasOpened(); ++frame) {
            if (frame == kPatience) throw std::runtime_error("the loading bar never gave way");
            bot.Play();
        }
    }

    /// A first launch asks for consent once; every later one opens with an app-open ad.
    void CheckStartUps() {
        const int forms = options.from == 0 ? 1 : 0;
        if (bot.ConsentForms() != forms) {
            report.Fail(fmt::format("the consent form was answered {} times, not {}",
                                    bot.ConsentForms(), forms));
        }
        if (!options.noAds && bot.AppOpenAds() != relaunches) {
            report.Fail(fmt::format("{} launches after the first opened with {} app-open ads",
                                    relaunches, bot.AppOpenAds()));
        }
        // Where no ad ever fills, each of those launches asks for one in vain, and says so.
        const int inVain = options.noAds ? game.ClaimFaults(kAppOpenNotReady) : 0;
        if (options.noAds && inVain != relaunches) {
            report.Fail(fmt::format("{} launches after the first asked {} times for an app-open ad",
                                    relaunches, inVain));
        }
    }

    bool PlayQuest(int index) {
        const QuestManager& quests = QuestManager::Ins();
        const double start = clock.Now();
        bool relaunched = !options.relaunch;
        std::string doing, last;
        fmt::print("quest {} ({})\n", index, quests.QuestSequence()[index]->questId);
        watched = {.index = index, .step = DecidingStep(*quests.QuestSequence()[index])};
        while (QuestManager::Ins().GetCurrentQuestIndex() <= index) {
            if (clock.Now() - start > kQuestPatience) {
                fmt::print("quest {}: stuck after {:.1f} s: {}\n", index, clock.Now() - start,
                           doing);
                TakeShot(fmt::format("stuck_{:02}", index));
                return false;
            }
            if (!relaunched && HasBegun(index)) {
                fmt::print("  {:7.1f} s: relaunches\n", Time::Now());
                clock.Relaunching();
                game.Restart();
                bot.Forget();
                game.OpenLoadingScene();
                ComeIntoThePark();
                ++relaunches;
                // The new run has loaded the quests afresh.
                watched.step = DecidingStep(*QuestManager::Ins().QuestSequence()[index]);
                watched.instance = nullptr;
                relaunched = true;
                continue;
            }
            doing = bot.Play();
            if (doing != last) fmt::print("  {:7.1f} s: {}\n", Time::Now(), doing);
            last = doing;
        }
        fmt::print("quest {}: completed in {:.1f} s\n", index, clock.Now() - start);
        if (!options.shots.empty() && !watched.shot) {
            fmt::print("quest {}: its deciding step was never seen to complete\n", index);
            missedShots.push_back(index);
        }
        return true;
    }

    /// After each frame: a picture of the frame in which the quest's deciding step completed.
    void WatchForDecidingMoment() {
        if (!Harness::ParkHasOpened()) return;
        const QuestManager& quests = QuestManager::Ins();
        const QuestInstance* running = quests.CurrentQuest();
        if (watched.shot || !watched.step || !running ||
            quests.GetCurrentQuestIndex() != watched.index)
            return;
        // It completes by moving on to the next step, or by ending the quest where it stands.
        const bool completed =
            running == watched.instance &&
            (running->IsCompleted() || running->currentStep.Get() == watched.step->nextStep.Get());
        if (completed) {
            fmt::print("  {:7.1f} s: the deciding step completes\n", Time::Now());
            TakeShot(fmt::format("quest_{:02}", watched.index));
            watched.shot = true;
            return;
        }
        const bool atIt = !running->IsCompleted() && running->currentStep.Get() == watched.step;
        watched.instance = atIt ? running : nullptr;
    }

    /// Past its first step, and not yet done.
    static bool HasBegun(int index) {
        const QuestManager& quests = QuestManager::Ins();
        const QuestInstance* running = quests.CurrentQuest();
        return running && quests.GetCurrentQuestIndex() == index && !running->IsCompleted() &&
               !running->stepHistory.empty();
    }

    void TakeShot(const std::string& name) const {
        if (options.shots.empty()) return;
        std::filesystem::create_directories(options.shots);
        Graphics::Screenshot()->SavePng(options.shots / (name + ".png"));
    }

    /// The quest being played, and whether it stands at its deciding step.
    struct Watched {
        int index = -1;
        const QuestStepSO* step = nullptr;
        /// The playing of the quest that stood at that step after the last frame, if one did.
        const QuestInstance* instance = nullptr;
        bool shot = false;
    };

    CampaignOptions options;
    Harness game;
    Bot bot;
    Clock clock;
    Watched watched;
    std::vector<int> missedShots;
    Report report;
    int relaunches = 0;
};

}  // namespace

int RunCampaign(const CampaignOptions& options) {
    return Campaign(options).Run();
}
