// The log: one line at a time, to the standard error stream unless someone else listens. A player's terminal shows
// only warnings; the developers' trace (what ran, counts, ids) joins them when ANNALS_TRACE is set.
#pragma once

#include <functional>
#include <string_view>

using LogSink = std::function<void(std::string_view)>;

/// Writes a warning to the log: something went wrong that a player may report (`takeerr`).
void logLine(std::string_view line);
/// Writes a line of the developers' trace: heard by a listener, and on the terminal only when asked for.
void traceLine(std::string_view line);
/// Sends the log elsewhere (an empty sink restores the default) and returns the former sink.
LogSink setLogSink(LogSink sink);
