// The developers' log: one line at a time, to the standard error stream unless someone else listens.
#pragma once

#include <functional>
#include <string_view>

using LogSink = std::function<void(std::string_view)>;

/// Writes one line to the log (`takeerr`).
void logLine(std::string_view line);
/// Sends the log elsewhere (an empty sink restores the default) and returns the former sink.
LogSink setLogSink(LogSink sink);
