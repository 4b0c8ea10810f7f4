/*
 * Handles people who vanish and live on under a second record, and the way back. leaveperson
 * builds that record for both lost children and runaways; the old record points to it through nid,
 * and the new one points back through beforlostid for a lost child or beforleaveid for a runaway.
 * Later steps are written as pending events, and several choices first consult the past life
 * before falling back on chance. checkchangeorlost lets someone who remembers that life undo a
 * swap or bring a lost child home.
 */
#include "families/missing.h"

#include "base/random.h"
#include "characters/creation.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "families/bonds.h"
#include "families/homecoming.h"
#include "families/impostors.h"
#include "families/second_self.h"
#include "families/standing.h"
#include "families/swapped_children.h"
#include "offices/petitions.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/texts.h"

namespace {

/// What becomes of a lost child: one of the three schools of the music house, or a new family.
namespace Fate {
constexpr int music = 0, singing = 1, dance = 2, adopted = 3;
}

/// A new identity keeps the name that it had in the past life. The last three family names are never drawn.
void nameNewSelf(person& self, int sex) {
    if (const person* before = dns::persons_past.find(self.id)) {
        self.namef = before->namef;
        self.namel = before->namel;
        self.namefs = before->namefs;
        self.namels = before->namels;
        return;
    }
    // The upper bound of drawInt is exclusive: with 100 family names the draw runs from 0 to 96.
    self.namel = drawInt(0, static_cast<int>(dns::namel.size()) - 3);
    self.namef = drawInt(0, static_cast<int>((sex == Sex::male ? dns::namef3 : dns::namef4).size()));
}

void copyBody(const person& p, person& self) {
    takeFace(self, p.face);
    self.schedule = p.schedule;
    self.setAge(p.age());
    self.birthd = p.birthd;
    self.birthm = p.birthm;
    self.live = true;
    // The old record may already be marked as having left, as lost() does first; the new self
    // starts out present.
    self.setLeave(false);
    self.prov = self.pos = p.pos;
    self.desire = p.desire;
    self.hobby1 = p.hobby1;
    self.setHobby1l(p.hobby1l());
    self.hjob0 = p.hjob0;
    self.hjob1 = p.hjob1;
    self.fa0 = getfa(p);
    self.mo0 = getmo(p);
    self.tagsClear();
    // Relies on the order of the Tag enumeration: a tag is carried over when its number lies
    // between robust and sick, so a new bodily tag belongs inside that range.
    for (int number = static_cast<int>(Tag::robust); number <= static_cast<int>(Tag::sick); ++number) {
        if (const Tag tag{number}; p.has(tag)) self.addtag(tag);
    }
}

/// Someone unaccounted for turns up after a slot, or, as a woman sometimes does, only after a day.
void deferReturn(const person& p, int eventnum) {
    const auto foreseen = [&p](int type) { return dns::checkhistory0(eventList(type, 0, p.id)) != -1; };
    // A foreseen search wins over everything else, then a foreseen late return, and the 30% draw
    // is made just for a woman with neither. At time 100 the event falls due at 103 or at 101.
    if (!foreseen(Event::searchDue) && (foreseen(Event::lateReturnDue) || (p.sex() == Sex::female && chance(0.3f)))) {
        recordUnder(eventnum, Event::lateReturnDue, dns::time() + 3, p.id);
    } else {
        recordUnder(eventnum, Event::searchDue, dns::time() + 1, p.id);
    }
}

/// Only a grown stranger would not know whose child this is.
bool isGrownStranger(int id, const person& child) {
    return dns::checklive(id) && who(id).age() >= 26 && who(id).getloyalty(child.id) == 0;
}

/// A humble or a childless stranger at the place who takes the child in, or -1.
int findFosterParent(const person& child, int place) {
    for (const int id : dns::posperson.get(place)) {
        // The draw comes last, so it is spent on strangers alone. Each has one chance in ten, and
        // even a crowded place can yield nobody.
        if (!isGrownStranger(id, child) || !chance(0.1f)) continue;
        if (dns::checkcanjian(id) || (who(id).age() >= 30 && livecdsnum(who(id)) == 0)) return id;
    }
    return -1;
}

/// The school of the music house that the child's body allows.
int suitableSchool(const person& child, int fate) {
    if (fate == Fate::music || fate == Fate::adopted) {
        return child.has(Tag::maimedHand) && !child.has(Tag::mute) ? Fate::singing : Fate::music;
    }
    if (fate == Fate::dance || (fate == Fate::singing && child.has(Tag::mute))) {
        return child.has(Tag::maimedHand) || child.has(Tag::lame) ? Fate::music : Fate::dance;
    }
    return fate;
}

/// Records where a lost child turns up: as in the past life, when that is due, or else by chance.
void settleFate(const person& child, int newid, int eventnum) {
    int place = 0, fate = 0, taker = -1;
    bool takenIn = false;
    if (const int plan = dns::checkhistory0(eventList(Event::lostChildTurnsUp, child.id)); plan != -1) {
        const Ints& foreseen = dns::prehis[plan];
        place = foreseen[PendingCell::firstArgument + 1];
        fate = foreseen[PendingCell::firstArgument + 2];
        taker = foreseen[PendingCell::firstArgument + 4];
        // The taker from the past life is tested again, because in this life they may be dead, too
        // young or already attached to the child. If they fail, the child goes to a school.
        takenIn = isGrownStranger(taker, child) && who(taker).pos != Place::capital;
    } else {
        place = drawInt(Place::firstProvince, Place::lastProvince + 1);
        fate = drawInt(Fate::music, Fate::adopted + 1);
        if (fate == Fate::adopted) taker = findFosterParent(child, place);
        takenIn = taker != -1;
    }
    if (takenIn) {
        // Both forms must keep the same layout, since the reading code above expects the taker's
        // id four cells after the child's: titled(taker) stands where the other form has 0 and the
        // id.
        recordUnder(eventnum, Event::lostChildTurnsUp, child.id, who(taker).pos, Fate::adopted, titled(taker), newid);
    } else {
        recordUnder(eventnum, Event::lostChildTurnsUp, child.id, place, suitableSchool(child, fate), 0, taker, newid);
    }
}

/// The wished id when it is unused, else a fresh one.
int unusedId(int wished) { return wished >= 1 && !dns::persons.contains(wished) ? wished : dns::getapersonid(); }

void startNewLife(person& child, int wishedId, int eventnum) {
    person& self = dns::persons.create(unusedId(wishedId));
    if (chance(0.3f)) child.addflag(Flag::impostorPossible);
    leaveperson(child, self.id, /*withskill=*/true);
    self.beforlostid = child.id;
    settleFate(child, self.id, eventnum);
}

/// A runaway takes the identity that they took in the past life, if there was one and nobody in this life bears that
/// id already: leaving must never write over another character's record.
person& runAway(int id, int place, int eventnum) {
    const person* before = dns::persons_past.find(id);
    // A past life without a runaway identity has -1 here, which unusedId turns into a fresh id.
    return who(dns::leaveperson0(id, unusedId(before ? before->nid : -1), place, eventnum));
}

bool recogniseSwappedChild(person& child, const person& pastParent, int finder) {
    if (child.changeid == -1 || child.has(Flag::swapRevealed) || child.has(Tag::adopted)) return false;
    // If the child was this parent's own by birth in the past life as well, the finder remembers
    // nothing that contradicts the present, and no swap comes to light.
    if (pastParent.cds.contains(child.id) && !dns::persons_past[child.id].has(Tag::adopted)) return false;
    const bool byMistake = child.has(Flag::swappedByMistake);
    if (!byMistake && !child.has(Flag::swappedByDesign)) return false;

    person& other = who(child.changeid);
    const int eventnum =
        record(byMistake ? Event::awakenedUndoesMixUp : Event::awakenedExposesSwap, finder, child.id, titled(other));
    // An honest mix-up earns the finder +50 with this child and a deliberate swap -30; the other
    // child gives +50 either way.
    addlo(child, finder, byMistake ? +50 : -30);
    addlo(other, finder, +50);
    dns::setchangechildreturnhome(other.id, eventnum, /*withoutheat=*/false, /*withoutlog=*/false);
    return true;
}

bool recogniseLostChild(const person& child, int finder) {
    // Runaways have a nid too, but their new record is linked through beforleaveid. Checking that
    // beforlostid points back keeps them out.
    if (child.nid == -1 || who(child.nid).beforlostid != child.id) return false;
    if (child.has(Flag::cameHome) || !dns::persons_past[child.id].has(Flag::cameHome)) return false;
    person& present = who(child.nid);
    const int eventnum = record(Event::awakenedFindsLostChild, finder, child.id, present.id, rejobint(present));
    addlo(present, finder, +50);
    dns::setlostchildreturnhome(present.id, eventnum);
    return true;
}

} // namespace

