/*
 * Formats each line and hands it to one shared sink; without a sink, Info lines are dropped.
 */
#include "engine/base/log.h"

#include <execinfo.h>

#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

}  // namespace

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

std::string CallStack() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // The names come as one allocated block, so one free releases the array and its strings; on
    // failure it is null and the result is empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(
        backtrace_symbols(frames.data(), count), &std::free);
    return names ? fmt::to_string(fmt::join(names.get(), names.get() + count, "\n")) : "";
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != Level::Info) {
        std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", line.c_str());
    }
}

}  // namespace Log
