/*
 * Fills the top bar from the game's state and binds its buttons. `pretop` sets captions and
 * handlers, `showtop` refreshes every figure, and the single refresh functions let other code
 * redraw one part after a change. The server's currency is the one value kept here; the rest is
 * read or worked out at each redraw.
 */
#include "screens/shell/top_bar.h"

#include "characters/influence.h"
#include "characters/names.h"
#include "flow/household.h"
#include "flow/tick.h"
#include "offices/holders.h"
#include "screens/account/shop.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/portraits.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/purse.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace root {
namespace {

// Starts at 0 in each run and changes only through `setFish`, which redraws the label in the same
// call.
int serverCurrency = 0;

Node top() { return screen()["top"]; }

} // namespace

void pretop() {
    onPress(top()["face"], [] { showinfo(Cast::player, /*ispast=*/false); });
    onPress(top()["money/Text/addbt"], [] { showask(dns::af["askaddmoney"], re1); });
    onPress(top()["money/bt"], showmoneyresources);
    onPress(top()["fish/Text/addbt"], al3);
    label(top(), {{"money/bt/Text", "money"}, {"fish/text0", "ccc00"}});
    // This button toggles the pause and clears `contrlpause`; the next one sets that flag and
    // makes time run whether or not it was stopped.
    top()["timebt"].onClick([] {
        contrlpause = false;
        setOnpause(!onpause());
    });
    top()["timebt1"].onClick([] {
        contrlpause = true;
        setOnpause(false);
    });
    resethelp("");
}

void showtop() {
    top().show();
    dns::refreshDate();
    refreshtime();
    refreshmoney(0);
    refreshfish();
    refreshage();
    refreshface();
    refresheff();
}

void refreshtime() {
    top()["timebt/Text"].text(dns::gettimes(dns::time(), /*withtime=*/true, /*withblank=*/true, /*isnum=*/true));
}

void refreshage() {
    // "Year 3/17   Life 2": the pieces are joined as a sentence's are, so that English gets its blanks between them.
    top()["age/Text"].text(typography::join(dns::af["age4"], std::to_string(dns::eyear) + "/17   ", dns::af["age2"],
                                            std::to_string(dns::lifenum()), dns::af["age3"]));
}

void refreshface() {
    // Without a player in the table there is no portrait or name to look up, and the bar keeps
    // what it showed.
    if (!dns::persons.contains(Cast::player)) return;
    showPortrait(top()["face/Image"], Cast::player, /*ispast=*/false);
    top()["face/Text"].text(dns::rename(Cast::player));
}

// The figure as the world holds it now, worked out without being kept: a redraw, after a language switch for one,
// changes nothing of the world.
void refresheff() { top()["life/Text"].text(dns::af["infot8"] + " " + std::to_string(influenceNow(thePlayer()))); }

void refreshplay() { top()["timebt/Image"].sprite(onpause() ? "ui/playbt1" : "ui/playbt0"); }

// Both divisions drop the remainder: 100000 is written in full, 129999 becomes 12 with the
// ten-thousands word, and 10000001 becomes 10 with the millions word. Negative amounts pass the
// first test and are written in full.
std::string moneyText(int amount) {
    if (amount <= 100'000) return std::to_string(amount);
    if (amount <= 10'000'000) return std::to_string(amount / 10'000) + dns::af["wan"];
    return std::to_string(amount / 1'000'000) + dns::af["baiwan"];
}

void refreshmoney(int type) {
    swallow("money label", [type] {
        const std::string text = moneyText(money());
        const Node amount = top()["money/Text"].text(text);
        // The label has a second text node inside it, which must carry the same figure.
        amount["Text"].text(text);
        amount.play(type == 0 ? "money" : "money1");
    });
}

int fish() { return serverCurrency; }

void setFish(int count) {
    serverCurrency = count;
    refreshfish();
}

void refreshfish() { top()["fish/Text"].text(std::to_string(serverCurrency)); }

void showmoneyresources() {
    const float level = household::management();
    const int estates = dns::ints[Holding::estates], fief = dns::ints[Holding::allowance],
              favourites = dns::jobpcount(Office::favourite);

    std::string text;
    int line = 0;
    // The order matters: `line` counts along with the figures, so the first takes text 0 of
    // "moneys" and the seventh text 6. A figure added in the middle shifts the captions of all
    // that follow.
    for (const int figure : {estates, household::estateIncome(level), fief, household::yearlyAllowance(level),
                             household::upkeep(level), favourites, household::favouriteWage * favourites})
        text += typography::join(textOf("moneys", line++), std::to_string(figure));
    showtip(text + dns::af["moneysh"]);
}

} // namespace root
