// Someone who lives under another name, or without a memory, is found by a person from the old life.
#include "families/missing.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "families/bonds.h"
#include "families/homecoming.h"
#include "families/kin_circles.h"
#include "families/memory.h"
#include "families/recognition.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

/// Who finds whom.
struct Reunion {
    person& finder;
    person& found;
    // The old record. When the memory returns, the feelings for the old partner are read from
    // here.
    person& formerSelf;
    int eventnum;

    void tell(int type) const { recordUnder(eventnum, type, found.id, finder.id); }
    // setrepar also hands the former self's children over and may move the couple. It does nothing
    // at all unless both are adults.
    void reunite() const { dns::setrepar(found, finder, formerSelf, eventnum); }
    /// The finder gives up the match, and is embittered.
    void part() const {
        giveUpPartner(finder, formerSelf, found);
        finder.blacknum += 20;
    }
};

/// The old family feels for the new identity what it felt for the old.
void carryOverAffection(const Reunion& meeting) {
    const int before = meeting.formerSelf.id, now = meeting.found.id;
    for (const int id : dns::getfami(before, /*eney=*/false, /*withpar=*/true, /*withapp=*/false)) {
        person& relative = who(id);
        // Only ever raises: 60 for the old self and 20 for the new makes 60, while 80 for the new
        // stays.
        if (relative.getloyalty(now) < relative.getloyalty(before))
            setloyalty0(relative, now, relative.getloyalty(before));
    }
    if (!dns::checklive1(meeting.formerSelf.par())) return;
    person& spouse = who(meeting.formerSelf.par());
    // Love, unlike loyalty, is copied even when that lowers it.
    setlove(spouse, now, spouse.getlove(before));
}

void recogniseRunaway(const Reunion& meeting) {
    recordUnder(meeting.eventnum, Event::runawayRecognised, meeting.finder.id, meeting.found.id);
    meeting.found.addflag(Flag::recognisedByKin);
    carryOverAffection(meeting);
}

/// The found person goes back to the old identity, unless at odds with its parents; nobody refuses the player.
void fetchHome(const Reunion& meeting, int memorytype) {
    person &found = meeting.found, &home = meeting.formerSelf;
    const auto tell = [&](int type) {
        return recordUnder(meeting.eventnum, type, found.id, titled(home), meeting.finder.id);
    };
    found.addflag(Flag::formerSelfFound);
    // Ill feeling toward one old parent is enough, but it must be below 0: mere indifference holds
    // nobody back.
    if ((found.getloyalty(home.fa) < 0 || found.getloyalty(home.mo) < 0) && !meeting.finder.isPlayer()) {
        tell(Event::refusesToGoHome);
        carryOverAffection(meeting);
    } else if (memorytype == Memory::bothLives) {
        // Must come before setreturn, which carries the marks of this life over to the old self:
        // left on, the amnesia would go along.
        found.removetag(Tag::amnesiac);
        setreturn(home, found.id, tell(Event::returnsRememberingAll), Memory::bothLives);
    } else if (memorytype == Memory::oldLifeForgotten) {
        setreturn(home, found.id, recordUnder(meeting.eventnum, Event::returnsWithoutMemory, found.id, titled(home)),
                  Memory::oldLifeForgotten);
    } else {
        // Set on the old self, since that is the record which lives on. checktt1 looks for it once
        // an item has restored the memory, and only then sorts out the partners of both lives.
        home.addflag(Flag::forgotOtherLife);
        setreturn(home, found.id, tell(Event::returnsForgettingInterlude), Memory::interimForgotten);
    }
}

/// The memory returns to someone who has a new partner: the greater love wins. False when the finder is turned away.
bool chooseBetweenPartners(const Reunion& meeting) {
    person &found = meeting.found, &newPartner = who(found.par());
    const int oldLove = meeting.formerSelf.getlove(meeting.finder.id);
    // The old love must be at least 70 and strictly greater: 80 against 75 wins, but 80 against 80
    // or 65 against 10 does not. A player who is the new partner is never left.
    if (oldLove < 70 || oldLove <= found.getlove(newPartner.id) || newPartner.isPlayer()) {
        meeting.tell(Event::remembersAndKeepsNewSpouse);
        recovermemory(found, meeting.eventnum);
        meeting.part();
        return false;
    }
    // Told before the match ends, as awaitsWedding asks about the match still in force.
    recordUnder(meeting.eventnum, Event::remembersAndLeavesNewSpouse, found.id, meeting.finder.id, newPartner.id,
                awaitsWedding(found));
    recovermemory(found, meeting.eventnum);
    // Ends whatever match the found person has at this moment, so it must precede reunite, which
    // puts the finder in that place.
    endMatch(found, meeting.eventnum, /*canregret=*/true, /*showhis=*/true);
    addlo(newPartner, found.id, -30);
    newPartner.blacknum += 20;
    meeting.reunite();
    return true;
}

