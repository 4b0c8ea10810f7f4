#include "base/failure.h"

#include "base/log.h"

namespace {
std::map<std::string, int> counts;
/// A site that fails on every tick must not flood the log.
constexpr int loggedPerSite = 3;
} // namespace

void fail(std::string_view what) { throw Failure(std::string(what)); }

void fail(std::string_view what, long long number) { throw Failure(std::string(what) + ' ' + std::to_string(number)); }

void noteFailure(std::string_view site, const std::exception& error) {
    if (++counts[std::string(site)] <= loggedPerSite) logLine(std::string(site) + ": " + error.what());
}

const std::map<std::string, int>& swallowedFailures() { return counts; }

void clearSwallowedFailures() { counts.clear(); }
