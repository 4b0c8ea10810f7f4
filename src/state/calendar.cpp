/*
 * Converts slots into dates and dates into the words shown to the player. `time` and `setTime`
 * share one stored number, and `refreshDate` must run after a change before the date fields agree
 * with it. The text functions build on the numeric ones and on `renum`.
 */
#include "state/calendar.h"

#include <numeric>

#include "base/log.h"
#include "state/name_join.h"
#include "state/screens.h"
#include "state/texts.h"

namespace dns {
namespace {

const HotKey timeKey{"time"};
constexpr int mostEras = 999;

struct MonthAndDay {
    int month, day;
};

MonthAndDay monthAndDay(int t) {
    // Slot 97 is day 96 / 3 + 1 = 33 of the year, hence 2 February. The day never exceeds 365, so
    // the loop below stays within the twelve months.
    int day = static_cast<int>((t - 1LL) % slotsPerYear / slotsPerDay) + 1;
    // Division truncates towards zero, so slot 0 still gives 1 January; slot -2 is one that lands
    // here.
    if (day < 1) return {1, 31};
    int month = 0;
    while (day > montime[month]) day -= montime[month++];
    return {month + 1, day};
}

} // namespace

int time() { return ints[timeKey]; }

void setTime(int slot) {
    ints.set(timeKey.name, slot);
    screens().refreshtime();
}

void refreshDate() {
    const int now = time();
    eyear = getyearnum(now);
    emon = getmonthnum(now);
    eday = getdaynum(now);
    etime = gettimenum(now);
    eday10_0 = eday / 10;
    eday10_1 = eday % 10;
}

// Slot 1095 still belongs to year 1, slot 1096 opens year 2.
int getyearnum(int t) { return t < 1 ? 1 : (t - 1) / slotsPerYear + 1; }
int getmonthnum(int t) { return monthAndDay(t).month; }
int getdaynum(int t) { return monthAndDay(t).day; }

std::array<int, 2> gettimestartandend(int year, int mon) {
    if (year == 0) return {0, 0};
    const int length = at(montime, mon - 1);
    const int daysBefore = std::accumulate(montime.begin(), montime.begin() + mon - 1, (year - 1) * 365);
    // March of year 2 has 365 + 59 = 424 days before it, so it runs from slot 1273 to 1365.
    const int first = daysBefore * slotsPerDay + 1;
    return {first == 1 ? 0 : first, (daysBefore + length) * slotsPerDay};
}

std::string renum(int n) {
    if (n < 1) return {};
    if (typography::spaced()) return std::to_string(n); // English writes dates and numerals as digits
    // From 10 to 19 the ten stands without a leading one; 115 reaches the loop instead and does
    // get it.
    if (inRange(n, 10, 19)) return af["n10"] + renum(n - 10);
    std::string words;
    for (const int unit : {1000, 100, 10}) {
        if (n >= unit) words += textOf("n", n / unit) + textOf("n", unit);
        n %= unit;
    }
    return n >= 1 ? words + textOf("n", n) : words;
}

std::string getyearfromnum(int year) {
    if (year < 1) return af["pblank3"];
    std::string era;
    int yearOfEra = year;
    for (int k = 0; k < mostEras; ++k) {
        const std::string key = keyOf("dyear", k);
        // Eras must be numbered without gaps and by rising first year, as the search stops at the
        // first that is absent or still to come. With eras from years 1 and 6, year 8 is the third
        // of the second.
        if (!ints.contains(key) || year < ints[key]) break;
        era = helps[key];
        yearOfEra = year - ints[key] + 1;
    }
    return typography::joinName(era, yearOfEra == 1 ? af["year1"] : renum(yearOfEra)) + af["date1"] + ' ';
}

std::string getyear(int t) { return getyearfromnum(getyearnum(t)); }

std::string getmonthfromnum(int m) {
    // Where the mark after the month is only a slash, it cannot make a title by itself.
    return typography::spaced() ? typography::join(af["typography.month"], renum(m)) : renum(m) + af["date2"];
}

std::string gettimes(int t, bool withtime, bool withblank, bool isnum) {
    const auto [month, day] = monthAndDay(t);
    if (renum(day).empty()) logLine(keyOf("错误", day, "_", t));
    // Digits apply to month and day only; the year is worded by `getyear` regardless.
    const auto numeral = [isnum](int n) { return isnum ? std::to_string(n) : renum(n); };
    std::string text = getyear(t) + numeral(month) + af["date2"] + numeral(day) + af["date3"];
    if (withtime)
        text += af.get("typography.beforetime") + ' ' + textOf("time", gettimenum(t)) + (withblank ? " " : "");
    return text;
}

} // namespace dns
