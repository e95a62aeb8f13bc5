/*
 * Takes pictures of the game and saves them as PNG files, then finishes a report that collects
 * what went wrong. The shots come from the YAML files under `tour`, filtered by name, or from YAML
 * in the options, which replaces that list. Both kinds are read into a Shot, and one Photographer
 * works through them on a single Harness.
 */
#include "engine/platform/files.h"
#include "playtest/playtest.h"
#include "playtest/shot.h"
#include "support/carryables.h"

namespace {

/// Each named after its file and its key.
std::vector<std::pair<std::string, Shot>> ListedShots() {
    // Has to come before the listing and the loads below, which name their files relative to a
    // mounted folder.
    Files::MountAssets(Files::ShippedAssets().parent_path() / "tests/playtest");
    std::vector<std::pair<std::string, Shot>> shots;
    for (const std::string& file : Files::ListAssets("tour", ".yaml")) {
        for (const Data& entry : Data::Load("tour/" + file + ".yaml").AsMap()) {
            Shot shot;
            Read(Field{entry}, shot);
            const std::string name = file + "_" + entry.Key();
            // The wildcard turns one entry into a shot for each template, named after the last
            // part of its path: `items/rock` adds `_rock`.
            if (shot.hold != "items/*") {
                shots.emplace_back(name, shot);
                continue;
            }
            for (const std::string& path : CarryableTemplates()) {
                shot.hold = path;
                shots.emplace_back(name + "_" + path.substr(path.rfind('/') + 1), shot);
            }
        }
    }
    return shots;
}

Shot ParseShot(const std::string& yaml) {
    Shot shot;
    // The braces make a YAML map of the bare text, so `hold: items/rock` is enough.
    Read(Field{Data::Parse("{" + yaml + "}", "--shot")}, shot);
    return shot;
}

}  // namespace

int RunTour(const TourOptions& options) {
    Harness game;
    Report report;
    std::vector<std::pair<std::string, Shot>> shots;
    if (options.custom.empty()) shots = ListedShots();
    // An empty `only` is found in every name and so keeps them all. An empty `except` would match
    // every name too, and drop them, so it is tested first.
    std::erase_if(shots, [&](const auto& shot) {
        return shot.first.find(options.only) == std::string::npos ||
               (!options.except.empty() && shot.first.find(options.except) != std::string::npos);
    });
    for (const std::string& yaml : options.custom) {
        // Added after the filter, which therefore never drops them. The list is empty until then,
        // so the names begin at `shot_1`.
        shots.emplace_back(fmt::format("shot_{}", shots.size() + 1), ParseShot(yaml));
    }
    if (shots.empty()) report.Fail("no shot has such a name");

    std::filesystem::create_directories(options.folder);
    Photographer photographer(game, options.fast ? Quality::Fast : Quality::Fine);
    int taken = 0;
    for (const auto& [name, shot] : shots) {
        // Moves come before an album: a shot that has both is only played.
        if (!shot.moves.empty()) {
            const auto pictures = photographer.Play(shot);
            for (const std::string& miss : photographer.missed) report.Fail(name + " " + miss);
            for (const auto& [beat, picture] : pictures) {
                taken += picture->SavePng(options.folder / fmt::format("{}_{}.png", name, beat));
            }
            fmt::print("{}: {} pictures\n", name, pictures.size());
            continue;
        }
        if (!shot.album.empty()) {
            const auto album = photographer.TakeAlbum(shot);
            if (album.empty()) report.Fail(name + " saw nothing done");
            for (const auto& [doing, picture] : album) {
                taken += picture->SavePng(options.folder / fmt::format("{}_{}.png", name, doing));
            }
            fmt::print("{}: {} pictures\n", name, album.size());
            continue;
        }
        const std::unique_ptr<Texture> picture = photographer.Take(shot);
        const std::span pixels = picture->Pixels();
        // Blank means that every pixel equals the first. The picture is saved all the same, to be
        // looked at.
        if (std::ranges::count(pixels, pixels.front()) == std::ssize(pixels)) {
            report.Fail(name + " is blank");
        }
        taken += picture->SavePng(options.folder / (name + ".png"));
        const FrameStatistics drawn = Graphics::Statistics();
        fmt::print("{}: {} triangles, {} draw calls\n", name, drawn.triangles, drawn.drawCalls);
    }
    report.Add("shots", taken);
    return report.Finish(game);
}
