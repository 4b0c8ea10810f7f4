// How long a sheet and the screens over it take to open and be drawn, in the last year of a second life. Each is opened
// for the characters who give it the most to do. Then the same for the tabs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "platform/testing/robot.h"
#include "screens/panels.h"
#include "screens/panels/categories.h"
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

/// How long something takes with the frame that shows it, in milliseconds.
double timed(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    robot::frames();
    robot::draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The longest that it takes, in milliseconds, to open and draw a screen for one of these characters.
double slowest(const Ints& ids, void (*open)(const Sheet&)) {
    double worst = 0;
    for (const int id : ids) {
        worst = std::max(worst, timed([=] { open({.id = id, .ispast = false}); }));
        robot::wait(2);
    }
    return worst;
}

/// The tabs, with everyone met, so that the largest category of people holds hundreds.
void measureTabs(benchmark::State& state) {
    for (const Node& sheet : root::this1().children()) sheet.hide();
    for (person& p : dns::persons) p.mark(Flag::metPlayer);
    state.counters["schedule_ms"] = timed(root::showsch);
    state.counters["items_ms"] = timed(root::showitem);
    state.counters["settings_ms"] = timed(root::showconfig);
    state.counters["people_ms"] = timed(root::showpeople);
    const Categories groups = peopleCategories();
    const int largest =
        std::ranges::max_element(groups, {}, [](const IntSet& group) { return group.size(); }) - groups.begin();
    state.counters["category_ms"] =
        timed([largest] { robot::click(root::screen()["people/content/bt" + std::to_string(largest)]); });
    double worst = 0;
    for (int frame = 0; frame < 200; ++frame)
        worst = std::max(worst, timed([] { robot::wheel(root::screen()["people"], -1); }));
    state.counters["scrolling_frame_ms"] = worst;
    state.counters["in_category"] = groups[largest].size();
    state.counters["reopen_ms"] = timed(root::showpeople);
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
        measureTabs(state);
    }
    state.counters["relatives"] = placeFamily(dns::persons, related[0]).tiles.size();
    robot::close();
    dns::resetAll();
}

} // namespace

BENCHMARK(sheetsLateInLife)->Iterations(1)->Unit(benchmark::kMillisecond);
