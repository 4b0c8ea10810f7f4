// Whole lives, and the saves and loads within them. A late state takes a while to reach, so each runs once.
#include <benchmark/benchmark.h>

#include "flow/ending.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "persistence/saves.h"
#include "sim/simulation.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/reset.h"
#include "support/scratch_folder.h"

namespace {

constexpr int slotsPerMonth = 90;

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

BENCHMARK(twoLives)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(monthlySaveInYear)->Arg(1)->Arg(17)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadInLifeAndYear)->Args({1, 1})->Args({2, 17})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
