// How long the player waits for the first screen and for the form, and how long a frame takes at the fastest speed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "flow/life.h"
#include "flow/tick.h"
#include "platform/testing/robot.h"
#include "screens/layers.h"
#include "screens/life/endings.h"
#include "screens/life/start_up.h"
#include "screens/shell/clock.h"
#include "screens/shell/main_screen.h"
#include "state/reset.h"
#include "state/screens.h"

namespace {

// The log is silenced first, so that writing it takes no part in what is timed. The draw at the
// end belongs to the opening, so firstScreen measures up to a drawn screen and not merely a built
// one.
void openGame() {
    setLogSink([](std::string_view) {});
    robot::open();
    root::start();
    robot::draw();
}

void closeGame() {
    robot::close();
    dns::root0 = nullptr;
    dns::resetAll();
}

void openForm() {
    root::newgame();
    robot::frames(2);
    robot::draw();
}

void firstScreen(benchmark::State& state) {
    for (auto _ : state) {
        openGame();
        // Closing is kept out of the time, yet it has to happen in each round, since the next
        // round opens the game afresh.
        state.PauseTiming();
        closeGame();
        state.ResumeTiming();
    }
}

// The game is opened before the loop, so only the form, with its two frames and its draw, is
// timed.
void creationForm(benchmark::State& state) {
    openGame();
    for (auto _ : state) openForm();
    closeGame();
}

/// A minute of play, drawn. The frames of the monthly save are left out of the counters.
void frameAtFastestSpeed(benchmark::State& state) {
    openGame();
    robot::click(root::canvas2()["lanchoose/bt0"]);
    robot::wait(1);
    openForm();
    root::confirmCharacter(root::currentNames());
    root::clearscreen();
    root::buildMainScreen();
    root::startPlaying();
    root::spawnWait = 0.1F;
    robot::wait(2);
    robot::draw();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        // Lifts a pause that the last frame may have left, so that the frame timed is one of play.
        root::setOnpause(false);
        const auto start = std::chrono::steady_clock::now();
        robot::frames();
        robot::draw();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        if (!root::onsave1) milliseconds.push_back(taken.count());
    }
    std::ranges::sort(milliseconds);
    // With all 3,600 frames kept this is index 3564, which leaves 35 frames after it. Frames
    // dropped for a save shorten the list, and the index moves with it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
    closeGame();
}

} // namespace

BENCHMARK(firstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(creationForm)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(frameAtFastestSpeed)->Iterations(3600)->Unit(benchmark::kMillisecond);
