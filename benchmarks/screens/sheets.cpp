// How long a sheet and the screens over it take to open and be drawn, in the last year of a second life. Each is opened
// for the characters who give it the most to do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "platform/testing/robot.h"
#include "screens/panels.h"
#include "screens/sheet/family_placement.h"
#include "screens/sheet/sheet.h"
#include "sim/simulation.h"
#include "state/calendar.h"
#include "state/reset.h"

namespace {

void playUntil(int slot) {
    while (dns::time() < slot) {
        root::addtime();
        root::answerPrompt(false);
    }
}

/// The ten characters who have most of something.
Ints foremost(int (*amount)(const person&)) {
    Ints ids = dns::persons.ids();
    std::ranges::stable_sort(ids, std::greater(), [amount](int id) { return amount(who(id)); });
    ids.resize(10);
    return ids;
}

/// The longest that it takes, in milliseconds, to open and draw a screen for one of these characters.
double slowest(const Ints& ids, void (*open)(const Sheet&)) {
    double worst = 0;
    for (const int id : ids) {
        const auto start = std::chrono::steady_clock::now();
        open({.id = id, .ispast = false});
        robot::frames();
        robot::draw();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, taken.count());
        robot::wait(2);
    }
    return worst;
}

void sheetsLateInLife(benchmark::State& state) {
    setLogSink([](std::string_view) {});
    robot::open();
    robot::draw();
    sim::startGame(1, 1);
    playUntil(root::endOfLife);
    sim::startNextLife();
    playUntil(root::endOfLife - 100);

    const Ints connected = foremost([](const person& p) { return p.cds.size() + p.apps.size() + p.employee.size(); });
    const Ints related = foremost([](const person& p) { return placeFamily(dns::persons, p.id).tiles.size(); });
    const Ints eventful = foremost([](const person& p) { return p.history.count(); });
    for ([[maybe_unused]] auto round : state) {
        state.counters["sheet_ms"] = slowest(connected, [](const Sheet& sheet) { root::showinfo(sheet.id, false); });
        state.counters["skills_ms"] = slowest(connected, root::showinfoskill);
        state.counters["family_ms"] = slowest(related, root::showinfofami);
        state.counters["chronicle_ms"] = slowest(eventful, root::showinfohistoryking);
    }
    state.counters["relatives"] = placeFamily(dns::persons, related[0]).tiles.size();
    robot::close();
    dns::resetAll();
}

} // namespace

BENCHMARK(sheetsLateInLife)->Iterations(1)->Unit(benchmark::kMillisecond);
