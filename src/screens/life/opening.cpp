#include "screens/life/opening.h"

#include "flow/life.h"
#include "flow/tick.h"
#include "persistence/saves.h"
#include "screens/dialogs.h"
#include "screens/life/black_screen.h"
#include "screens/shell/clock.h"
#include "screens/shell/main_screen.h"
#include "screens/widgets.h"
#include "state/persons.h"
#include "state/texts.h"

namespace root {
namespace {

void raiseMainScreen() {
    dns::cliveperson();
    buildMainScreen();
}

void showTutorialPage(const std::string& name, Action then) {
    const Node page = this1().replace("ui/" + name, name);
    page["text0"].text(dns::af[name]);
    // Escape and Enter turn the card as a tap does, as they close every other card.
    const Action next = withClickSound([page, then = std::move(then)] {
        page.destroy();
        then();
    });
    page.onClick(next);
    onKeys(page, next);
}

/// Time starts with the tap that closes the last card. A notice says so at once, so that the date is not tapped to
/// start what already runs, which would stop it. Like the save's notice it lets every click through.
Routine tellThatTimeRuns() {
    const Node notice = this1().add("ui/helps1", "timeruns");
    notice["Image"].set("width", 900);
    notice["Image/Text"].text(dns::af["timeruns"]);
    // It goes after a few seconds, or as soon as time stops.
    for (int tenth = 0; tenth < 40 && !onpause(); ++tenth) co_await seconds(0.1);
    notice.destroy();
}

/// The first save of a life.
void startevent6() {
    saveNow();
    if (dns::lifenum() == 1)
        showtutor0();
    else
        setOnpause(true);
    startPlaying();
}

/// The music starts and the night lifts.
void startevent5() {
    playbgm1();
    disblackeventbg(startevent6);
}

/// The main screen is built behind the intro's last text.
void startevent4() {
    raiseMainScreen();
    showblackevent(dns::af["startevent4"], startevent5);
}

/// A later life needs no intro. The end of the last one stopped the music.
void startlife() {
    raiseMainScreen();
    playbgm1();
    startevent6();
}

} // namespace

void startgame1() {
    if (dns::lifenum() != 1) return startlife();
    showblackeventbg();
    tellInTurn({"startevent0", "startevent1", "startevent2", "startevent3"}, startevent4);
}

void showtutor0() { showTutorialPage("tutor0", showtutor1); }

void showtutor1() {
    showTutorialPage("tutor1", [] {
        setOnpause(false);
        tellThatTimeRuns();
    });
}

} // namespace root
