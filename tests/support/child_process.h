// Runs work in a child process of its own, to measure what it takes without what ran before.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

/// A figure of this process's status, in kilobytes; -1 when there is none.
inline long statusKilobytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::stol(line.substr(name.size() + 1));
    }
    return -1;
}

/// How many checks of the running test have failed so far; none where no test runs, as in a benchmark, which
/// measures in a child too.
inline int failedParts() {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) return 0;
    const testing::TestResult& result = *test->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part) failed += result.GetTestPartResult(part).failed();
    return failed;
}

/// The most memory that `body` takes above what its process held when it began, in megabytes. It runs in a child process, so that no peak of what ran before hides its own, and is
/// held to `limitGigabytes` more than the child began with, so that a fault costs the machine nothing. A child that
/// dies before it can tell, that a sanitizer stops, or whose body fails a check fails the test and answers more than any
/// limit, so that no comparison takes it for little memory.
inline double peakMegabytesOf(const std::function<void()>& body, long limitGigabytes = 3) {
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe to the child that measures memory";
        return std::numeric_limits<double>::infinity();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const auto most = static_cast<rlim_t>(statusKilobytes("VmSize") + (limitGigabytes << 20)) * 1024;
        const rlimit limit{most, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        // The peak begins anew from what the child holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        const int failedBefore = failedParts();
        body();
        // A failure within the body fails the test too: a child cannot report it.
        if (failedParts() != failedBefore) ::_exit(2);
        const double megabytes = static_cast<double>(statusKilobytes("VmHWM") - before) / 1024;
        [[maybe_unused]] const ssize_t sent = ::write(ends[1], &megabytes, sizeof megabytes);
        ::_exit(0);
    }
    ::close(ends[1]);
    double megabytes = 0;
    const bool told = ::read(ends[0], &megabytes, sizeof megabytes) == sizeof megabytes;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (told && ended) return megabytes;
    ADD_FAILURE() << "the child that measured memory " << (told ? "" : "told nothing and ")
                  << (WIFSIGNALED(status) ? "was killed by signal " + std::to_string(WTERMSIG(status))
                                          : "ended with " + std::to_string(WEXITSTATUS(status)));
    return std::numeric_limits<double>::infinity();
}
