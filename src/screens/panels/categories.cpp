/*
 * Gathers characters into groups afresh from the current state on each call, and keeps no result
 * between calls. The full grouping takes the player's marks first, then her household, then files
 * the people she has met by station, and adds the ruling house last. The letter's selection starts
 * from that same grouping and only takes people out, so a change to the grouping reaches both
 * lists.
 */
#include "screens/panels/categories.h"

#include "characters/status.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace {

void addAll(IntSet& group, const IntSet& ids) {
    for (const int id : ids) group.add(id);
}

IntSet playersHousehold() {
    const person& player = thePlayer();
    IntSet group{player.fa, player.mo};
    // A parent id that finds nobody stays in the group but brings no children.
    for (const int id : {player.fa, player.mo})
        if (const person* parent = dns::persons.find(id)) addAll(group, parent->cds);
    group.add(dns::rejobp(Office::steward));
    addAll(group, dns::jobp(Office::favourite));
    if (player.par() != -1) group.add(player.par());
    // The parents' children include the player herself, so this must follow the additions.
    group.remove(Cast::player);
    return group;
}

/// Files an acquaintance by service, by birth and by nation, so one person may stand in several groups.
void fileByStation(Categories& groups, const person& p) {
    const bool serves = isworker(p, /*withgen=*/true, /*onlycenter=*/false);
    const bool foreign = isfori(p, /*withpos=*/false);
    // Tested before service, so a general who also serves is filed as military only.
    if (isgen(p)) {
        groups[Category::military].add(p.id);
    } else if (serves || thePlayer().job() == Office::regent) { // everyone answers to a regent
        groups[Category::officials].add(p.id);
    }
    // Under a regent, someone who does not serve can stand among the officials and still be filed
    // here as gentry or commoner.
    if (isro(p)) {
        groups[Category::nobility].add(p.id);
    } else if (!serves && !isro0(p) && !foreign) {
        groups[dns::checkrich(p.id, 2) ? Category::gentry : Category::commoners].add(p.id);
    }
    if (foreign) groups[Category::foreigners].add(p.id);
}

} // namespace

IntSet markedPeople(int category) {
    switch (category) {
    case Category::beloved: return {dns::onlove()};
    case Category::close: return dns::onstars1;
    case Category::followed: return dns::onstars;
    case Category::disliked: return dns::onstars2;
    default: fail("no such mark", category);
    }
}

Categories peopleCategories() {
    Categories groups;
    for (int mark = Category::beloved; mark <= Category::disliked; ++mark) groups[mark] = markedPeople(mark);
    groups[Category::household] = playersHousehold();
    const int ruler = dns::kingid();
    // The ruler is skipped here and joins the ruling house below, met or not.
    for (const person& p : dns::persons)
        if (p.has(Flag::metPlayer) && !p.isPlayer() && p.id != ruler) fileByStation(groups, p);
    groups[Category::rulingHouse].add(ruler);
    for (const int title : dns::officeCodes()) {
        if (dns::officeIs(title, OfficeClass::rulingHouseRoll)) addAll(groups[Category::rulingHouse], dns::jobp(title));
    }
    return groups;
}

Categories letterSubjects(int addressee) {
    const person& reader = who(addressee);
    const int towardPlayer = reader.getloyalty(Cast::player);
    Categories groups = peopleCategories();
    // Equal loyalty stays: with 60 toward the player, a subject at 60 is kept and one at 61 goes.
    for (IntSet& group : groups) {
        for (const int id : group.items())
            if (id == addressee || !dns::checklive(id) || reader.getloyalty(id) > towardPlayer) group.remove(id);
    }
    return groups;
}
