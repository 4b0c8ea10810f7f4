// The parties that the calendar brings: birthdays and the court's feasts, planned ten days ahead.
#include "base/random.h"
#include "characters/birthdays.h"
#include "characters/marriage.h"
#include "flow/phases.h"
#include "offices/holders.h"
#include "parties/planning.h"
#include "pending/offers.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

// The clock counts day parts, three to a day, so the horizon of 30 is ten days and a party falls
// in the same part of the day in which it is planned.
int partyDay() { return dns::time() + planningHorizon; }

/// The most influential candidate who is free, in good standing and suitable; -1 for none.
template <class Suitable>
int findHost(const Ints& candidates, const Ints& engaged, Suitable suitable) {
    // Starting from zero with a strict comparison means that a candidate without positive
    // influence is never chosen, and that of two equals the one listed first wins.
    int host = -1, mostInfluence = 0;
    for (const int id : candidates) {
        // This test must come before who(id), since the lists of elders can hold -1 where a parent
        // is missing.
        if (engaged.contains(id) || !dns::checklive(id)) continue;
        const person& candidate = who(id);
        if (candidate.job() < 0 || candidate.eff <= mostInfluence || !suitable(candidate)) continue;
        host = id;
        mostInfluence = candidate.eff;
    }
    return host;
}

// It is the host's feeling for the guest of honour that counts, not the reverse, and a neutral 0
// is enough.
bool wouldCelebrate(const person& host, const person& p) { return host.getloyalty(p.id) >= 0 && host.pos == p.pos; }

void planBirthday(int kind, int host, const person& p) {
    // The host and the guest of honour stand from index 3 on, where engagedAtHorizon looks for
    // people, so both count as taken for that slot.
    if (host != -1) dns::addparty({partyDay(), who(host).pos, kind, host, p.id});
}

/// A parent or grandparent gives the party; for the player, the dowager does.
void planFamilyParty(const person& p, int kind, const Ints& engaged) {
    Ints elders = {p.fa, p.mo};
    for (const int parent : {p.fa, p.mo}) {
        if (parent != -1) elders.insert(elders.end(), {who(parent).fa, who(parent).mo});
    }
    const int host = findHost(elders, engaged, [&p](const person& elder) { return wouldCelebrate(elder, p); });
    // While the dowager lives she comes before any elder found, even if she is already engaged in
    // that slot.
    planBirthday(kind, p.isPlayer() && dns::checklive(Cast::dowager) ? Cast::dowager : host, p);
}

/// A descendant gives the party, or failing that a pupil.
void planJubilee(const person& p, const Ints& engaged) {
    // The list runs down to great-grandchildren. The loops walk the children's own lists, not the
    // one that is growing.
    Ints descendants = p.cds.items();
    for (const int child : p.cds) {
        descendants.append(who(child).cds);
        for (const int grandchild : who(child).cds) descendants.append(who(grandchild).cds);
    }
    const auto suitable = [&p](const person& host) {
        return wouldCelebrate(host, p) && host.age() >= 16 && host.mourning == 0;
    };
    int host = findHost(descendants, engaged, suitable);
    // Pupils are looked at only when no descendant qualifies, however influential they are.
    if (host == -1) host = findHost(p.apps.items(), engaged, suitable);
    planBirthday(PartyKind::jubilee, host, p);
}

/// Ages are those before the birthday.
void planBirthdayParty(const person& p, const Ints& engaged) {
    if (p.age() == 0) {
        planFamilyParty(p, PartyKind::firstBirthday, engaged);
    } else if (p.age() == 15 && p.sex() == Sex::female) {
        planFamilyParty(p, PartyKind::hairpinRite, engaged);
    } else if (p.age() == 19 && p.sex() == Sex::male) {
        planFamilyParty(p, PartyKind::cappingRite, engaged);
    } else if (p.job() == Office::empressDowager) {
        // This branch comes before the jubilees, so a dowager of 59 has her yearly party and no
        // jubilee. She is her own host, so no other is sought.
        dns::addparty({partyDay(), Place::capital, PartyKind::dowagerBirthday, p.id});
    } else if (oneOf(p.age(), {49, 59, 69, 79, 89})) {
        // An age of 49 here means that the fiftieth birthday is coming.
        planJubilee(p, engaged);
    }
}

bool isFreeToGoOut(int id) { return dns::checklive(id) && id != dns::kingid() && who(id).pos == Place::capital; }

bool isYoungCompanion(const person& p) {
    return p.eff >= 500 && inRange(p.age(), 10, 25) && !ismarried(p, /*withpre=*/true);
}

