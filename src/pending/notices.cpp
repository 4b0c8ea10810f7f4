/*
 * Gathers changes of feeling and skill into a queue and words each one for the screen.
 * `addchangelo` leaves a new change in the entry that already waits for the same kind and subject,
 * and `relotext` only reads an entry.
 */
#include "pending/notices.h"

#include <algorithm>

#include "characters/names.h"
#include "characters/titles.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/texts.h"

void root::addchangelo(ChangeNotice notice) {
    notice.moment = dns::time();
    const auto same = [&notice](const ChangeNotice& waiting) {
        return waiting.kind == notice.kind && waiting.subject == notice.subject;
    };
    const auto waiting = std::ranges::find_if(lotexts, same);
    if (waiting == lotexts.end()) return lotexts.push_back(notice);
    // The entry keeps its place in the queue and the turns it has waited. A waiting +2 that meets
    // -2 comes to 0 and is erased.
    waiting->delta += notice.delta;
    waiting->moment = notice.moment;
    if (waiting->delta == 0) lotexts.erase(waiting);
}

// A notice stands alone on the screen, so in English it starts with a capital, as the skills and titles do on the
// sheet.
std::string root::relotext(const ChangeNotice& notice) {
    const auto [kind, subject, delta] = std::tuple(notice.kind, notice.subject, notice.delta);
    if (kind == ChangeNotice::skill) return typography::capitalised(keyOf(textOf("skill", subject), " +", delta));
    if (kind == ChangeNotice::loyalty && !dns::persons.contains(subject)) return "";
    const std::string feeling = typography::join(rejobints(who(subject)), dns::rename(subject),
                                                 textOf(kind == ChangeNotice::love ? "lotexta1" : "lotexta0"));
    // A negative number brings its own minus sign: 3 gives " +3", -3 gives " -3".
    return typography::capitalised(keyOf(feeling, delta < 0 ? " " : " +", delta));
}
