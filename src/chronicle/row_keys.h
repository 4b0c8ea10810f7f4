// What a row can read and whom its texts fit: the keys that a row's pieces can make for any record it applies to,
// the ages its condition holds a role to, and whether a mark fits the persons of one record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chronicle/marks.h"
#include "chronicle/notation.h"
#include "state/vocabulary/standing.h"

namespace chronicle {

/// Every key of the game's texts that the row's key pieces can make, for any record that its condition admits: a
/// number in a key takes the values that the condition allows (`p6 in {8,9}`), a turn among n tellings 0 to n-1.
std::vector<std::string> keysOf(const Row& row);

/// The youngest age that the row's condition admits in the role (a cell, or `playerRole`); 0 where it admits any.
int youngestAdmitted(const Row& row, int role);

/// The oldest age that the row's condition admits in the role; `unknownAge`, taken for grown, where it admits any.
int oldestAdmitted(const Row& row, int role);

/// Who stands in a role of one record, as a mark asks.
struct RolePerson {
    int age = 0;
    int sex = 0;
    Standing standing = Standing::common;
};

/// Whether a mark fits the persons of a record; `person` answers for a role, or nothing for a role that the record
/// leaves empty, which no mark holds to anything.
bool fits(const Mark& mark, const std::function<std::optional<RolePerson>(int role)>& person);

} // namespace chronicle
