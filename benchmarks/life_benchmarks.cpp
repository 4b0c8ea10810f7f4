// Whole lives, and the saves and loads within them. A late state takes a while to reach, so each runs once.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "flow/ending.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "persistence/saves.h"
#include "sim/simulation.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/reset.h"
#include "support/child_process.h"
#include "support/planted_frames.h"
#include "support/scratch_folder.h"

namespace {

constexpr int slotsPerMonth = 90;
/// How long the notice of a monthly save stays after the save has begun.
constexpr double noticeAfterSaveMs = 500;

void playUntil(int slot) {
    while (dns::time() < slot) {
        root::addtime();
        root::answerPrompt(false);
    }
}

/// Plays to a month before the end of a year of a life, and saves.
void saveLateIn(int life, int year) {
    sim::startGame(1, 1);
    for (int before = 1; before < life; ++before) {
        playUntil(root::endOfLife);
        root::markLifeEnded();
        root::savegame2();
        sim::startNextLife();
    }
    playUntil(year * slotsPerYear - 2 * slotsPerMonth);
    root::savegame2();
}

/// The middle of five figures.
double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

/// Milliseconds that `body` takes.
template <class Body>
double timeOf(Body body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The bytes that this program has sent to the disk so far.
double megabytesWritten() {
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        double bytes = 0;
        io >> bytes;
        if (name == "write_bytes:") return bytes / 1e6;
    }
    return 0;
}

/// What the folder takes on the disk, in megabytes; a file with several names counts once.
double megabytesIn(const std::string& folder) {
    std::set<std::pair<dev_t, ino_t>> seen;
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat facts {};
        if (entry.is_regular_file() && ::stat(entry.path().c_str(), &facts) == 0 &&
            seen.insert({facts.st_dev, facts.st_ino}).second)
            bytes += static_cast<double>(facts.st_size);
    }
    return bytes / 1e6;
}

void twoLives(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const sim::Report report = sim::run({.lives = 2});
        state.counters["first_s"] = report.lives[0].seconds;
        state.counters["second_s"] = report.lives[1].seconds;
        state.counters["p99_ms"] = std::max(report.lives[0].tickMsP99, report.lives[1].tickMsP99);
        state.counters["max_ms"] = std::max(report.lives[0].tickMsMax, report.lives[1].tickMsMax);
        state.counters["over_4ms"] = report.lives[0].ticksOver4ms + report.lives[1].ticksOver4ms;
        state.counters["peak_mb"] = report.peakMb;
    }
}

void monthlySaveInYear(benchmark::State& state) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    saveLateIn(1, static_cast<int>(state.range(0)));
    playUntil(dns::time() + slotsPerMonth);
    for ([[maybe_unused]] auto round : state) {
        if (!root::savegame2()) state.SkipWithError("the save failed");
    }
}

void loadInLifeAndYear(benchmark::State& state) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    saveLateIn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    dns::resetAll();
    for ([[maybe_unused]] auto round : state) routines::finish(root::loadgame());
    if (dns::persons.empty()) state.SkipWithError("the load failed");
}

/// Late in the second life, where the saves are largest, as a player meets them: five monthly saves, each after a
/// month of play, then five starts of the game on the last. Each life has all three sets, as after a start in it.
/// `save_ms` is how long a save holds the clock beyond its notice's own second, `write_ms` how long it writes, and
/// `written_mb` what it sends to the disk.
/// A start of the game on the saves.
void start() {
    dns::resetAll();
    routines::finish(root::loadgame());
}

/// Plays into the second life, some months before its end, with all three sets in each life, as after a start in it.
void playLateIntoTheSecondLife() {
    sim::startGame(1, 1);
    playUntil(root::endOfLife - slotsPerMonth);
    root::savegame2();
    start();
    playUntil(root::endOfLife);
    root::markLifeEnded();
    root::savegame2();
    sim::startNextLife();
    playUntil(root::endOfLife - 8 * slotsPerMonth);
    root::savegame2();
    start();
    playUntil(root::endOfLife - 7 * slotsPerMonth);
    root::savegame2();
}

