#include "screens/life/endings.h"

#include "flow/ending.h"
#include "flow/life.h"
#include "persistence/saves.h"
#include "screens/dialogs.h"
#include "screens/life/black_screen.h"
#include "screens/life/creation_form.h"
#include "screens/sounds.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

/// The life is saved as finished first, so that a program closed on the next life's form resumes there.
void overeventend() {
    markLifeEnded();
    savegame2();
    overeventend1();
}

} // namespace

void showVictoryScreen() {
    stopbgm();
    playse("win");
    const Node page = this1().replace("ui/gameend", "gameend");
    label(page["Image"], {{"Text", "gameend1"}, {"line/title", "gameend4"}});
    onPress(page["Image/bt0"], dns::af["gameend2"], [page] {
        page.destroy();
        showask(dns::af["askrestart"], newgame0, EnterKey::takesNo);
    });
    onPress(page["Image/bt1"], dns::af["gameend3"], [page] {
        page.destroy();
        gameover(Ending::victory);
    });
}

void showEndingTexts() {
    clearscreen();
    stopbgm();
    showblackeventbg();
    tellInTurn(endingTextKeys(ending.value()), overeventend);
}

void overeventend1() {
    passToNextLife();
    disblackeventbg(newgame);
}

void newgame() {
    showmask();
    dns::setLifenum(dns::lifenum() + 1);
    startgame();
}

void newgame1() {
    // A save still being written would otherwise write into the folder after it is gone.
    endSave();
    deletesavewithlife(dns::lifenum());
    showmask();
    startgame();
}

void newgame0() {
    deleteallsave();
    const std::string language = dns::sf["lan"];
    forgetEverything();
    // The dictionary stays loaded, so the language stays chosen: else the new world's names would come in the other.
    dns::sf.set("lan", language);
    newgame();
}

} // namespace root
