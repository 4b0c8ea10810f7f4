// Lines made up for the proofreader's tests, read one after another as the simulator reads a life.
#pragma once

#include <string>
#include <vector>

#include "base/ints.h"
#include "proofreading/proofreader.h"
#include "proofreading/words.h"
#include "state/segments.h"

/// A line as the simulator hands it over: its record (slot, place, parent, type, arguments…), its segments, whether
/// the feed showed it and whose pages list it.
struct Reading {
    Ints record;
    Segments segments;
    bool fed = false;
    Ints audience = {};
};

/// What the proofreader counts in these lines, read in order as one life.
proofreading::Counts proofread(const std::vector<Reading>& lines);
/// How many lines the proofreader counts under the class `name` among all of them ("all: …") or the feed's.
int counted(const std::vector<Reading>& lines, const std::string& key);
/// The date that opens a line of `slot`, with its blank.
std::string dated(int slot);
