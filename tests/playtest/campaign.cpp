#include <chrono>

#include "engine/platform/display.h"
#include "engine/render/graphics.h"
#include "game/quests/quest_manager.h"
#include "playtest/campaign_bot.h"

namespace {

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
        : options(options), game({.seed = options.seed}), bot(game, !options.noAds) {
        if (!options.shots.empty()) bot.AfterEachFrame([this] { WatchForDecidingMoment(); });
        // The consent form, the app-open ad and the timed offer, as a player meets them.
        game.services = ServiceSetup::AsShipped();
        if (options.noAds) game.services.script = NoFill;
        game.Restart();
        Display::SetSize({1280, 720});
        if (options.from == 0) {
            game.Launch();
        } else {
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

        Report report;
        if (completed < last - options.from + 1) report.Fail("the bot did not finish the range");
        if (!missedShots.empty()) report.Fail("a quest's deciding moment went without a picture");
        report.Add("completed", completed);
        report.Add("of", last - options.from + 1);
        report.Add("gameSeconds", clock.Now());
        report.Add("wallSeconds", wall.count());
        report.Add("hash", WorldHash());
        return report.Finish(game);
    }

private:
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
                game.Relaunch();
                bot.Forget();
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
};

}  // namespace

int RunCampaign(const CampaignOptions& options) {
    return Campaign(options).Run();
}