void leaveperson(person& p, int newid, bool withskill) {
    person& self = dns::persons.contains(newid) ? who(newid) : dns::persons.create(newid);
    p.nid = newid;
    if (dns::checklive1(p.par()) && awaitsWedding(p)) {
        const int lapse = record(Event::matchLapsesInAbsence, titled(p), titled(p.par()), /*married=*/0);
        breakpremarry(p, lapse, /*canregret=*/false, /*showhis=*/false);
    }
    nameNewSelf(self, p.sex());
    if (withskill) copySkills(p, self);
    copyBody(p, self);
    self.par0 = p.par0;
    if (checkpreg(p, /*c20=*/false, /*c3=*/true)) {
        self.addflag(Flag::pregnantWhenLost);
        // An expectant person without a par0 hands on the present partner instead, so the new self
        // still has one on record.
        if (p.par0 == -1) self.par0 = p.par();
    }
}

// `newid` matters for a new life alone, where it is a wish: if it is taken, another id is used. A
// type outside the three branches just marks the person as gone.
void lost(person& p, int type, int eventnum, int newid) {
    p.setLeave(true);
    if (type == Missing::unaccounted) {
        deferReturn(p, eventnum);
    } else if (type == Missing::takenAway) {
        p.addflag(Flag::fateUnknown);
        recordUnder(eventnum, Event::fateOfMissingDue, dns::time() + 4, p.id);
    } else if (type == Missing::newLife) {
        startNewLife(p, newid, eventnum);
    }
}

