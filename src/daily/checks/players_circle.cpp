// Those whose lives turn on the player.
#include "daily/checks/checks.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/throne.h"
#include "pending/offers.h"

namespace daily {
namespace {

/// An outing for one of the character's hobbies, which the player thereby learns, or -1.
int hobbyOuting(person& p) {
    // The first hobby is tried before the second, and the flag is set as soon as one fits. Call
    // this only when the outing will really be offered, or the player learns a hobby without it.
    for (const auto& [hobby, known] :
         {std::pair{p.hobby0(), Flag::firstHobbyKnown}, std::pair{p.hobby1, Flag::secondHobbyKnown}}) {
        if (hobby >= Skill::medicine && hobby != Skill::cooking) continue;
        p.addflag(known);
        // Skill outings must stand in the same order as the skills, beginning at
        // Activity::firstSkill: hobby 2 becomes firstSkill + 2.
        return Activity::firstSkill + hobby;
    }
    return -1;
}

/// An outing to suit the character's temper and purse.
int outingByTemper(const person& p) {
    const bool male = p.sex() == Sex::male;
    switch (p.cha()) {
    case 0: return Activity::gardenStroll;
    case 1: {
        if (!isWealthy(p.id)) return Activity::market;
        // From the lakeside to the treasure shop; a woman may also ask for a quiet talk.
        const int outing = drawInt(Activity::lakeside, male ? Activity::treasureShop : Activity::quietTalk);
        // Nobody under age is taken to the music house: an evening there with an admirer is for adults.
        return outing == Activity::musicHouse && !bothAdults(p, thePlayer()) ? Activity::treasureShop : outing;
    }
    case 2: return Activity::temple;
    case 3: return !male ? Activity::quietTalk : isWealthy(p.id) ? Activity::tavern : Activity::market;
    default: return Activity::party;
    }
}

Outcome stewardMayBeJealous(Day& day) {
    if (loveOfPlayer(day.self) < 70 || !chance(0.2F)) return Outcome::goOn;
    Ints household = thePlayer().employee.items();
    household.append(dns::jobp(Office::favourite));
    // Each admirer in the household draws separately at 3 in 10. The favourite is appended to the
    // list so that they are considered too.
    const int rival = firstWho(household, [&](int id) {
        return isFree(id) && loveOfPlayer(who(id)) >= 70 && day.self.getloyalty(id) < 50 &&
               who(id).job() != Office::eunuch && chance(0.3F);
    });
    return rival == -1 ? Outcome::goOn
                       : endWith(Event::playersAdmirersQuarrel, titled(day.self), titled(rival), drawInt(0, 3), day.id);
}

Outcome stewardMayReportToSpouse(Day& day) {
    const int spouse = thePlayer().par();
    // The two draws multiply, so with the spouse free, in the capital and waitm at 0 this happens
    // in about 4 calls in 100.
    if (!chance(0.2F) || !isFree(spouse) || thePlayer().waitm != 0 || who(spouse).pos != Place::capital ||
        !chance(0.2F))
        return Outcome::goOn;
    return endWith(Event::stewardServesSpouse, day.self.job(), day.id, titled(spouse));
}

// Returns an event whatever is drawn, so in stewardsDay it has to stay last: a check placed after
// it would not get its turn.
Outcome stewardRunsHouse(Day& day) {
    const int task = drawInt(0, 5);
    if (task == 4) return endWith(Event::stewardKeepsAccounts, day.self.job(), day.id);
    return endWith(Event::stewardRunsHousehold, day.self.job(), day.id,
                   task == 3 && day.self.skill(Skill::intrigue) < 6 ? 2 : task);
}

} // namespace

Outcome invitePlayerOut(Day& day, int outing) {
    record(Event::invitesPlayerOut, outing, day.id, -1);
    // The flags go on together with the invitation. Flag::busy also makes loveTakesItsCourse pass
    // over this character when another one loves them.
    day.self.addflag(Flag::busy);
    day.self.addflag(Flag::busyToday);
    return Outcome::done;
}

Outcome mayWriteToPlayer(Day& day) {
    person& self = day.self;
    if (loveOfPlayer(self) < 70 || !self.has(Flag::metPlayer) || self.pos == Place::capital || !chance(0.1F))
        return Outcome::goOn;
    return endWith(Event::longsForPlayer, titled(self), self.cha());
}

Outcome mayAskPlayerOut(Day& day) {
    person& self = day.self;
    const int loyalty = loyaltyToPlayer(self);
    // Loyalty of 70 is enough by itself; from 50 to 69 cancontrlking must hold as well. Men and
    // eunuchs need a love of 70 for the player on top of this.
    if (loyalty < 50 || (loyalty < 70 && !dns::cancontrlking(/*withmo=*/false))) return Outcome::goOn;
    if (self.age() < 10 || self.job() < 0 || inPalace(self) || self.mourning0 >= dns::time() ||
        self.job() == Office::servant)
        return Outcome::goOn;
    if ((self.job() == Office::eunuch || self.sex() == Sex::male) && loveOfPlayer(self) < 70) return Outcome::goOn;
    if (self.pos != Place::capital || !chance(0.1F)) return Outcome::goOn;
    // hobbyOuting is called only when the draw succeeds, because it marks the hobby as known. If
    // neither hobby offers an outing, its -1 leads to the choice by temper.
    const int forHobby = chance(0.4F) ? hobbyOuting(self) : -1;
    return invitePlayerOut(day, forHobby != -1 ? forHobby : outingByTemper(self));
}

Outcome favouritesDay(Day& day) {
    return day.self.job() == Office::favourite && chance(0.1F)
               ? endWith(Event::companionsDay, day.self.job(), day.id, drawInt(0, 4))
               : Outcome::goOn;
}

Outcome husbandMayBeJealous(Day& day) {
    person& self = day.self;
    // Either feeling is enough to make him jealous: loyalty of at least 1 or love of at least 51.
    if (self.mjob != Office::royalConsort || (loyaltyToPlayer(self) < 1 && loveOfPlayer(self) < 51))
        return Outcome::goOn;
    const int id = firstFelt(thePlayer().relove, [&](int other, int love) {
        return love >= 70 && freeNear(self, other) && other != day.id && other != dns::kingid() &&
               who(other).has(Flag::playersLover) && chance(0.01F);
    });
    if (id == -1) return Outcome::goOn;
    person& rival = who(id);
    const int manner = drawInt(0, 2);
    // Rank overrides the manner drawn. It applies to any servant or steward, and between two
    // holders of office when the husband's getjobl is the lower number: 3 against 5 gives manner
    // 2.
    const bool pullsRank =
        oneOf(rival.job(), {Office::servant, Office::steward}) ||
        (holdsOffice(self) && holdsOffice(rival) && dns::getjobl(self.job()) < dns::getjobl(rival.job()));
    return endWith(Event::spouseQuarrelsWithAdmirer, titled(self), titled(rival), pullsRank ? 2 : manner, 0);
}

Outcome stewardsDay(Day& day) {
    if (day.self.job() != Office::steward || day.self.pos != Place::capital) return Outcome::goOn;
    return firstOf(day, {stewardMayBeJealous, stewardMayReportToSpouse, stewardRunsHouse});
}

} // namespace daily
