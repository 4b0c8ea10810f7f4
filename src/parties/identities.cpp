// Guests who were lost, swapped at birth, robbed of their memory or deceived about a rescuer meet those who knew them.
#include "families/impostors.h"
#include "families/kin_circles.h"
#include "families/missing.h"
#include "parties/incidents.h"
#include "state/calendar.h"
#include "state/matching.h"

namespace parties {
namespace {

// The former self is struck out because the callers search this list for someone else who would
// notice them.
Ints familyOf(int formerSelf) {
    Ints family = dns::getfamiold(formerSelf, /*eney=*/false, /*withpar=*/true);
    family.remove(formerSelf);
    return family;
}

// Loyalty is measured toward the former self, not toward the guest as now known: at 40 a relative
// of 10 or older may notice, at 39 not. A scarred relative never does.
bool wouldNotice(const person& relative, int formerSelf) {
    return isGuest(relative.id) && relative.getloyalty(formerSelf) >= 40 && relative.age() >= 10 &&
           !relative.has(Tag::scarred);
}

/// The family of `kinOf` see something familiar in a guest: one looks into it, another is merely drawn to them.
struct Likeness {
    int suspects, warms;
    int kinOf;
    int mostForetold; ///< With more foretold scenes than this, none comes by chance.
};

/// `details` gives the last arguments of the records. Answers how many there were.
int familySeesLikeness(const Party& party, person& guest, const Likeness& likeness, const Ints& planDetails,
                       auto&& details) {
    // Foretold scenes of both types are played first, since their number decides whether any may
    // still come by chance.
    int scenes = 0;
    for (const int type : {likeness.suspects, likeness.warms})
        scenes += dns::checkhistorysinparty(eventList(type, 0, 0, party.occasion(), 0, guest.id, planDetails));
    // With a limit of 0 a single foretold scene rules out chance ones; with 3 they may still
    // follow three. The test inside the loop then stops the total at four.
    if (!party.foretold && scenes <= likeness.mostForetold) {
        for (const int id : familyOf(likeness.kinOf)) {
            if (!isGuest(id) || !wouldNotice(who(id), likeness.kinOf) || who(id).has(Flag::partyChosen)) continue;
            // There are two separate draws. A relative whose lookinto is -1 suspects on the first,
            // at 0.1, and failing that may warm on the second, 0.19 in all; any other relative has
            // only the second.
            const bool suspects = who(id).lookinto == -1 && chance(0.1F) && scenes <= 3;
            if (!suspects && !(chance(0.1F) && scenes <= 3)) continue;
            // The relative's own awakening goes before the guest's, so when both are awakened the
            // record falls in the band of the awakened.
            const int offset = isAwakened(who(id)) ? Band::awakened : isAwakened(guest) ? Band::awakenedOther : 0;
            record((suspects ? likeness.suspects : likeness.warms) + offset, titled(id), party.occasion(),
                   titled(guest), details());
            ++scenes;
        }
    }
    // The loop above passes over whoever carries this flag, so it is cleared on every path before
    // the next guest's family is tried.
    unflagGuests(Flag::partyChosen);
    return scenes;
}

// True as soon as one scene took place, foretold or by chance, which ends the recognitions for
// this guest.
bool lostChildNoticed(const Party& party, person& guest) {
    const int lost = guest.beforlostid;
    if (lost == -1) return false;
    const auto details = [=] { return Ints{lost, who(lost).fakeid}; };
    return familySeesLikeness(party, guest, {Event::suspectsLostChild, Event::warmsToLostChild, lost, 0}, details(),
                              details) > 0;
}

void swappedChildNoticed(const Party& party, person& guest) {
    const int other = guest.changeid;
    if (isTakenUp(guest) || other == -1 || guest.has(Flag::swapRevealed)) return;
    // A swap that is not flagged as a mistake counts as one by design; there is no third outcome.
    const int swap =
        static_cast<int>(who(other).has(Flag::swappedByMistake) ? Flag::swappedByMistake : Flag::swappedByDesign);
    // Records carry the other child's title in the first place, while the search for plans is
    // given 0 there.
    const auto details = [=] { return Ints{titled(other).title, other, swap}; };
    familySeesLikeness(party, guest, {Event::suspectsSwappedChild, Event::warmsToSwappedChild, other, 3},
                       {0, other, swap}, details);
}

void playerWitnesses(const Party& party, person& guest, int finder) {
    if (dns::withhid && finder != player)
        record(Event::witnessesRecognition, titled(guest), titled(finder), party.occasion(), 1);
}

// The way leads from the guest to the self in lostmemoryid and on to that self's partner. The
// partner must be present and still love that self; the player is spared the test of love.
bool meetsForgottenPartner(const Party& party, person& guest) {
    if (!guest.has(Flag::forgotOtherLife) || guest.has(Flag::metForgottenPartner) || guest.lostmemoryid == -1)
        return false;
    person& otherSelf = who(guest.lostmemoryid);
    const int partner = otherSelf.par();
    if (!isPresent(partner) || (partner != player && !loves(who(partner), otherSelf.id))) return false;
    const bool remembers = chance(0.5F);
    dns::checkhistory(eventList(Event::recognisesMissingKin, titled(partner), party.occasion(), titled(guest),
                                titled(otherSelf), remembers, guest.par(), Found::byForgottenPartner));
    playerWitnesses(party, guest, partner);
    return true;
}

/// Kin know a guest for `formerSelf`, in one of the `Found` ways.
bool isRecognised(const Party& party, person& guest, int formerSelf, int way) {
    const auto recognise = [&](int offset, int finder, int memory) {
        record(Event::recognisesMissingKin + offset, titled(finder), party.occasion(), titled(guest),
               titled(formerSelf), memory, guest.par(), way);
    };
    // A plan for this guest, former self and way goes first. If its finder is dead or not a guest,
    // the plan is left open and the search goes on below, though only at a party that is not
    // foretold.
    const auto plan = lastPlanFor(
        eventList(Event::recognisesMissingKin, 0, 0, party.occasion(), 0, guest.id, 0, formerSelf, 0, 0, way),
        /*inparty=*/true);
    if (plan && dns::checklive((*plan)[6]) && isGuest((*plan)[6])) {
        recognise(plan->close(), (*plan)[6], (*plan)[14]);
        return true;
    }
    if (party.foretold) return false;
    const bool amnesiac = way == Found::inSecondLife;
    // The player comes before the family when she is along and was the partner of an amnesiac's
    // former self, and she need not pass wouldNotice. Otherwise the first relative who passes it
    // is the finder, with no further draw.
    const person* finder =
        amnesiac && dns::withhid && who(formerSelf).par() == player
            ? &thePlayer()
            : firstOf(familyOf(formerSelf), [=](const person& p) { return wouldNotice(p, formerSelf); });
    if (!finder) return false;
    const float luck = draw();
    // One draw serves both thresholds: 0.05 gives 1, 0.15 gives 2 and 0.5 gives 0. For the
    // marshal's son as an amnesiac it is 2 whatever the draw.
    const int memory = amnesiac && formerSelf == Cast::marshalSon ? 2 : luck < 0.1F ? 1 : luck < 0.2F ? 2 : 0;
    recognise(0, finder->id, memory);
    playerWitnesses(party, guest, finder->id);
    return true;
}

bool amnesiacRecognised(const Party& party, person& guest) {
    const int formerSelf = guest.beforlostmemoryid;
    if (formerSelf == -1 || guest.has(Flag::formerSelfFound)) return false;
    return (formerSelf != Cast::marshalSon || dns::aftertime(11, 1)) &&
           isRecognised(party, guest, formerSelf, Found::inSecondLife);
}

bool runawayRecognised(const Party& party, person& guest) {
    return guest.beforleaveid != -1 && !guest.has(Flag::recognisedByKin) && !guest.has(Flag::pastBuried) &&
           isRecognised(party, guest, guest.beforleaveid, Found::runaway);
}

// The first person whose didsave lists the guest is taken for the true rescuer. When nobody does,
// there is no one to set against the false one, so the belief and both flags are dropped.
void facesFalseRescuer(const Party& party, person& guest) {
    for (const person& rescuer : dns::persons) {
        if (!rescuer.didsave.contains(guest.id)) continue;
        refakeben(guest, guest.fakeben, rescuer.id, party.kind, party.presider.title, party.presider.id, -1);
        return;
    }
    guest.fakeben = -1;
    guest.removeflag(Flag::rescuerUnknown);
    guest.removeflag(Flag::doubtsRescuer);
}

// A guest deceived about a rescuer who is here is dealt with first, and that ends the matter.
// Otherwise the guest is taken as a rescuer, and the first of those they saved to pass the draw
// may learn of it; both are flagged only if reben succeeds.
void rescueComesUp(const Party& party, person& guest) {
    if (isGuest(guest.fakeben) && guest.ben == -1 && !isTakenUp(guest) && !guest.has(Flag::foundAtParty))
        return facesFalseRescuer(party, guest);
    person* saved =
        firstOf(guest.didsave, [](const person& p) { return isGuest(p.id) && chance(0.5F) && !isTakenUp(p); });
    if (saved && reben(*saved, guest.id, party.kind, party.presider.title, party.presider.id))
        flagEach(Flag::partyIncident, guest, *saved);
}

} // namespace

void recognitions(Party& party) {
    for (const int id : dns::partyp) {
        person& guest = who(id);
        if (isTakenUp(guest)) continue;
        // In the crowd of the New Year only a lover would know a face.
        if (party.kind == PartyKind::newYear) {
            meetsForgottenPartner(party, guest);
            continue;
        }
        const bool oldEnough = guest.age() >= 5;
        // The order matters, as the first scene that succeeds ends the guest's turn. Under 5 only
        // the forgotten partner and the rescue are tried. A rescue does not end the turn, which is
        // why swappedChildNoticed asks again whether the guest is taken up.
        if ((oldEnough && lostChildNoticed(party, guest)) || meetsForgottenPartner(party, guest)) continue;
        if (oldEnough && (amnesiacRecognised(party, guest) || runawayRecognised(party, guest))) continue;
        rescueComesUp(party, guest);
        if (oldEnough) swappedChildNoticed(party, guest);
    }
}

} // namespace parties