namespace dns {

int leaveperson0(int id, int id1, int pos, int eventnum) {
    person& p = who(id);
    leaveperson(p, id1, /*withskill=*/true);
    person& self = who(id1);
    self.beforleaveid = id;
    for (const auto& [other, love] : IntMap(p.love)) setlove(self, other, love);
    for (const auto& [other, loyalty] : IntMap(p.loyalty)) setloyalty0(self, other, loyalty);
    if (p.has(Flag::metPlayer)) self.addflag(Flag::metPlayer);
    self.setJob(Office::none);
    self.pjob = Office::none;
    // leaveperson may just have set this flag, so it can be cleared only after that call.
    self.removeflag(Flag::pregnantWhenLost);
    p.setLeave(true);
    self.addflag(Flag::successorIdentity);
    // Replaces the old place that leaveperson copied; -1 asks for a random one, the capital
    // included.
    self.pos = pos != -1 ? pos : drawInt(Place::capital, Place::lastProvince + 1);
    recordUnder(eventnum, Event::runawaySettles, self.pos, id1);
    return id1;
}

void elop(int id1, int id2, int eventnum) {
    // Only grown lovers run away together.
    if (!bothAdults(id1, id2)) return;
    check10apply0(Offence::misconduct, id1, eventnum);
    check10apply0(Offence::misconduct, id2, eventnum);
    const person &first = who(id1), &second = who(id2);
    // They flee to the next place in number, and from the last province round to the capital. The
    // second lover is then sent to wherever the first one settled.
    person& newFirst = runAway(id1, first.pos < Place::lastProvince ? first.pos + 1 : Place::capital, eventnum);
    person& newSecond = runAway(id2, newFirst.pos, eventnum);
    recordUnder(eventnum, Event::elopersBetrothed, titled(newFirst), titled(newSecond));

    // The copied records still refer to the old ids. If 7 and 8 become 107 and 108, the new 107
    // has par0 8, which must become 108; the feelings are likewise entered again under the new
    // ids.
    if (first.par0 == id2) newFirst.par0 = newSecond.id;
    if (second.par0 == id1) newSecond.par0 = newFirst.id;
    setloyalty0(newFirst, newSecond.id, first.getloyalty(id2));
    setlove(newFirst, newSecond.id, first.getlove(id2));
    setloyalty0(newSecond, newFirst.id, second.getloyalty(id1));
    setlove(newSecond, newFirst.id, second.getlove(id1));
}

int getfamipos(int id) {
    const person& p = who(id);
    Ints elders = {p.fa, p.mo};
    for (const int parent : {p.fa, p.mo}) {
        if (parent != -1) elders.insert(elders.end(), {who(parent).fa, who(parent).mo});
    }
    // Parents come before grandparents and the father's side before the mother's; the first one
    // alive decides. -1 means that none is.
    for (const int elder : elders) {
        if (checklive(elder)) return who(elder).pos;
    }
    return -1;
}

void setlostchildreturnhome(int nowid, int eventnum) {
    person& present = who(nowid);
    const int homeId = present.beforlostid;
    person& home = who(homeId);
    // A living impostor marks where the family place is now, so the true child returns there;
    // otherwise the nearest living elder decides, if the person can move.
    if (checklive(home.fakeid)) {
        home.pos = who(home.fakeid).pos;
    } else if (canmove(home, /*withoutfori=*/true) && getfamipos(homeId) != -1) {
        home.pos = getfamipos(homeId);
    }
    if (home.fakeid == -1) {
        present.beforlostid = -1;
        setreturn(home, nowid, eventnum, Memory::interimWhole);
    } else {
        replacefake(home, who(home.fakeid), present, eventnum);
    }
    // replacefake replaces the home record, so `home` must not be used any more; the id saved at
    // the start finds the new one.
    who(homeId).addflag(Flag::cameHome);
}

bool checkchangeorlost(int id, int faid, int tag22id) {
    person& child = who(id);
    // The helpers index the past records directly, so both must exist before they run.
    if (!persons_past.contains(id) || !persons_past.contains(faid)) return false;
    // A swap is tried first, and a lost child only if that fails, so one call settles at most one
    // of them.
    return recogniseSwappedChild(child, persons_past[faid], tag22id) || recogniseLostChild(child, tag22id);
}

} // namespace dns
