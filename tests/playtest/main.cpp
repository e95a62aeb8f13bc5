/*
 * Turns the command line into one of five commands and answers its exit code. The options are
 * bound to local structs, and app.parse fills them in before it runs the chosen command's
 * callback. So the structs have to live until the parse is over, and whatever a command throws
 * arrives at the same try block as the parser's own errors.
 */
#include <CLI/CLI.hpp>

#include "playtest/playtest.h"

int main(int argc, char** argv) {
    CLI::App app("Plays and checks the shipped game on a driven clock.");
    // Exactly one command; none, or two, is a parse error.
    app.require_subcommand(1);
    // The callbacks return nothing, so the command's result comes out through this variable.
    int exitCode = EXIT_SUCCESS;

    app.add_subcommand("content", "Load every asset and look up every name")->callback([&] {
        exitCode = RunContent();
    });
    app.add_subcommand("bench", "Measure the park against its budgets")->callback([&] {
        exitCode = RunBench();
    });

    TourOptions tour;
    CLI::App* command = app.add_subcommand("tour", "Photograph each area, character and screen");
    command->add_option("--shots", tour.folder, "Where to write the pictures")->required();
    command->add_option("--only", tour.only, "Only the shots whose names contain this");
    command->add_option("--except", tour.except, "Not the shots whose names contain this");
    command->add_option("--shot", tour.custom,
                        "Instead, such as 'from: [0, 2, -9], at: [0, 1, 0]'");
    command->add_flag("--fast", tour.fast, "As on a software renderer, without multisampling");
    command->callback([&] { exitCode = RunTour(tour); });

    SoakOptions soak;
    command = app.add_subcommand("soak", "Play random pranks, and check that the park takes them");
    command->add_option("--minutes", soak.minutes, "Of game time")->required();
    command->add_option("--seed", soak.seed, "The same seed gives the same run");
    command->callback([&] { exitCode = RunSoak(soak); });

    CampaignOptions campaign;
    command = app.add_subcommand("campaign", "Let a bot play a range of quests as a player does");
    command->add_option("--seed", campaign.seed, "The same seed gives the same run");
    command->add_option("--from", campaign.from, "The first quest's index, from its player's save");
    command->add_option("--to", campaign.to, "The last quest's index");
    command->add_flag("--relaunch", campaign.relaunch, "Restart the game in the middle of each");
    command->add_flag("--no-ads", campaign.noAds, "No ad ever loads, so paid rewards are skipped");
    command->add_option("--shots", campaign.shots,
                        "Where to put a picture of each quest at its deciding moment");
    command->callback([&] { exitCode = RunCampaign(campaign); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too, and exits with 0. This catch has to come first,
        // because ParseError is itself a std::exception.
        return app.exit(error);
    } catch (const std::exception& error) {
        // Keeps the last line a JSON object even when a command throws.
        fmt::print("failed: {}\n{{\"errors\": 1}}\n", error.what());
        return EXIT_FAILURE;
    }
    return exitCode;
}
