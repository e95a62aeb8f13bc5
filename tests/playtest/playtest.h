#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/harness.h"

/// The JSON object that a command prints as its last line.
class Report {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Add(std::string_view key, Number value) {
        if constexpr (std::is_floating_point_v<Number>) {
            AddJson(key, fmt::format("{:.3f}", value));
        } else {
            AddJson(key, fmt::to_string(value));
        }
    }
    void Add(std::string_view key, std::string_view text);
    void Add(std::string_view key, const std::vector<std::string>& texts);
    /// `json` goes in as it is written.
    void AddJson(std::string_view key, std::string_view json);
    /// Prints why, and makes the command exit non-zero.
    void Fail(std::string_view why);
    /// Adds `errors`, prints the faults and the report, and answers the exit code.
    int Finish(const Harness& game);

private:
    std::vector<std::string> entries;
    bool failed = false;
};

/// Of the poses of all active objects in the park, and of where the campaign stands.
std::string WorldHash();

// Each command answers the program's exit code.
int RunContent();
int RunBench();

struct SoakOptions {
    double minutes = 0;
    uint64_t seed = 1;
};
int RunSoak(const SoakOptions& options);

struct CampaignOptions {
    uint64_t seed = 1;
    int from = 0;
    int to = 29;  ///< The last quest that can be completed.
    bool relaunch = false;
    bool noAds = false;
    std::filesystem::path shots;
};
int RunCampaign(const CampaignOptions& options);

struct TourOptions {
    std::filesystem::path folder;
    std::string only;
    std::string except;
    std::vector<std::string> custom;  ///< Shots in YAML, taken instead of the listed ones.
    bool fast = false;
};
int RunTour(const TourOptions& options);
