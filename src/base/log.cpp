/*
 * Keeps one process-wide sink, which decides where both kinds of line go.
 */
#include "base/log.h"

#include <cstdlib>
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

void traceLine(std::string_view line) {
    // Looked up once, at the first call; later changes go unnoticed.
    static const bool asked = std::getenv("ANNALS_TRACE") != nullptr;
    if (currentSink || asked) logLine(line);
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }
