// Invitations to outings and parties: when they fall through, and what comes of one that the player keeps.
#include "base/random.h"
#include "characters/loyalty.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "pending/offers.h"
#include "player/lessons.h"
#include "player/outings.h"
#include "state/recorder.h"

namespace planned {
namespace {

/// An outing that is taking place.
struct Date {
    // The index of the party in the party lists counts only when the activity is a party; other
    // outings carry 0 here.
    int activity, companion, party;

    /// Brings someone along to the party, if that is where they are going, free to take part in it.
    void bringAlong(int id) const {
        // The guest list must exist already: keep creates it with ensure before any branch that
        // can lead here.
        if (activity != Activity::party) return;
        dns::partiesp.at(party).push_back(id);
        who(id).removeflag(Flag::busy);
    }
    /// Whether someone could turn up at the outing.
    bool mayTurnUp(int id) const {
        return atLeisure(id) && !oneOf(id, {companion, player, ruler()}) &&
               age(id) >= (activity == Activity::musicHouse ? 16 : 10) && job(id) != Office::eunuch && atHome(id);
    }
    /// The unattached close friends of `id` who like them too and could turn up.
    Ints friendsOf(int id) const {
        // The bond is weighed unevenly: `id` must hold the other at 50 or more, while 1 in return
        // is enough.
        Ints friends;
        for (const auto& [other, regard] : who(id).loyalty) {
            if (regard >= 50 && mayTurnUp(other) && !ismarried(who(other), /*withpre=*/true) && loyalty(other, id) >= 1)
                friends.push_back(other);
        }
        return friends;
    }
    /// The companion has enjoyed it.
    void please(int amount) const { addlo(who(companion), player, amount, {.check47 = true}); }
    /// It has been just the two of them.
    void recordAlone() const { record(Event::outingTogether, titled(companion), activity); }
};

/// The player gets to know the place, and practises the skill the activity stands for. The walk by the lake is
/// numbered among the skills, so it teaches the lakeside and gives a point of intrigue as well.
void learnFrom(int activity) {
    constexpr std::pair<int, int> places[] = {
        {Activity::temple, Outing::temple},         {Activity::lakeside, Outing::lakeside},
        {Activity::tavern, Outing::tavern},         {Activity::market, Outing::market},
        {Activity::musicHouse, Outing::musicHouse}, {Activity::treasureShop, Outing::treasureShop},
        {Activity::lakesideWalk, Outing::lakeside},
    };
    for (const auto& [leadsThere, place] : places) {
        if (activity == leadsThere) dns::addlocation(place);
    }
    // Skills count from firstSkill, so that activity itself trains skill 0 and the next one skill
    // 1, by one point each time.
    if (activity >= Activity::firstSkill) dns::addhidskill(activity - Activity::firstSkill, 1);
}

// A companion in love who is neither royal consort nor favourite gives a second, tender entry and
// is credited 6 and then 3 in loyalty, plus 5 in love. Anyone else stops at the first 6.
void spendTimeAlone(const Date& date) {
    person& companion = who(date.companion);
    date.please(6);
    date.recordAlone();
    if (!inLove(date.companion, player) || oneOf(companion.job(), {Office::royalConsort, Office::favourite})) return;
    record(Event::outingEndsTenderly, titled(companion));
    addlo(companion, player, +3);
    addlove(companion, player, +5);
}

/// Another of the player's admirers who crosses their path, or -1.
int rivalAdmirer(const Date& date) {
    // The roll comes first, so in about seven outings of ten nobody crosses their path, however
    // many admirers are free.
    if (!chance(0.3F)) return -1;
    Ints rivals;
    for (const auto& [id, ardour] : thePlayer().relove) {
        if (ardour >= 70 && date.mayTurnUp(id)) rivals.push_back(id);
    }
    return rivals.empty() ? -1 : pick(rivals);
}

void goOutWithLover(const Date& date) {
    person& companion = who(date.companion);
    const int rivalId = rivalAdmirer(date);
    if (rivalId == -1) {
        date.please(6);
        addlove(companion, player, +5);
        return date.recordAlone();
    }
    // Jealousy costs the two admirers 5 with each other and the rival 3 towards the player, but
    // the companion warms more than on an undisturbed outing: 8 and 8 instead of 6 and 5.
    person& rival = who(rivalId);
    addlo(companion, rival.id, -5, {.canheat = false});
    addlo(rival, companion.id, -5, {.canheat = false});
    date.please(8);
    addlove(companion, player, +8);
    addlo(rival, player, -3, {.canheat = false});
    record(Event::outingMeetsRival, titled(companion), titled(rival), date.activity, oneOf(rival.cha(), {1, 2}));
    date.bringAlong(rival.id);
    rival.addflag(Flag::metPlayer);
}

void joinTwoFriends(const Date& date, int first, int second) {
    date.please(6);
    // Only the second friend trades goodwill with the companion. The first was picked from the
    // companion's own close friends, the second merely from the first one's.
    addlo(who(date.companion), second, +5);
    addlo(who(first), player, +6);
    addlo(who(second), player, +6);
    addlo(who(second), date.companion, +5);
    record(Event::outingJoinsTwoFriends, titled(date.companion), titled(first), titled(second), date.activity);
    for (const int id : {first, second}) who(id).addflag(Flag::metPlayer);
    for (const int id : {first, second}) date.bringAlong(id);
}

void goOutWithFriend(const Date& date) {
    const Ints friends = date.friendsOf(date.companion);
    if (friends.empty()) {
        date.please(6);
        return date.recordAlone();
    }
    const int met = pick(friends);
    // Dislike is tested before acquaintance, so someone at -1 whom the player never met counts as
    // an ill-wisher, and at 0 as a stranger. This has to be settled before the metPlayer flag is
    // set below.
    const int type = loyalty(met, player) < 0 ? Event::outingMeetsIllWisher
                     : !metPlayer(met)        ? Event::outingMeetsStranger
                                              : Event::outingJoinsFriend;
    if (type == Event::outingJoinsFriend) {
        Ints theirs = date.friendsOf(met);
        // The third person must not dislike the companion or the player; indifference, at 0, is
        // good enough.
        std::erase_if(theirs,
                      [&](int id) { return id == met || loyalty(id, date.companion) < 0 || loyalty(id, player) < 0; });
        // Leaves before the rewards below, since joinTwoFriends pleases the companion and records
        // the outing itself.
        if (!theirs.empty()) return joinTwoFriends(date, met, pick(theirs));
    }
    date.please(6);
    addlo(who(met), player, +6);
    record(type, titled(date.companion), titled(met), date.activity);
    who(met).addflag(Flag::metPlayer);
    date.bringAlong(met);
}

void keep(const Date& date) {
    learnFrom(date.activity);
    if (date.activity == Activity::party) {
        dns::ints.set("gotoparty", date.party);
        // Has to precede the outing itself, because bringAlong looks this list up to add whoever
        // they meet.
        dns::partiesp.ensure(date.party).push_back(date.companion);
    }
    // Talks and skill activities never bring in a third person. Everything else, a party included,
    // may do so, by way of a rival or of friends.
    if (date.activity == Activity::quietTalk || date.activity >= Activity::firstSkill) {
        spendTimeAlone(date);
    } else if (inLove(date.companion, player)) {
        goOutWithLover(date);
    } else {
        goOutWithFriend(date);
    }
    person& companion = who(date.companion);
    if (date.activity == Activity::party) {
        thePlayer().removeflag(Flag::busy);
        companion.removeflag(Flag::busy);
        companion.addflag(Flag::playersEscort);
    }
    companion.addflag(Flag::metPlayer);
}

void dateInvitation(Plan& plan) {
    const int activity = plan[5], companion = plan[6];
    const bool toParty = activity == Activity::party;
    // Checked on every call and not just on the day, so a companion who dies or leaves home, or a
    // party no longer in preparation, ends the plan early.
    if (!live(companion) || !atHome(companion) || (toParty && !dns::preparties.contains(plan[7]))) return plan.cancel();
    // An invitation that is not yet due or not accepted is left as it stands, without being
    // cancelled. Cell 7 is read only for a party.
    if (plan.dueNow() && plan.accepted() && !dns::checkflag10(companion))
        keep({activity, companion, toParty ? plan[7] : 0});
}

/// The cells of the persons of an invitation to a party.
constexpr int hostCell = 7, secondCell = 8, thirdCell = 9;

void attendParty(const Plan& plan) {
    const int kind = plan[6];
    dns::ints.set("gotoparty", plan[5]);
    // Stays at zeros when the plan names nobody, so the record is still written, without a guest
    // of honour.
    Titled honoured{0, 0};
    if (plan.cellCount() > hostCell) {
        // At these kinds of party the honour goes to the person in the second cell, which such a
        // plan must therefore have; at others it goes to the host.
        const bool forSecond = oneOf(kind, {PartyKind::jubilee, PartyKind::victory, PartyKind::firstBirthday,
                                            PartyKind::funeral, PartyKind::hairpinRite, PartyKind::cappingRite});
        person& named = who(plan[forSecond ? secondCell : hostCell]);
        addlo(named, player, +6, {.check47 = true});
        for (const int cell : {secondCell, thirdCell}) {
            // Plans differ in length: one of nine cells ends with cell 8, and the third person is
            // passed over.
            if (cell < plan.cellCount()) addlo(who(plan[cell]), player, +6);
        }
        honoured = titled(named);
    }
    record(Event::playerAttendsParty, titled(player), kind, honoured);
    for (int cell = hostCell; cell < plan.cellCount(); ++cell) {
        // The dead person of a funeral is let through by partyInvitation, so the living have to be
        // told apart again here.
        if (live(plan[cell])) who(plan[cell]).addflag(Flag::metPlayer);
    }
    dns::flags.set("gotoparty", true);
}

void partyInvitation(Plan& plan) {
    for (int cell = hostCell; cell < plan.cellCount(); ++cell) {
        // A funeral names its dead in the second cell, and requiring that person to live would
        // cancel every one. All others named must be alive.
        const bool deceased = cell == secondCell && plan[6] == PartyKind::funeral;
        if (!deceased && !live(plan[cell])) return plan.cancel();
    }
    if (plan.dueNow() && plan.accepted() && plan[PendingCell::place] == Place::capital) attendParty(plan);
}

void partyAnnouncement(Plan& plan) { plan.setState(Pending::noChoice); }

constexpr Condition conditions[] = {
    {Event::partyAnnouncement, partyAnnouncement},
    {Event::dateInvitation, dateInvitation},
    {Event::partyInvitation, partyInvitation},
};

} // namespace

// The table is a constant of the whole program, so it outlives whatever the caller does with the
// result.
Conditions invitationConditions() { return conditions; }

} // namespace planned
