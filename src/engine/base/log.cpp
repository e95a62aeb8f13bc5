#include "engine/base/log.h"

#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

}  // namespace

void SetSink(Sink sink) {
    currentSink = std::move(sink);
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
