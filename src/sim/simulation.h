// The test bench: the real game, played through the silent screens as fast as it will go.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

using Counts = std::map<std::string, int>;

struct Options {
    int seed = 1;
    int lives = 1;
    int years = 0; ///< Stops each life after so many years; 0 plays it out.
    int language = 1;
    bool randomPlayer = false; ///< The idle player does nothing and answers no.
    bool render = false; ///< Renders every record, to count those without a text.
    std::ostream* records = nullptr; ///< Receives one JSON line for each record, marked if it reached the feed.
    std::function<void(int life, int year, int month)> progress;
};

struct LifeReport {
    int ticks = 0, persons = 0, records = 0;
    double seconds = 0; ///< In ticks alone, without the checks.
    Counts readingFaults; ///< The rendered lines that read wrongly, by the kind of fault
    double tickMsP99 = 0, tickMsMax = 0;
    int ticksOver4ms = 0; ///< A tick that long is felt on a slow phone.
    Counts types, swallowed, unrendered, violations;
    Counts reading; ///< What a reader of the lines would stumble on, and how much the feed repeats
    Counts repeats; ///< The lines that repeat a sentence of their page or of the feed, by the type that made them

    static void members(auto& self, auto&& member) {
        member("ticks", self.ticks);
        member("seconds", self.seconds);
        member("tick_ms_p99", self.tickMsP99);
        member("tick_ms_max", self.tickMsMax);
        member("ticks_over_4ms", self.ticksOver4ms);
        member("persons", self.persons);
        member("records", self.records);
        member("reading_faults", self.readingFaults);
        member("types", self.types);
        member("swallowed", self.swallowed);
        member("unrendered", self.unrendered);
        member("violations", self.violations);
        member("reading", self.reading);
        member("repeats", self.repeats);
    }
};

struct Report {
    std::string digest; ///< Covers the chronicle and all persons of every life.
    int peakMb = 0;
    std::vector<LifeReport> lives;

    static void members(auto& self, auto&& member) {
        member("digest", self.digest);
        member("peak_mb", self.peakMb);
        member("lives", self.lives);
    }
};

/// Clears all state and begins the first life, with the form confirmed as it stands.
void startGame(int seed, int language);
/// Passes from a life that has ended to the next one.
void startNextLife();
/// A digest of this life's chronicle and persons.
std::string worldDigest();
/// Plays from the very start.
Report run(const Options& options);

} // namespace sim
