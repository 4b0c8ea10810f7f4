#include "screens/shell/clock.h"

#include "flow/tick.h"
#include "persistence/saves.h"
#include "screens/shell/feed.h"
#include "state/texts.h"

namespace root {

Routine looptime() {
    for (;;) {
        co_await seconds(spawnWait);
        if (mayTick() && forshowpasthis.empty() && forshowprehis.empty()) swallow("tick", addtime);
    }
}

Routine savegame() {
    const Node notice = this1().add("ui/helps1");
    notice["Image/Text"].text(dns::af["waitsave"]);
    onsave1 = true;
    co_await seconds(0.5);
    swallow("save", savegame1);
    co_await seconds(0.5);
    notice.destroy();
    onsave1 = false;
}

void savegame1() { savegame2(); }

} // namespace root
