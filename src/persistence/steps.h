// Saving and loading go in steps, and a failure is reported under the key of the step at which it happened.
#pragma once

#include <string>
#include <string_view>

#include "base/failure.h"

/// A failure whose text is ready for the error report.
class StepFailure : public Failure {
public:
    using Failure::Failure;
};

/// Runs `body`, and puts `key` in front of any failure that has no key yet.
template <class Body>
auto step(std::string_view key, Body&& body) {
    try {
        return body();
    } catch (const StepFailure&) {
        throw;
    } catch (const std::exception& error) {
        throw StepFailure(std::string(key) + error.what());
    }
}
