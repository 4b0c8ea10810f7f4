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
    /// Renders every record, counts those without a text and proofreads every line. The ticks of such a run are not
    /// timed, since the reading would slow them as the game never does.
    bool render = false;
    std::ostream* records = nullptr; ///< Receives one JSON line for each record, marked if it reached the feed.
    /// Receives a line for each timed tick: the life, the slot, its milliseconds, the records it made and the persons
    /// after it, so that runs can be compared slot by slot.
    std::ostream* tickTimes = nullptr;
    std::function<void(int life, int year, int month)> progress;
};

struct LifeReport {
    int ticks = 0, persons = 0, records = 0;
    bool timed = false; ///< Whether the ticks were timed: only in a run that does not read its lines
    double seconds = 0; ///< In ticks alone, without the checks.
    double tickMsP99 = 0, tickMsMax = 0;
    int ticksOver4ms = 0; ///< A tick that long is felt on a slow phone.
    Counts types, swallowed, unrendered, violations;
    Counts proofreading; ///< What a careful reader of the lines stops at, by class (see proofreading/proofreader.h)
    Counts proofreadingByType; ///< The same by the type of the records

    static void members(auto& self, auto&& member) {
        member("ticks", self.ticks);
        member("timed", self.timed);
        member("seconds", self.seconds);
        member("tick_ms_p99", self.tickMsP99);
        member("tick_ms_max", self.tickMsMax);
        member("ticks_over_4ms", self.ticksOver4ms);
        member("persons", self.persons);
        member("records", self.records);
        member("types", self.types);
        member("swallowed", self.swallowed);
        member("unrendered", self.unrendered);
        member("violations", self.violations);
        member("proofreading", self.proofreading);
        member("proofreading_by_type", self.proofreadingByType);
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
