/*
 * Times start-up, the simulation steps of a crowded park and its drawing, and puts the figures
 * into one report. One harness serves all stages in a fixed order: the start is measured first,
 * then the park is filled, and the crowd left there is what the step and drawing measurements work
 * on. Drawing is measured from fixed views at two qualities, and the worst view's figures are
 * kept.
 */
#include <sys/resource.h>

#include <chrono>

#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "game/people/visitors/visitor_spawner.h"
#include "playtest/playtest.h"
#include "playtest/shot.h"

namespace {

constexpr int kSteps = 1200;
constexpr int kFramesPerView = 40;

/// Long views across the busiest parts of the park: from, and at.
constexpr std::pair<Vec3, Vec3> kViews[] = {
    {{-22.2f, 2.6f, -23.4f}, {-20, 1.3f, -15}},
    {{-4, 2.6f, -16}, {8, 1.5f, -14}},
    {{8, 2.6f, -30}, {8, 1.5f, -15}},
    {{24, 2.6f, -18}, {8, 1.5f, -13}},
    {{8, 2.6f, 9}, {2, 1.5f, 22}},
};

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

/// Of all threads.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Takes a copy, so the caller's order survives the sort. The index is rounded down: of 40 frames
// the median is entry 19 (0.5 * 39 = 19.5), and of 1200 steps the 99th percentile is entry 1187.
// The list must not be empty, since size() - 1 would wrap round.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

class Bench {
public:
    int Run() {
        MeasureStart();
        FillThePark();
        MeasureSteps();
        MeasureDrawing();
        // Linux gives the peak in kilobytes. It is a high-water mark, so reading it last covers
        // every stage.
        report.Add("peakRssMb", static_cast<double>(Usage().ru_maxrss) / 1024);
        return report.Finish(game);
    }

private:
    void MeasureStart() {
        // Goes on through one step and one draw, so the time covers getting a scene's first
        // picture and not just its load.
        const auto show = [this](const char* scene) {
            Scene::Load(scene);
            game.Step();
            Graphics::Draw();
        };
        report.Add("firstFrameSeconds", SecondsOf([&] {
                       game.Restart();
                       show(kFirstScene);
                   }));
        report.Add("loadSeconds", SecondsOf([&] { show(kGameScene); }));
    }

    void FillThePark() {
        constexpr double kSecondsToSpreadOut = 15;
        game.Restart();
        game.LaunchAtQuest(kOpenParkQuest);
        VisitorSpawner& spawner = VisitorSpawner::Ins();
        spawner.SpawnImmediately(spawner.MaxActiveVisitors());
        game.Run(kSecondsToSpreadOut);
    }

    /// Punches as many visitors as it takes.
    static void KeepPeopleDown() {
        constexpr int kPeopleDown = 4;
        constexpr float kUnpin = 10;
        constexpr float kForce = 20;
        const std::vector<Ref<VisitorBrain>> crowd = VisitorSpawner::Ins().GetActiveVisitors();
        // Those already down count towards the four, so with one down up to three more are hit.
        // Each hit counts at once, without waiting for the knockout to show; where too few can be
        // hit, fewer go down.
        auto down = std::ranges::count_if(crowd, &VisitorBrain::IsKnockedOut);
        for (VisitorBrain* visitor : crowd) {
            if (down >= kPeopleDown || !visitor->CanBeHit()) continue;
            Muscle& hips = *visitor->Body().PuppetMaster().Muscles().front();
            hips.Hit(kUnpin, visitor->Forward() * -kForce, hips.Position());
            visitor->OnHit();
            ++down;
        }
    }

    void MeasureSteps() {
        const double physicsBefore = Physics::SecondsSpent();
        std::vector<double> steps(kSteps);
        for (double& step : steps) {
            // Kept outside the timed part, so that choosing and punching visitors does not count
            // as a step's cost.
            KeepPeopleDown();
            step = SecondsOf([this] { game.Step(); }) * 1000;
        }
        report.Add("stepMs", Percentile(steps, 0.5));
        report.Add("stepMsP99", Percentile(steps, 0.99));
        // A mean over all steps, where stepMs is a median, so a few heavy steps can raise this one
        // alone.
        report.Add("physicsMs", (Physics::SecondsSpent() - physicsBefore) * 1000 / kSteps);
    }

    /// What the worst of the views costs to draw at one quality.
    struct Drawing {
        FrameStatistics most;
        double frameMs = 0;      ///< The median of the slowest view.
        double frameMsP99 = 0;   ///< Of every frame of every view.
        double processorMs = 0;  ///< Of all threads, in the costliest view.
    };

    Drawing MeasureViews() {
        Drawing drawing;
        std::vector<double> all;
        for (const auto& [from, at] : kViews) {
            Camera& camera = LookFrom(from, at, 60);
            const double processorBefore = ProcessorSeconds();
            std::vector<double> frames(kFramesPerView);
            for (double& frame : frames) {
                KeepPeopleDown();
                frame = SecondsOf([this] {
                            game.Step();
                            Graphics::Draw();
                        }) *
                        1000;
                const FrameStatistics drawn = Graphics::Statistics();
                // Each maximum is kept by itself, so the two may come from different frames or
                // views.
                drawing.most.drawCalls = std::max(drawing.most.drawCalls, drawn.drawCalls);
                drawing.most.triangles = std::max(drawing.most.triangles, drawn.triangles);
            }
            all.insert(all.end(), frames.begin(), frames.end());
            drawing.frameMs = std::max(drawing.frameMs, Percentile(frames, 0.5));
            // A mean over the view's 40 frames. Unlike frameMs it includes KeepPeopleDown, which
            // runs between the two readings.
            drawing.processorMs =
                std::max(drawing.processorMs,
                         (ProcessorSeconds() - processorBefore) * 1000 / kFramesPerView);
            // This view's camera goes before the next view sets up its own.
            camera.GetObject().Destroy();
        }
        drawing.frameMsP99 = Percentile(all, 0.99);
        return drawing;
    }

    /// One frame is drawn untimed, so that no timed frame waits for a shader it is first to use.
    static void WarmUp(Quality quality) {
        // The quality comes first, so that the shaders warmed and the frame drawn are those of the
        // timed frames.
        Graphics::SetQuality(quality);
        Graphics::WarmUpShaders();
        Graphics::Draw();
    }

    /// At the quality that this machine gets, and at the one that real hardware gets.
    void MeasureDrawing() {
        WarmUp(Quality::Automatic);
        const Quality automatic = Graphics::DrawnQuality();
        if (automatic == Quality::Automatic) report.Fail("no frame was drawn");
        const Drawing drawn = MeasureViews();
        report.Add("quality", automatic == Quality::Fine ? "fine" : "fast");
        report.Add("drawCalls", drawn.most.drawCalls);
        report.Add("triangles", drawn.most.triangles);
        // From the median of the slowest view: 20 ms gives 50.
        report.Add("fps", 1000 / drawn.frameMs);
        report.Add("frameMs", drawn.frameMs);
        report.Add("frameMsP99", drawn.frameMsP99);
        // Unlike the frame rate, this hardly depends on what else the machine is doing.
        report.Add("frameProcessorMs", drawn.processorMs);

        WarmUp(Quality::Fine);
        const Drawing fine = MeasureViews();
        report.AddJson("fine",
                       fmt::format(R"({{"fps": {:.3f}, "triangles": {}, "drawCalls": {}}})",
                                   1000 / fine.frameMs, fine.most.triangles, fine.most.drawCalls));
    }

    Harness game;
    Report report;
};

}  // namespace

int RunBench() {
    return Bench().Run();
}
