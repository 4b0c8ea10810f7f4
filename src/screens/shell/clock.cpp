#include "screens/shell/clock.h"

#include "flow/tick.h"
#include "persistence/saves.h"
#include "screens/shell/feed.h"
#include "state/calendar.h"
#include "state/texts.h"

namespace root {

Routine looptime() {
    for (;;) {
        co_await seconds(spawnWait);
        if (mayTick() && forshowpasthis.empty() && forshowprehis.empty()) swallow("tick", addtime);
    }
}

Routine savegame(bool askedFor) {
    // The notice that time has begun to run stands where this one does.
    if (const Node told = this1().find("timeruns")) told.destroy();
    const int at = dns::time();
    const Node notice = this1().add("ui/helps1");
    notice["Image/Text"].text(dns::af["waitsave"]);
    onsave1 = true;
    co_await seconds(0.5);
    swallow("save", savegame1);
    // The files are written during the half second after; should they need longer, the notice stays until they are.
    co_await seconds(0.5);
    bool saved = false;
    swallow("save", [&saved] { saved = endSave(); });
    onsave1 = false;
    if (saved) lastSavedAt = at;
    if (saved && askedFor && notice) {
        notice["Image/Text"].text(dns::af["savedone"]);
        co_await seconds(1.5);
    }
    notice.destroy();
}

void savegame1() { beginSave(); }

bool saveNow() {
    const int at = dns::time();
    if (!savegame2()) return false;
    lastSavedAt = at;
    return true;
}

std::string quitQuestion() {
    // A player who saved by hand may believe that save covers more than it does: the date says what will be lost.
    if (lastSavedAt < 1) return dns::af["askquit"] + dns::af["askquit1"];
    const std::string blank = typography::spaced() ? " " : "";
    return dns::af["askquit"] + dns::af["askquit2"] + blank + dns::gettimes(lastSavedAt, true, false, false) +
           dns::af["askquit3"];
}

} // namespace root
