// The betrothal, and the search for someone to host the wedding.
#include "families/weddings.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "families/most_influential.h"
#include "offices/holders.h"
#include "parties/planning.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

/// The slots between the choice of a host and the wedding.
constexpr int weddingNotice = 30;

/// The first evening that is more than `wait` slots ahead.
int eveningAfter(int wait) { return (dns::time() + wait) / slotsPerDay * slotsPerDay + slotsPerDay; }

/// A monk or nun who is betrothed has to leave the order.
void leaveTheOrder(person& p, int eventnum) {
    if (p.job() != Office::monk) return;
    p.setJob(Office::none);
    p.addPre(-40);
    recordUnder(eventnum, Event::leavesMonkhood, p.id);
    dns::removeHolder(Office::monk, p.id);
}

/// The parents, grandparents and mentors of the couple, in order of precedence; -1 where there is none.
Ints eldersOf(const person& groom, const person& bride) {
    Ints elders{groom.fa, groom.mo, bride.fa, bride.mo};
    for (const int parent : {groom.fa, groom.mo, bride.fa, bride.mo}) {
        if (parent != -1) elders.insert(elders.end(), {who(parent).fa, who(parent).mo});
    }
    elders.insert(elders.end(), {groom.ma, bride.ma});
    return elders;
}

/// The hosts and guests of honour of the parties already planned for the day of the wedding.
Ints otherwiseEngaged() {
    constexpr int hostCell = 3;
    Ints engaged;
    for (const auto& [key, party] : dns::preparties) {
        if (party[0] != dns::time() + weddingNotice) continue;
        for (int cell = hostCell; cell < party.count(); ++cell) engaged.push_back(party[cell]);
    }
    return engaged;
}

/// The elder who hosts, or -1. Elders after the ruler yield to the palace.
int hostAmongElders(const person& groom, const person& bride) {
    const Ints engaged = otherwiseEngaged();
    MostInfluential host(0);
    for (const int id : eldersOf(groom, bride)) {
        if (id != -1 && id == dns::kingid()) {
            const int empress = dns::rejobp(Office::empress);
            return host.chosen(empress == -1 || engaged.contains(empress) ? id : empress);
        }
        if (!dns::checklive(id) || engaged.contains(id)) continue;
        const person& elder = who(id);
        if (elder.getloyalty(groom.id) >= 0 && elder.getloyalty(bride.id) >= 0 && elder.pos == groom.pos &&
            elder.job() >= 0) {
            host.offer(elder);
        }
    }
    return host.chosen();
}

/// Whether a friend is fit to host: grown, respectable, at hand, and in love with neither of the two.
bool friendMayHost(int id, const person& groom, const person& bride) {
    if (id == dns::kingid() || !dns::checklive(id)) return false;
    const person& p = who(id);
    return p.age() >= 18 && !isjian(p) && p.getlove(groom.id) <= 69 && p.getlove(bride.id) <= 69 &&
           p.pos == groom.pos && p.mourning <= 0 && p.job() >= 0;
}

/// The friend who hosts, a close one if there is any, or -1.
int hostAmongFriends(const person& groom, const person& bride) {
    MostInfluential closeFriend(0);
    MostInfluential anyFriend(0);
    for (const person* side : {&groom, &bride}) {
        for (const auto& [id, loyalty] : side->reloyalty) {
            if (loyalty < 1 || !friendMayHost(id, groom, bride)) continue;
            anyFriend.offer(who(id));
            if (loyalty >= 50) closeFriend.offer(who(id));
        }
    }
    return closeFriend.chosen(anyFriend.chosen());
}

} // namespace

void dns::premarry(int id1, int id2, int eventnum, int lovecover) {
    person& first = who(id1);
    person& second = who(id2);
    // Only two grown people are ever promised to each other; a match with a child is never made.
    if (!bothAdults(first, second)) return;
    first.mjob = second.mjob = Office::none;
    leaveTheOrder(first, eventnum);
    leaveTheOrder(second, eventnum);
    first.setPar(id2);
    second.setPar(id1);
    addlo(first, id2, +30);
    addlo(second, id1, +30);
    if (lovecover == 1 || lovecover == 2) {
        addlove(first, id2, +30, {.lovecover = lovecover == 2});
        addlove(second, id1, +30, {.lovecover = lovecover == 2});
    }
    const int yearsUnderTwenty = std::max(0, 20 - std::min(first.age(), second.age()));
    const int wedding = eveningAfter(540 + yearsUnderTwenty * 1080);
    first.waitm = second.waitm = std::max({wedding, first.mourning, second.mourning});
}

void dns::marry(int id1, int id2, int /*type*/, bool /*addev*/) { remarry0(id1, id2); }

void dns::remarry0(int id1, int id2) {
    if (!bothAdults(id1, id2)) return;
    for (const int id : {id1, id2}) {
        who(id).removeflag(Flag::weddingArranged);
        who(id).waitm = eveningAfter(weddingNotice);
    }
    remarry(id1, id2);
}

void dns::remarry(int id1, int id2) {
    // A wedding is arranged only for two grown people (and never for someone unknown).
    if (!bothAdults(id1, id2)) return;
    if (who(id1).sex() == Sex::female) std::swap(id1, id2);
    person& groom = who(id1);
    person& bride = who(id2);

    int host = hostAmongElders(groom, bride);
    if (host == -1) host = hostAmongFriends(groom, bride);
    if (host == -1) {
        const int wedding = record(Event::quietWedding, titled(groom), titled(bride));
        cmarry(groom.id, bride.id, /*type=*/1, wedding);
        return;
    }
    groom.addflag(Flag::weddingArranged);
    bride.addflag(Flag::weddingArranged);
    addparty(Ints{groom.waitm, who(host).pos, PartyKind::wedding, host, groom.id, bride.id});
}
