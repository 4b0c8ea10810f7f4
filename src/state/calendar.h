// Time is a count of slots from 1: three to a day, 1095 to a year, no leap years.
#pragma once

#include <array>
#include <string>

constexpr int slotsPerDay = 3;
constexpr int slotsPerYear = 365 * slotsPerDay;

/// The parts of a day, as `dns::etime` holds them.
namespace DayPart {
constexpr int morning = 1, noon = 2, evening = 0;
}

namespace dns {

/// The number of days of each month; a year has no leap day.
inline constexpr std::array montime = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The date of the current slot, as `refreshDate` last worked it out.
/// The game year of the current slot, from 1.
inline int eyear = 1;
/// The month of the current slot, from 1.
inline int emon = 0;
/// The day of the month of the current slot, from 1.
inline int eday = 0;
/// The part of day of the current slot: 1 morning, 2 afternoon, 0 evening.
inline int etime = 0;
inline int eday10_0 = 0; ///< The ten-day period of the month.
inline int eday10_1 = 0; ///< The day within that period.

/// The current slot.
int time();
/// Sets the slot and redraws the clock; the date fields stay as they are.
void setTime(int slot);
/// Works the date fields out from the current slot.
void refreshDate();

/// A date gate of the storylines: whether month `m` of game year `y` - 2 has come.
inline bool aftertime(int y, int m) { return eyear > y - 2 || (eyear == y - 2 && emon >= m); }

/// The game year of a slot.
int getyearnum(int t);
/// The month of a slot.
int getmonthnum(int t);
/// The day of the month of a slot.
int getdaynum(int t);
/// The day of a slot, counted from 0 for the first day of the game: its morning, noon and evening share it. The
/// world before the game (slot 0) has no day of its own.
constexpr int dayOf(int slot) { return (slot - 1) / slotsPerDay; }
/// The `DayPart` of a slot.
inline int gettimenum(int t) { return t % slotsPerDay; }
/// The first and last slot of a month. The very first month also holds slot 0, the time before the game.
std::array<int, 2> gettimestartandend(int year, int mon);

/// A numeral as the language writes it in running text; empty below 1.
std::string renum(int n);
/// A game year with its era's name, ending in a blank.
std::string getyearfromnum(int year);
/// The game year of a slot with its era's name, ending in a blank.
std::string getyear(int t);
/// The title of a month's page.
std::string getmonthfromnum(int m);
/// The date of a slot; `withtime` adds the part of day and then `withblank` a blank; `isnum` asks for digits.
std::string gettimes(int t, bool withtime, bool withblank, bool isnum);

} // namespace dns
