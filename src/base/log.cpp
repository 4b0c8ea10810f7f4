#include "base/log.h"

#include <iostream>
#include <utility>

namespace {
LogSink currentSink;
}

void logLine(std::string_view line) {
    if (currentSink) {
        currentSink(line);
    } else {
        std::cerr << line << '\n';
    }
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }
