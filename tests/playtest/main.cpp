#include <CLI/CLI.hpp>

#include "playtest/playtest.h"

int main(int argc, char** argv) {
    CLI::App app("Plays and checks the shipped game on a driven clock.");
    app.require_subcommand(1);
    int exitCode = EXIT_SUCCESS;

    app.add_subcommand("content", "Load every asset and look up every name")->callback([&] {
        exitCode = RunContent();
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print("failed: {}\n{{\"errors\": 1}}\n", error.what());
        return EXIT_FAILURE;
    }
    return exitCode;
}
