// Independent pieces of work done side by side, for the large files of a save.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <optional>
#include <thread>
#include <vector>

/// `work(i)` for every i below `count`, on a few threads, and the results in order. The failure of the first piece
/// that failed is rethrown, once every piece has ended; `work` must touch nothing that the others touch.
template <class Work>
auto inParallel(int count, const Work& work) {
    using Result = decltype(work(0));
    std::vector<std::optional<Result>> results(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<int> next = 0;
    const auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                results[i].emplace(work(i));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    std::vector<std::future<void>> helpers;
    for (int t = 1; t < std::min(threads, count); ++t) helpers.push_back(std::async(std::launch::async, worker));
    worker();
    for (auto& helper : helpers) helper.get();
    std::vector<Result> ordered;
    ordered.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        ordered.push_back(std::move(*results[i]));
    }
    return ordered;
}
