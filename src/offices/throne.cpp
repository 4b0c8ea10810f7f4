/*
 * Answers who the ruler's sons are and who holds sway over the realm, working from the persons'
 * present state at each call and storing nothing. The other queries about sons all build on
 * kingsons, whose empty list for a vacant throne keeps firstkingson from looking up a ruler who is
 * not there.
 */
#include "offices/throne.h"

#include "families/most_influential.h"
#include "offices/holders.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace {

/// The ruler's loyalty toward the player, which counts only once she has saved his life.
int rulersDevotion() {
    if (dns::kingid() == -1 || !dns::flags[StoryMark::playerSavedRuler]) return 0;
    return who(dns::kingid()).getloyalty(Cast::player);
}

} // namespace

Ints dns::kingsons() {
    Ints sons;
    if (kingid() == -1) return sons;
    for (const int id : who(kingid()).cds) {
        if (checklive(id) && who(id).sex() == Sex::male) sons.push_back(id);
    }
    return sons;
}

Ints dns::lkingsons() {
    Ints sons = kingsons();
    std::erase_if(sons, [](int id) { return who(id).age() < 16; });
    return sons;
}

int dns::kingsonnum() { return kingsons().count(); }

int dns::firstkingson() {
    for (const int id : kingsons()) {
        // Without the test for -1, a son of unknown mother would match a ruler whose par is -1.
        if (who(id).mo != -1 && who(id).mo == who(kingid()).par()) return id;
    }
    return -1;
}

int dns::getkingdomboss() {
    MostInfluential power(-1);
    for (const int office : {Office::empressDowager, Office::ruler}) {
        for (const int id : jobp(office)) power.offer(who(id));
    }
    return power.chosen();
}

bool dns::cancontrlking(bool withmo) {
    if (kingid() == -1) return false;
    const person& ruler = who(kingid());
    if (withmo && checklive(Cast::dowager)) {
        const person& dowager = who(Cast::dowager);
        // The dowager counts only while her eff exceeds the ruler's; otherwise the ruler's own
        // devotion or the player's eff must decide.
        if (dowager.eff > ruler.eff && dowager.getloyalty(Cast::player) > 69) return true;
    }
    return rulersDevotion() > 99 || thePlayer().eff > ruler.eff;
}

bool dns::iskinginlove() { return rulersDevotion() > 0; }