/// The memory returns to someone who is free: a happy match is resumed. False when the finder is turned away.
bool recallOldMatch(const Reunion& meeting) {
    const person& before = meeting.formerSelf;
    // Both feelings must reach 31, the same limit that faceOldPartner applies.
    const bool wasHappy = before.getloyalty(meeting.finder.id) > 30 && before.getlove(meeting.finder.id) > 30;
    meeting.tell(wasHappy ? Event::remembersAndRejoinsPartner : Event::remembersAndRefusesPartner);
    recovermemory(meeting.found, meeting.eventnum);
    if (wasHappy) {
        meeting.reunite();
    } else {
        meeting.part();
        // reunite brings the children along through setrepar; after a parting they need this call
        // of their own.
        dns::setrechild(meeting.found, meeting.formerSelf, meeting.eventnum);
    }
    return wasHappy;
}

void meetAsStrangers(const Reunion& meeting) {
    const person& found = meeting.found;
    if (found.id == Cast::marshalSon || found.blacknum >= 70) {
        // Left to the pending events, so neither part nor reunite is called here.
        dns::checkhistory(eventList(Event::amnesiacSpurnsPartner, found.id, meeting.finder.id,
                                    dns::checklive1(found.par()), meeting.formerSelf.id),
                          meeting.eventnum);
    } else if (dns::checklive1(meeting.formerSelf.par())) {
        meeting.tell(Event::amnesiacKeepsNewSpouse);
        meeting.part();
    } else {
        meeting.tell(Event::amnesiacFollowsOldPartner);
        meeting.reunite();
    }
}

/// The player finds her own partner, who does not remember her.
void meetPlayerAsStranger(const Reunion& meeting) {
    person &found = meeting.found, &player = meeting.finder;
    const auto tell = [&](int type) { recordUnder(meeting.eventnum, type, found.id, awaitsWedding(player)); };
    // This is the present love, not the former self's, as nothing is remembered. From 70 it
    // outweighs even a new match.
    const int love = found.getlove(player.id);
    if (love >= 70) {
        tell(Event::lostPartnerReturnsToPlayer);
        if (dns::checklive1(found.par())) {
            person& newPartner = who(found.par());
            addlo(newPartner, found.id, -30);
            addlo(newPartner, player.id, -50);
            endMatch(found, meeting.eventnum, /*canregret=*/true, /*showhis=*/true);
        }
        return meeting.reunite();
    }
    // All three must hold: with a blacknum of 80 but a love of 30, a partner who is free still
    // follows the player.
    const bool spurns = found.blacknum >= 70 && love <= 29 && found.getloyalty(player.id) <= 29;
    if (spurns || dns::checklive(found.par())) {
        tell(spurns ? Event::lostPartnerSpurnsPlayer : Event::lostPartnerHasWedAnother);
        // Only the player's side is cleared here; a new partner of the found person is kept.
        player.setPar(-1);
        found.addtag(Tag::sick, meeting.eventnum);
    } else {
        tell(Event::lostPartnerFollowsPlayer);
        meeting.reunite();
    }
}

void meetForgottenPartner(const Reunion& meeting, bool remembers) {
    person& found = meeting.found;
    found.addflag(Flag::metForgottenPartner);
    // This pair is settled first, whatever the memory: the break is recorded, and no match is
    // changed here.
    if (found.id == Cast::marshalSon && meeting.finder.id == Cast::trueRescuer) {
        recordUnder(meeting.eventnum, Event::rescuerBreaksWithOfficer, titled(meeting.finder), titled(found));
    } else if (remembers) {
        const bool reunited = dns::checklive1(found.par()) ? chooseBetweenPartners(meeting) : recallOldMatch(meeting);
        if (!reunited && meeting.finder.isPlayer()) found.addtag(Tag::sick, meeting.eventnum);
    } else if (meeting.finder.isPlayer()) {
        meetPlayerAsStranger(meeting);
    } else {
        meetAsStrangers(meeting);
    }
}

} // namespace

void dns::findlostperson(person& p2, person& p1, person& p0, int memorytype, int /*p1par*/, int type, int eventnum) {
    const Reunion meeting{p2, p1, p0, eventnum};
    switch (type) {
    case Found::runaway: return recogniseRunaway(meeting);
    case Found::inSecondLife: return fetchHome(meeting, memorytype);
    // Here memorytype counts only as zero or not; its kinds matter to fetchHome alone.
    case Found::byForgottenPartner: return meetForgottenPartner(meeting, /*remembers=*/memorytype != 0);
    default:
        // Another type tells no event and moves no feelings: it just sets the marks that the three
        // ways set one by one.
        for (const Flag flag : {Flag::metForgottenPartner, Flag::recognisedByKin, Flag::formerSelfFound})
            p1.addflag(flag);
    }
}
