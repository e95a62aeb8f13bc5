/*
 * Gathers a command's results as finished pairs of key and JSON value, and prints them as one
 * object along with the faults that decide the exit code.
 */
#include "playtest/playtest.h"

namespace {

std::string Quoted(std::string_view text) {
    return fmt::format("{:?}", text);
}

}  // namespace

void Report::Add(std::string_view key, std::string_view text) {
    AddJson(key, Quoted(text));
}

void Report::Add(std::string_view key, const std::vector<std::string>& texts) {
    std::vector<std::string> quoted;
    for (const std::string& text : texts) quoted.push_back(Quoted(text));
    AddJson(key, fmt::format("[{}]", fmt::join(quoted, ", ")));
}

void Report::AddJson(std::string_view key, std::string_view json) {
    entries.push_back(fmt::format("{}: {}", Quoted(key), json));
}

void Report::Fail(std::string_view why) {
    fmt::print("failed: {}\n", why);
    failed = true;
}

// Equal faults share a line but are all counted: three alike print as 3x and make errors 3. A
// single fault is enough for a failure, even without a call of Fail.
int Report::Finish(const Harness& game) {
    std::map<std::string, int> counts;
    for (const std::string& fault : game.Faults()) ++counts[fault];
    for (const auto& [fault, count] : counts) fmt::print("fault ({}x): {}\n", count, fault);
    Add("errors", game.Faults().size());
    fmt::print("{{{}}}\n", fmt::join(entries, ", "));
    return failed || !game.Faults().empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
