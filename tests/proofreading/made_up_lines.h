// Lines made up for the proofreader's tests, read one after another as the simulator reads a life.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/ints.h"
#include "proofreading/proofreader.h"
#include "proofreading/words.h"
#include "state/segments.h"

/// A line as the simulator hands it over: its record (slot, place, parent, type, arguments…), its segments, whether
/// the feed showed it and whose pages list it; and what the composer would hand over with it: the segments that name
/// a party's host and the keys of the texts it read. Each name is styled by the title code that the record gives it.
struct Reading {
    Ints record;
    Segments segments;
    bool fed = false;
    Ints audience = {};
    std::set<std::size_t> hosts = {};
    std::vector<std::string> keys = {};
    std::map<std::size_t, std::string> kinWords = {}; ///< The word of kinship written before the name of a segment
};

/// A line that must count under the class `fault`, or must not (a count of 0). A case without a record is read with
/// the record that `expectCounts` is given.
struct Case {
    Segments line;
    std::string fault;
    int count = 1;
    Ints record = {};
    std::set<std::size_t> hosts = {}; ///< The segments that name a party's host, as the composer would say
    std::map<std::size_t, std::string> kinWords = {}; ///< The kin word the composer wrote before a segment's name
};

/// Reads each case as a life of its own, and expects it to count under "all: FAULT" as often as it says.
void expectCounts(std::span<const Case> cases, const Ints& record = {40, 0, -1, 99});
/// What the proofreader counts in these lines, read in order as one life.
proofreading::Counts proofread(const std::vector<Reading>& lines);
/// How many lines the proofreader counts under the class `name` among all of them ("all: …") or the feed's.
int counted(const std::vector<Reading>& lines, const std::string& key);
/// The date that opens a line of `slot`, with its blank.
std::string dated(int slot);
