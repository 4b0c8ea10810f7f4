#include "screens/shell/feed.h"

#include "chronicle/history.h"
#include "flow/tick.h"
#include "pending/notices.h"
#include "screens/text/rows.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/reset.h"

namespace root {
namespace {

constexpr std::size_t feedLength = 50;

/// The ink of a notice of loyalty, of love and of a skill.
constexpr std::array<ui::Color, 3> noticeInks{{{73, 92, 130, 0}, {130, 75, 73, 0}, {74, 130, 73, 0}}};

/// The first of a queue, taken out; empty when there is none or it has been destroyed.
Node takeFirst(std::deque<Node>& queue) {
    if (queue.empty()) return {};
    const Node first = queue.front();
    queue.pop_front();
    return first;
}

/// A notice belongs to its moment. One that has waited longer than this many turns, while time ran fast and the
/// notices came faster than they can be read, is dropped: otherwise they would go on for a minute after time stopped.
constexpr int staleTurns = 4;

void showNextNotice() {
    // The night that tells the end or the beginning of a life is no moment of it: what waited is past, and a notice
    // would float over the night's arrow.
    if (const Node night = this1().find("blackevent"); night && night.onScreen()) return lotexts.clear();
    for (ChangeNotice& waiting : lotexts) ++waiting.waited;
    std::erase_if(lotexts, [](const ChangeNotice& waiting) { return waiting.waited > staleTurns; });
    // Once time has stopped, only its last moment is still told: what came before had its turn while time ran.
    if (onpause()) std::erase_if(lotexts, [](const ChangeNotice& waiting) { return waiting.moment < dns::time(); });
    if (lotexts.empty()) return;
    const ChangeNotice notice = lotexts.front();
    lotexts.pop_front();
    const Node line = this1()["lotexta"].text(relotext(notice));
    line.set("ink", noticeInks.at(notice.kind));
    line.play("lotexta");
}

} // namespace

void addpasthis(IntSpan record) {
    const Segments text = history::re(record);
    if (text.empty()) return;
    const Node row = chronicleRow(withPaleDate(text, record[0]), /*ispast=*/false, RowKind::feed);
    forshowpasthis.push_back(row.hide().moveTo(screen()["main/lrect/content"]));
}

Routine showpasthis() {
    for (;;) {
        const Node row = takeFirst(forshowpasthis);
        if (row) forshowpasthis1.push_back(row.show());
        if (const Node pending = takeFirst(forshowprehis)) showobj(pending);
        if (forshowpasthis1.size() > feedLength) takeFirst(forshowpasthis1).destroy();
        if (row) setlrecth();
        co_await nextFrame();
    }
}

Routine setrrecth() { return scrollNextFrame(screen().find("main/rrect"), 0); }

Routine setlrecth() { return scrollNextFrame(screen().find("main/lrect"), 1); }

Routine showchangelo() {
    for (;;) {
        co_await seconds(0.75);
        if (dns::ongame && !lotexts.empty()) swallow("change notice", showNextNotice);
    }
}

} // namespace root
