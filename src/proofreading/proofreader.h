// The proofreader reads every line of the chronicle as a careful reader would, and counts what such a reader stops
// at: a part of day that the words contradict, a child with a grown-up's title, a kin word tied to the wrong person, a
// sentence that comes back about the same persons within ten days, a stock tail that closes one line in twenty. The
// feed, the chronicle the player reads, is counted on its own as well: each class is counted among all lines as
// "all: …" and among the feed's as "feed: …". The simulator and the tests run it; a class whose count rises over the
// committed baseline fails a test.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proofreading/line.h"

namespace proofreading {

using Counts = std::map<std::string, int>;

/// What the proofreader found in a life.
struct Findings {
    /// By class: "all: NAME" and "feed: NAME" count the lines that show it, among all and among the feed's. Keys that
    /// begin with "measure: " say how much there was to read and how it is spread, and no fault rises with them.
    Counts counts;
    /// The lines of each class by the type of their records: "NAME: type N".
    Counts byType;
};

/// Where the proofreader keeps its counts.
class Tally {
public:
    /// Counts `line` under the class `name`: among all lines, and among the feed's where the feed showed it.
    void count(const Line& line, std::string_view name);
    /// Counts a line that was read earlier, of record type `type`, as `count` would have.
    void count(std::string_view name, int type, bool fed);
    /// Counts `amount` lines of record type `type` under the class `name` among one population of lines: "all", "feed",
    /// or "pages", where a line counts once on each page that lists it.
    void countIn(std::string_view population, std::string_view name, int type, int amount = 1);
    /// Adds `amount` to the key as it stands ("all: …", "feed: …" or "measure: …").
    void add(const std::string& key, int amount = 1);
    /// Sets a measure to the larger of its value and `value`.
    void atLeast(const std::string& key, int value);
    Findings findings;
    /// The classes of the line being read, as they were counted; those counted under "all" and "feed" once.
    std::vector<std::string> ofLine;

private:
    void add(std::string_view population, std::string_view name, int type, int amount);
};

/// What reads many lines before it can say what it found: a sentence that came before, a share of all lines.
class Watch {
public:
    virtual ~Watch() = default;
    /// Reads a line as it is written, and counts what it already can.
    virtual void read(const Line& line, Tally& tally) = 0;
    /// Notes the state of the world as it stands between two ticks, before the lines they wrote are read.
    virtual void observe() {}
    /// Counts what the whole life shows.
    virtual void finish(Tally& /*tally*/) {}
};

/// One check: its class, and whether a line shows it.
struct Check {
    std::string_view name;
    bool (*found)(const Line& line);
};

/// The checks of a single line, in the order in which they are read.
std::span<const Check> checks();

class Proofreader {
public:
    Proofreader();
    ~Proofreader();
    Proofreader(const Proofreader&) = delete;
    Proofreader& operator=(const Proofreader&) = delete;

    /// Notes the world between two ticks; call it before reading the lines of the tick that follows.
    void observe();
    /// Reads one line as it is written.
    void read(const Line& line);
    /// The classes that the line read last showed, as far as a single line shows them.
    const std::vector<std::string>& classesOfLastLine() const { return tally_.ofLine; }
    /// Ends the life: counts what only the whole of it shows, and answers all that was found.
    Findings finish();

private:
    Tally tally_;
    std::vector<std::unique_ptr<Watch>> watches_;
};

} // namespace proofreading