/// The player's admirers and girl friends ask her to see the new year in with them.
void planNewYear() {
    // The party is entered first because each invitation carries its key.
    const int key = dns::addparty({partyDay(), Place::capital, PartyKind::newYear});
    bool asked = false;
    const auto ask = [&](int id) {
        root::senddate({partyDay(), 0, id, key});
        asked = true;
    };
    for (const auto& [id, love] : IntMap(thePlayer().relove)) {
        if (love >= 70 && isFreeToGoOut(id) && who(id).getloyalty(Cast::player) > 0) ask(id);
    }
    for (const auto& [id, loyalty] : IntMap(thePlayer().reloyalty)) {
        // The chance comes last, so it is drawn only for those who meet every other condition.
        if (loyalty >= 70 && isFreeToGoOut(id) && who(id).sex() == Sex::female && isYoungCompanion(who(id)) &&
            chance(0.5F))
            ask(id);
    }
    // The best friend is a fallback for when nobody was asked: a loyalty of 1 is enough for her
    // and no chance is drawn.
    if (asked || !isFreeToGoOut(Cast::bestFriend)) return;
    const person& bestFriend = who(Cast::bestFriend);
    if (bestFriend.getloyalty(Cast::player) >= 1 && isYoungCompanion(bestFriend)) ask(bestFriend.id);
}

/// The greatest lady of the capital invites to see the blossom.
void planFlowerViewing() {
    const Ints engaged = engagedAtHorizon();
    Ints ladies = dns::holdersOf(Office::empressDowager);
    ladies.append(dns::jobp(Office::empress));
    for (const int office : dns::gover) {
        // An office may have no holder, in which case find gives null and there is no wife to add.
        const person* minister = dns::persons.find(dns::rejobp(office));
        if (minister && dns::checklive(minister->par()) && minister->waitm <= 0) ladies.push_back(minister->par());
    }
    for (const int title : {Office::housePrinceSpouse, Office::housePrinceWidow, Office::dukeSpouse, Office::dukeWidow})
        ladies.append(dns::jobp(title));
    // Influence alone ranks the ladies, so the order in which the offices were added decides only
    // between equals.
    const int host = findHost(ladies, engaged, [](const person& lady) {
        return lady.pos == Place::capital && isAdult(lady) && lady.mourning == 0;
    });
    if (host != -1) dns::addparty({partyDay(), Place::capital, PartyKind::flowerViewing, host});
}

bool nowIs(int month, int day, int part) { return dns::emon == month && dns::eday == day && dns::etime == part; }

} // namespace

Ints engagedAtHorizon() {
    constexpr int firstPerson = 3;
    Ints engaged;
    for (const auto& [key, party] : dns::preparties) {
        // Only parties in exactly the same slot count. One with three entries or fewer, such as
        // the new year's, names nobody and is passed over.
        if (party.count() > firstPerson && party[0] == partyDay()) engaged.append(IntSpan(party).subspan(firstPerson));
    }
    return engaged;
}

void phase::birthdayParties() {
    if (dns::etime != DayPart::noon) return;
    // Taken once before the loop, so parties planned during this pass are not in it.
    const Ints engaged = engagedAtHorizon();
    // The player joins the list just for this pass, so that her birthday goes through the same
    // rules. The loop runs over a copy of the list.
    dns::liveperson.push_back(Cast::player);
    for (const int id : Ints(dns::liveperson)) {
        if (dns::checklive(id) && prebirth(who(id)))
            swallow("birthday party", [&] { planBirthdayParty(who(id), engaged); });
    }
    // Without this she would stay among the living characters for whatever reads the list next.
    dns::liveperson.remove(Cast::player);
}

void phase::fixedDates() {
    if (nowIs(12, 22, DayPart::evening)) swallow("new year", planNewYear);
    if (nowIs(12, 29, DayPart::evening) && dns::checklive(Cast::dowager) && dns::ints[Counter::yearEndBanquet] == 0) {
        record(Event::yearEndBanquetOrdered, Office::empressDowager, Cast::dowager);
    }
    // Clearing the counter after the new year lets the banquet be ordered again at the next year's
    // end, since the order above needs it at zero.
    if (nowIs(1, 5, DayPart::morning)) dns::ints.set(Counter::yearEndBanquet, 0);
    if (nowIs(6, 21, DayPart::noon)) dns::addparty({partyDay(), Place::capital, PartyKind::loversFestival});
    if (nowIs(12, 21, DayPart::evening)) dns::addparty({partyDay(), Place::capital, PartyKind::yearEnd});
    // Planned at noon on the 2nd, the viewing takes place at noon on the 12th.
    if (nowIs(4, 2, DayPart::noon)) swallow("flower viewing", planFlowerViewing);
}
