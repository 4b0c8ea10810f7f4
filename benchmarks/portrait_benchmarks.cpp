// One portrait, from the face record to its pixels, with the sprites already loaded. The bar is 2 ms.
#include <benchmark/benchmark.h>

#include "portraits/painter.h"
#include "sim/simulation.h"
#include "state/persons.h"

namespace {

void portrait(benchmark::State& state) {
    sim::startGame(1, 1);
    for (person& p : dns::persons) portraits::paint(portraits::showface(p));
    int turn = 0;
    for ([[maybe_unused]] auto round : state) {
        person& p = who(dns::persons.ids()[turn++ % dns::persons.size()]);
        benchmark::DoNotOptimize(portraits::paint(portraits::showface(p)));
    }
}

BENCHMARK(portrait)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
