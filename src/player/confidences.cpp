/*
 * Lets the player talk to a friend about a third person and settles what comes of it. `checksublo`
 * tests the friend's own feelings, then draws for a complaint and, failing that, for praise.
 * Either one walks a list of people the player has marked, and the first one drawn ends the talk.
 * A complaint lowers the listener's loyalty before `actOnComplaint` reads it, so the player's
 * words can themselves tip the scale toward punishment.
 */
#include "player/confidences.h"

#include "characters/status.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "player/encounter.h"
#include "state/stores.h"

namespace {

void postAway(person& patron, person& official) {
    record(Event::enemyPostedAway, titled(patron), titled(official));
    dns::topjob(official.id, /*prov=*/-1, Appointer::ruler, /*eventnum=*/-1);
    addlo(official, patron.id, -10, mild);
    official.addflag(Flag::betrothalContested);
    official.addPre(-5);
}

void reprimand(person& patron, person& enemy) {
    record(Event::enemyReprimanded, titled(patron), titled(enemy));
    enemy.addPre(-5);
    addlo(enemy, patron.id, -10, mild);
}

void banish(person& patron, person& enemy) {
    const int order = record(Event::enemyBanished, titled(patron), titled(enemy));
    enemy.pos = drawInt(Place::firstProvince, Place::lastProvince);
    dns::changefamipos(enemy.id, enemy.pos, order);
    // Not `mild`, unlike the loss in the other two punishments, so this one may go as far as
    // enmity.
    addlo(enemy, patron.id, -30);
    enemy.addflag(Flag::castOut);
    enemy.addPre(-5);
    if (enemy.master == -1) return;
    enemy.setJob(Office::none);
    // Must come before `master` is cleared, since that field is what finds the list to leave.
    who(enemy.master).employee.remove(enemy.id);
    enemy.master = -1;
}

/// The dowager or the ruler acts on a complaint against someone far beneath them, and of no concern to them.
void actOnComplaint(person& patron, person& enemy) {
    if (patron.id != Cast::dowager && patron.id != dns::kingid()) return;
    // With influence 5000 the patron acts against someone at 3999, but not at 4000.
    if (patron.eff <= enemy.eff + 1000 || patron.getloyalty(enemy.id) > 29) return;
    // A failed draw spares nobody: the official falls through to the branches below. Whoever loves
    // the player can at worst be reprimanded.
    if (!lovesPlayer(enemy) && isworker(enemy, /*withgen=*/true, /*onlycenter=*/false) && inCapital(enemy) &&
        tjobl(enemy) >= 15 && chance(0.1F)) {
        postAway(patron, enemy);
    } else if (dns::checkrich(enemy.id, 0)) {
        reprimand(patron, enemy);
    } else if (!lovesPlayer(enemy) && inCapital(enemy) && !oneOf(enemy.job(), {Office::merchant, Office::eunuch})) {
        banish(patron, enemy);
    }
}

/// Whether `id` is someone else, for whom `listener` cares less than for the player.
bool canBeDiscussed(const person& listener, int id) {
    return id != listener.id && dns::checklive(id) && listener.getloyalty(id) < regardOf(listener);
}

bool complain(person& listener, int place) {
    // Each candidate has a separate 10% draw, so with three of them somebody is named in about 27%
    // of calls.
    for (const int id : dns::onstars2.items()) {
        if (!canBeDiscussed(listener, id) || !chance(0.1F)) continue;
        record(Event::complainsOfEnemy, place, titled(listener), titled(id));
        addlo(listener, id, -3, mild);
        if (listener.getlove(id) >= 1) addlove(listener, id, -2, tentative);
        actOnComplaint(listener, who(id));
        return true;
    }
    return false;
}

bool praise(person& listener, int place) {
    Ints favourites = dns::onstars1.items();
    favourites.push_back(dns::onlove());
    for (const int id : favourites) {
        if (!canBeDiscussed(listener, id) || listener.getloyalty(id) < -29 || !chance(0.1F)) continue;
        person& favourite = who(id);
        const bool jealous = lovesPlayer(listener) && favourite.sex() == Sex::male && isAdult(favourite) &&
                             favourite.getlove(Cast::player) >= 1;
        record(Event::praisesFavourite, place, titled(listener), titled(favourite), jealous);
        // Praise of a rival in love works against him, though never to the point of enmity.
        addlo(listener, id, jealous ? -3 : +3, {.canheat = !jealous});
        return true;
    }
    return false;
}

} // namespace

bool dns::checksublo(int tid, int lo) {
    person& listener = who(tid);
    if (regardOf(listener) < 70 || isDisliked(listener)) return false;
    return (chance(0.1F) && complain(listener, lo)) || (chance(0.05F) && praise(listener, lo));
}
