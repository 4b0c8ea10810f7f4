// How the game fails. A lookup of something that is not there throws `Failure`; whatever the rule did before
// stays done. Every place that carries on after a failure goes through `swallow`, which counts it by site:
// those counts are how a mistyped index is found.
#pragma once

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

/// The one exception type of the game.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a `Failure` that says `what`.
[[noreturn]] void fail(std::string_view what);
/// Throws a `Failure` that says `what` and the number that was at fault.
[[noreturn]] void fail(std::string_view what, long long number);

/// Logs and counts a failure that the game survives.
void noteFailure(std::string_view site, const std::exception& error);

/// Runs `body` and survives its failure. False when it failed.
template <class Body>
bool swallow(std::string_view site, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        noteFailure(site, error);
        return false;
    }
}

/// As above for a site that is one of many, such as an event type; it is counted as "site number".
template <class Body>
bool swallow(std::string_view site, int number, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        noteFailure(std::string(site) + ' ' + std::to_string(number), error);
        return false;
    }
}

/// How often each site has swallowed a failure.
const std::map<std::string, int>& swallowedFailures();
/// Starts the counts afresh.
void clearSwallowedFailures();
