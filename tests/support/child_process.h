// Runs work in a child process of its own, to measure what it takes without what ran before.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

/// A figure of this process's status, in kilobytes; -1 when there is none.
inline long statusKilobytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::stol(line.substr(name.size() + 1));
    }
    return -1;
}

/// The most memory that `body` takes above what its process held when it began, in megabytes; -1 when the child
/// ended before it could tell. It runs in a child process, so that no peak of what ran before hides its own, and is
/// held to `limitGigabytes` more than the child began with, so that a fault costs the machine nothing.
inline double peakMegabytesOf(const std::function<void()>& body, long limitGigabytes = 3) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const auto most = static_cast<rlim_t>(statusKilobytes("VmSize") + (limitGigabytes << 20)) * 1024;
        const rlimit limit{most, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        // The peak begins anew from what the child holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        body();
        const double megabytes = static_cast<double>(statusKilobytes("VmHWM") - before) / 1024;
        [[maybe_unused]] const ssize_t sent = ::write(ends[1], &megabytes, sizeof megabytes);
        ::_exit(0);
    }
    ::close(ends[1]);
    double megabytes = -1;
    if (::read(ends[0], &megabytes, sizeof megabytes) != sizeof megabytes) megabytes = -1;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return megabytes;
}
