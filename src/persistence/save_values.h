// What a save may hold. The readers take any file that is well formed; this pass, run once a life has been read,
// refuses what the rules never make and could not take: a number that the sums and products of the next ticks would
// carry past the range of an int, a link that can name no person, a code that no rule knows. Whatever it lets
// through, every rule accepts.
#pragma once

#include <array>
#include <string>

class person;

/// The fields of a person that name another one, -1 when they name nobody.
std::array<int, 22> linksOf(const person& p);

/// The first value of the life just read (this one, or the past one) that no rule takes, named for the error
/// report; "" when every value is fit.
std::string unfitValue(bool ispast);
