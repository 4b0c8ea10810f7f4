// Entertainers, traders, servants, clerics and students.
#include "characters/love.h"
#include "daily/checks/checks.h"
#include "offices/holders.h"

namespace daily {
namespace {

/// An entertainer of the music house; the checks of their days pass over a minor, since those offices are for adults.
bool isEntertainer(const person& p) { return inRange(p.job(), Office::musician, Office::dancer) && isAdult(p); }

// The roll is the only condition here, because entertainersDay has already settled the calling,
// the age and the lack of a master.
Outcome mayPerform(Day& day) {
    return chance(0.1F) ? endWith(Event::entertainerPerforms, day.self.job(), day.id) : Outcome::goOn;
}

Outcome mayVisitPoorBeloved(Day& day) {
    // The roll stands last, so it is drawn only for a beloved who has passed the other tests.
    if (!freeNear(day.self, day.beloved) || isWealthy(day.beloved) || inPalace(who(day.beloved)) || !chance(0.1F))
        return Outcome::goOn;
    return endWith(Event::entertainerMeetsBeloved, titled(day.self), titled(day.beloved));
}

// Looks for a guest in two passes: first among those the entertainer has feelings for, then, if
// that gives -1, among the neighbours. Each candidate who fits must still pass a roll of their
// own, so with a single fitting candidate a guest comes in 0.2 x 0.1 = 2% of the calls.
Outcome mayReceiveGuest(Day& day) {
    person& self = day.self;
    if (!chance(0.2F)) return Outcome::goOn;
    // An entertainer's guest keeps company for the evening, so only an adult comes as one.
    const auto isAboutTown = [&](int id) { return isFree(id) && isAdult(id) && !inPalace(who(id)); };
    int guest = firstFelt(self.relove, [&](int id, int) {
        return isAboutTown(id) && !isjian(who(id)) && who(id).pos == self.pos && chance(0.1F);
    });
    // A stranger has to meet more conditions than someone already felt for: the other sex, wealth,
    // no ill will towards the entertainer and no love of their own.
    if (guest == -1) {
        guest = firstWho(neighboursOf(self), [&](int id) {
            if (!isAboutTown(id) || isRulerOrPlayer(id)) return false;
            const person& p = who(id);
            return p.sex() != self.sex() && p.cha() == 1 && p.getloyalty(day.id) >= 0 && findlove(p) == -1 &&
                   isWealthy(id) && chance(0.1F);
        });
    }
    if (guest == -1) return Outcome::goOn;
    return endWith(Event::entertainerReceivesGuest, titled(guest), titled(self), drawInt(0, 2) == 1 ? self.job() : 0);
}

// Goodwill is asked on both sides: a bond of at least 31 in the trader's list of friends, and a
// regard of at least 1 from the child.
Outcome treatsChild(Day& day) {
    const int child = firstFelt(friendsOf(day.self), [&](int id, int loyalty) {
        return loyalty >= 31 && !isRulerOrPlayer(id) && freeNear(day.self, id) && who(id).age() < 16 &&
               who(id).getloyalty(day.id) >= 1 && chance(0.1F);
    });
    return child == -1 ? Outcome::goOn
                       : endWith(Event::traderTreatsChild, day.self.job(), day.id, child, drawInt(0, 2));
}

Outcome mayWinPoorCustomer(Day& day) {
    // Winning a listener's heart is a romance between adults; and nobody wins their own heart.
    if (!chance(0.1F) || !isAdult(day.self)) return Outcome::goOn;
    // The tiny roll for each neighbour multiplies with the earlier ones: with one fitting
    // neighbour, 0.1 in tradersDay, 0.1 above and 0.01 here make 1 in 10,000.
    const int customer = firstWho(neighboursOf(day.self), [&](int id) {
        return id != day.id && isFree(id) && isAdult(id) && who(id).age() <= 29 && who(id).e(Skill::riding) < 10 &&
               !isWealthy(id) && chance(0.01F);
    });
    return customer == -1 ? Outcome::goOn
                          : endWith(Event::traderWinsCustomer, day.self.job(), day.id, titled(customer));
}

// Has no condition, so it must stay last in tradersDay's list; a check placed after it would get
// no turn.
Outcome mindsShop(Day& day) { return endWith(Event::traderMindsShop, day.self.job(), day.id, drawInt(0, 3)); }

Outcome mayBeGivenAway(Day& day, person& master) {
    // A regard of -30 still keeps the servant in the house; -31 is the first that lets them go.
    if (master.getloyalty(day.id) >= -30 || master.age() < 10) return Outcome::goOn;
    const int newMaster = firstWho(dns::liveperson, [&](int id) {
        return atHand(id) && isWealthy(id) && who(id).getloyalty(day.id) >= 0 && id != master.id &&
               !isRulerOrPlayer(id) && !inPalace(who(id)) && chance(0.1F);
    });
    return newMaster == -1 ? Outcome::goOn : endWith(Event::servantChangesMaster, titled(master), day.id, newMaster);
}

// Tries the outcomes in order, and the order matters: a master under 25 may bully whatever the
// regard, then a regard of 1 or more may bring a reward. A child master's turn ends at play, so
// errands are left to masters of 16 and over.
Outcome serve(Day& day, person& master) {
    const int regard = master.getloyalty(day.id);
    const bool masterIsChild = master.age() < 16;
    if (master.age() < 25 && chance(0.1F) && !day.self.has(Tag::awakened))
        return endWith(Event::youngMasterBullies, titled(master), day.id, masterIsChild);
    if (regard >= 1 && chance(0.2F)) return endWith(Event::masterRewardsServant, titled(master), day.id, drawInt(0, 2));
    if (masterIsChild)
        return regard >= 0 ? endWith(Event::playsWithServant, titled(master), day.id, drawInt(0, 4)) : Outcome::goOn;
    const int errand = drawInt(0, 10);
    // Only a draw of 0 or 1 is an errand; higher draws leave the day open. An awakened servant's 1
    // is turned into 0, which changes the errand but not how often one happens.
    return errand <= 1 ? endWith(Event::servantRunsErrand, day.id, day.self.has(Tag::awakened) ? 0 : errand)
                       : Outcome::goOn;
}

Outcome mayCounselNeighbour(Day& day) {
    if (!chance(0.05F) || day.self.job() != Office::monk) return Outcome::goOn;
    // One neighbour is drawn and there is no second try: if that person does not suit, the check
    // gives up. The draw can hit the monk, hence the comparison with day.id.
    const int id = pick(neighboursOf(day.self));
    if (id == day.id || !isFree(id) || isRulerOrPlayer(id)) return Outcome::goOn;
    person& visitor = who(id);
    if (visitor.age() < 10 || inPalace(visitor) || ismonk(visitor) || visitor.getloyalty(day.id) < 0)
        return Outcome::goOn;
    return endWith(Event::monkMeetsLayman, titled(visitor), day.self.job(), day.id);
}

Outcome mayPrayForFriend(Day& day) {
    if (!chance(0.05F)) return Outcome::goOn;
    const int blessed = firstFelt(friendsOf(day.self), [&](int id, int loyalty) {
        return loyalty >= 31 && atHandNear(day.self, id) && !ismonk(who(id)) && !isjian(who(id)) && chance(0.1F);
    });
    return blessed == -1 ? Outcome::goOn : endWith(Event::monkBlessesFriend, day.self.job(), day.id, titled(blessed));
}

Outcome mayKeepObservances(Day& day) {
    constexpr int sweeps = 2, nodsOff = 3;
    if (!chance(0.2F)) return Outcome::goOn;
    const int pursuit = drawInt(0, 4);
    // From 16 on, every draw goes to monkAtTemple unchanged. A younger cleric shares only draw 0
    // with the adults, so noviceAtTemple never receives 0. At 12, a draw of 3 stays 3, or becomes
    // 2 if the novice is awakened.
    if (pursuit == 0 || day.self.age() >= 16) return endWith(Event::monkAtTemple, day.self.job(), day.id, pursuit);
    return endWith(Event::noviceAtTemple, day.self.job(), day.id,
                   pursuit == nodsOff && day.self.has(Tag::awakened) ? sweeps : pursuit);
}

Outcome mayEnvyFellowStudent(Day& day) {
    person& self = day.self;
    if (self.cha() >= 2 || !chance(0.2F)) return Outcome::goOn;
    const int other = firstWho(dns::jobp(self.job()), [&](int id) {
        return isFree(id) && who(id).cha() < 2 && self.getloyalty(id) < 50 && chance(0.05F);
    });
    if (other == -1) return Outcome::goOn;
    // With 40 against 55 the lead is -15, and the two fall out with 0 unless this student is
    // awakened. With 55 against 40 it is 15, and they fall out with 1, awakened or not. Equal
    // skill gives no quarrel.
    const int lead = self.e(Skill::literature) - who(other).e(Skill::literature);
    if (lead < 0 && !self.has(Tag::awakened)) return endWith(Event::fellowStudentsFallOut, day.id, other, 0, 0);
    return lead > 0 ? endWith(Event::fellowStudentsFallOut, day.id, other, 1, 0) : Outcome::goOn;
}

Outcome studiesWithFriend(Day& day) {
    const int other = mostTrusted(day.self, dns::jobp(day.self.job()), isFree);
    if (other == -1) return Outcome::goOn;
    const int pastime = drawInt(0, 5);
    const bool needsHelp = day.self.e(Skill::literature) < who(other).e(Skill::literature);
    // Pastime 0 becomes 1 when this student is the weaker of the two; the other draws stand as
    // they are.
    return endWith(Event::fellowStudentsBond, day.id, other, pastime == 0 && needsHelp ? 1 : pastime);
}

} // namespace

Outcome entertainersDay(Day& day) {
    return isEntertainer(day.self) && day.self.master == -1
               ? firstOf(day, {mayPerform, mayVisitPoorBeloved, mayReceiveGuest})
               : Outcome::goOn;
}

Outcome houseEntertainersDay(Day& day) {
    person& self = day.self;
    // The test on the master comes before the lookup below, which needs an actual person.
    if (!isEntertainer(self) || !isFree(self.master)) return Outcome::goOn;
    const person& master = who(self.master);
    if (master.getloyalty(day.id) >= 0 && chance(0.1F))
        return endWith(Event::entertainerServesMaster, self.job(), day.id, master.id, drawInt(0, 2));
    if (master.isPlayer() || self.getlove(master.id) < 70 || !bothAdults(self, master) || !chance(0.1F))
        return Outcome::goOn;
    // Love is tested before regard: love 75 with regard -5 gives 0, love 40 with regard 0 gives 2,
    // and love 40 with regard 1 gives 1.
    const int rebuff = master.getlove(day.id) >= 70 ? 0 : master.getloyalty(day.id) < 1 ? 2 : 1;
    return endWith(Event::entertainerWoosMaster, self.job(), day.id, master.id, rebuff);
}

Outcome musicPupilsDay(Day& day) {
    if (!inRange(day.self.job(), Office::musicPupil, Office::dancePupil) || !chance(0.1F) ||
        day.self.has(Tag::awakened))
        return Outcome::goOn;
    return endWith(Event::musicPupilScolded, day.self.job(), day.id, drawInt(0, 3));
}

Outcome tradersDay(Day& day) {
    person& self = day.self;
    if (self.job() != Office::merchant || !chance(0.1F)) return Outcome::goOn;
    // An awakened child skips this event and, being under 17, gets nothing from the line below
    // either.
    if (inRange(self.age(), 5, 15) && !self.has(Tag::awakened))
        return endWith(Event::traderChildHelps, self.job(), day.id, drawInt(0, 2));
    return self.age() >= 17 ? firstOf(day, {treatsChild, mayWinPoorCustomer, mindsShop}) : Outcome::goOn;
}

Outcome servantsDay(Day& day) {
    person& self = day.self;
    if (!freeNear(self, self.master) || who(self.master).age() < 5 || self.master == Cast::player || !chance(0.1F))
        return Outcome::goOn;
    person& master = who(self.master);
    // Stands before the test of the job, so a sick person of another calling who has a master can
    // be tended too. A regard of 40 makes a 50 percent chance.
    if (self.has(Tag::sick) && percentChance(master.getloyalty(day.id) + 10))
        return endWith(Event::masterTendsServant, titled(master), self.job(), day.id, chance(0.5F));
    if (self.job() != Office::servant) return Outcome::goOn;
    return mayBeGivenAway(day, master) == Outcome::done ? Outcome::done : serve(day, master);
}

Outcome abbotsDay(Day& day) {
    person& self = day.self;
    if (self.job() != Office::abbot) return Outcome::goOn;
    // Comes before the roll, so on days 1 to 9 of the first month the rite is certain and no
    // devotee visits.
    if (dns::emon == 1 && dns::eday < 10) return endWith(Event::abbotLeadsNewYearRite, self.job(), day.id);
    if (!chance(0.1F)) return Outcome::goOn;
    const int devotee = firstFelt(devotedTo(self), [&](int id, int loyalty) {
        return loyalty >= 30 && freeNear(self, id) && id != dns::kingid() && who(id).age() >= 10 && !ismonk(who(id)) &&
               chance(0.1F);
    });
    return devotee == -1 ? Outcome::goOn : endWith(Event::devoteeVisitsMonk, self.job(), day.id, titled(devotee));
}

Outcome clericsDay(Day& day) {
    return ismonk(day.self) ? firstOf(day, {mayCounselNeighbour, mayPrayForFriend, mayKeepObservances}) : Outcome::goOn;
}

Outcome studentsDay(Day& day) {
    // One roll covers both checks. Envy rolls 0.2 again, so it is looked into on about 2% of a
    // student's days.
    return isstudent(day.self, /*with180=*/true) && chance(0.1F)
               ? firstOf(day, {mayEnvyFellowStudent, studiesWithFriend})
               : Outcome::goOn;
}

Outcome mayBusk(Day& day) {
    person& self = day.self;
    if (inPalace(self) || !inRange(self.age(), 16, 24) || self.has(Tag::awakened) || self.skill(Skill::riding) >= 4)
        return Outcome::goOn;
    if (isWealthy(day.id) || !chance(0.01F)) return Outcome::goOn;
    person& passerBy = who(pick(neighboursOf(self)));
    // The youth may draw their own name from the place, and nobody befriends themselves.
    const bool helps = passerBy.id != day.id && isFree(passerBy.id) && passerBy.getloyalty(day.id) >= -29 &&
                       passerBy.age() >= 16 && passerBy.skill(Skill::riding) >= 1 && !inPalace(passerBy);
    // An unsuitable passer-by does not cancel the event: the youth then busks alone.
    return helps ? endWith(Event::buskerBefriended, titled(self), titled(passerBy))
                 : endWith(Event::busksInStreet, titled(self));
}

} // namespace daily