void lateSavesAndLoads(benchmark::State& state) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    playLateIntoTheSecondLife();
    for ([[maybe_unused]] auto round : state) {
        std::vector<double> saves, writes, loads, written;
        for (int month = 0; month < 5; ++month) {
            playUntil(dns::time() + slotsPerMonth);
            // As the notice does it: the clock stands for the taking, and then for the half second of the notice,
            // which the writing fills; only what the writing needs beyond it holds the clock longer.
            const double writtenBefore = megabytesWritten();
            const double taking = timeOf(root::beginSave);
            const double writing = timeOf([] {
                while (!root::saveWritten()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            const double ending = timeOf([&] {
                if (!root::endSave()) state.SkipWithError("the save failed");
            });
            saves.push_back(taking + std::max(0.0, writing - noticeAfterSaveMs) + ending);
            writes.push_back(taking + writing + ending);
            written.push_back(megabytesWritten() - writtenBefore);
        }
        for (int load = 0; load < 5; ++load) loads.push_back(timeOf(start));
        if (dns::persons.empty()) state.SkipWithError("the load failed");
        state.counters["save_ms"] = median(saves);
        state.counters["write_ms"] = median(writes);
        state.counters["written_mb"] = median(written);
        state.counters["load_ms"] = median(loads);
        state.counters["folder_mb"] = megabytesIn(folder.path());
    }
}

/// The peak memory of a late load in the second life, in megabytes above what its process held before, each in a
/// process of its own that starts as small as the game does: of the sound sets, and with files planted in the current
/// set to take the load's memory (a file of faces of 500, 2,000 and 5,000 tiny frames, each as large as a small frame
/// may unpack; and a frame in each of the six files of persons, of 5.4 megabytes that unpack to 32 times as much).
/// `worst_x` is the worst of them against the sound load.
void plantedFilesInALateLoad(benchmark::State& state) {
    // The chronicle's growing lists take address space for all that a life may ever write, far beyond what they
    // hold, so the child is held to a limit of address space that leaves room for them; its peak is what it holds.
    constexpr long spaceGigabytes = 64;
    const ScratchFolder scratch;
    const std::string sound = scratch.path() + "/sound", planted = scratch.path() + "/planted";
    // Played in a child, so that this process stays small.
    // A child that fails answers an endless peak.
    if (!std::isfinite(peakMegabytesOf(
            [&] {
                root::dataFolder = sound;
                playLateIntoTheSecondLife();
                for (int month = 0; month < 5; ++month) {
                    playUntil(dns::time() + slotsPerMonth);
                    root::savegame2();
                }
                start();
            },
            spaceGigabytes))) {
        state.SkipWithError("the late sets could not be made");
        return;
    }
    const auto peakWith = [&](const std::function<void()>& plant) {
        std::filesystem::remove_all(planted);
        std::filesystem::copy(sound, planted, std::filesystem::copy_options::recursive);
        root::dataFolder = planted;
        plant();
        return peakMegabytesOf(
            [&] {
                start();
                if (dns::persons.empty()) ::_exit(1);
            },
            spaceGigabytes);
    };
    const SaveFolder life = {2, Suffix::current};
    for ([[maybe_unused]] auto round : state) {
        const double whole = peakWith([] {});
        double worst = 0;
        state.counters["sound_mb"] = whole;
        for (const int frames : {500, 2000, 5000}) {
            const double peak = peakWith([&] { plantFramesOfFaces(life, frames); });
            state.counters[keyOf("faces", frames, "_mb")] = peak;
            worst = std::max(worst, peak);
        }
        const double persons = peakWith([&] { plantLargeFramesOfPersons(life); });
        state.counters["persons_mb"] = persons;
        state.counters["worst_x"] = std::max(worst, persons) / whole;
    }
}

BENCHMARK(twoLives)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(monthlySaveInYear)->Arg(1)->Arg(17)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadInLifeAndYear)->Args({1, 1})->Args({2, 17})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lateSavesAndLoads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(plantedFilesInALateLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
