// Those who go missing or run away, and how they are found again.
#include "families/missing.h"
#include "characters/creation.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/heads.h"
#include "families/homecoming.h"
#include "families/impostors.h"
#include "families/memory.h"
#include "families/recognition.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "parties/guests.h"
#include "state/plans.h"

namespace effects {
namespace {

/// A lost child begins a new life, as a pupil of the music house or taken in.
void lostChildTurnsUp(const Effect& e) {
    const int place = e.arg(3), fate = e.arg(4), child = e.arg(7);
    who(child).pos = place;
    if (fate <= 2) {
        who(child).setJob(Office::musicPupil + fate);
        return;
    }
    e.tag(child, Tag::adopted);
    who(child).setJob(Office::none);
    const int taker = e.arg(6), spouse = who(taker).par();
    const bool married = dns::checklive1(spouse) && who(taker).waitm == 0;
    if (isMale(taker)) {
        who(child).fa = taker;
        if (married) who(child).mo = spouse;
    } else {
        who(child).mo = taker;
        if (married) who(child).fa = spouse;
    }
}

/// A servant leads a child astray; only an awakened guest who cares for it is sure to find it.
void servantAbandonsChild(const Effect& e) {
    const int servant = e.arg(4), child = e.arg(5), newSelf = e.arg(6);
    involve(servant);
    for (const int guest : dns::partyp.ids()) {
        if (who(guest).age() < 16 || has(guest, Flag::partyIncident) || loyaltyOf(guest, child) < 1 ||
            !has(guest, Tag::awakened))
            continue;
        record(Event::childLostAtParty, titled(child), titled(guest), 0, newSelf);
        return;
    }
    e.match(Event::childLostAtParty, titled(child), 0, -1, 1, newSelf);
}

/// The parents of a child whom the player has found come to thank her.
void meetParents(int child) {
    if (dns::checklive(who(child).fa)) meet(who(child).fa);
    if (dns::checklive(who(child).mo)) meet(who(child).mo);
}

/// The servant who led a child astray dies for it.
void executeServant(const Effect& e, int servant) {
    e.record(Event::kidnapperPutToDeath, servant);
    e.punish(servant, Punishment::death);
}

/// The player catches the servant.
void servantAbandonsChildWithPlayer(const Effect& e) {
    const int servant = e.arg(4), child = e.arg(5);
    involve(servant);
    meetQuietly(servant);
    loyalty(servant, player, -50);
    prestige(servant, -50);
    involve(child);
    loyalty(child, player, +80);
    meet(child);
    loyalty(child, servant, -100);
    prestige(player, +1);
    meetParents(child);
    executeServant(e, servant);
}

/// Someone awakened catches the servant.
void servantAbandonsChildAwakened(const Effect& e) {
    const int servant = e.arg(4), child = e.arg(5), helper = e.arg(7);
    involve(servant);
    loyalty(servant, helper, -50);
    prestige(servant, -50);
    involve(child);
    loyalty(child, helper, +80);
    loyalty(child, servant, -100);
    prestige(helper, +3);
    executeServant(e, servant);
}

/// A parent grieves for a lost child; a tender or frail one falls ill.
void grieve(const Effect& e, int parent, int child) {
    if (!dns::checklive(parent)) return;
    infamy(parent, +30);
    if (who(parent).cha() == 3 || has(parent, Tag::frail))
        e.match(Event::sickWithGrief, 0, parent, child, physicianFor(parent, 3));
    else
        e.record(Event::parentGrievesLostChild, titled(parent), child);
}

/// A lost child's family may blame the commander of the city's guard.
void blameGuard(const Effect& e, int child) {
    const int head = dns::getbigboss(child);
    if (dns::getjobt(who(head).job()) == Department::highCourt) return;
    int commander = dns::rejobp(Office::leftGuardGeneral);
    if (commander == -1) commander = dns::rejobp(Office::rightGuardGeneral);
    if (commander != -1) e.familyPetitions(Offence::cruelty, child, commander);
}

/// A child goes missing at a party.
void childLostAtParty(const Effect& e) {
    const int child = e.arg(3), finder = e.arg(5), notFound = e.arg(6);
    involve(child);
    if (notFound == 0) {
        loyalty(child, finder, +80);
        involve(finder);
        return;
    }
    lost(who(child), Missing::newLife, e.number(), e.arg(7));
    grieve(e, who(child).fa, child);
    grieve(e, who(child).mo, child);
    blameGuard(e, child);
}

/// The player finds the child.
void childLostAtPartyWithPlayer(const Effect& e) {
    const int child = e.arg(3);
    involve(child);
    loyalty(child, player, +80);
    meet(child);
    prestige(player, +1);
    meetParents(child);
}

/// A missing person is found and brought home.
void missingBroughtBack(const Effect& e) {
    const int found = e.arg(3), finder = e.arg(5);
    who(found).setLeave(false);
    loyalty(found, finder, +30);
    if (checkcanlovewithage(who(found), finder)) fondness(found, finder, +10);
}

/// A missing person finds the way home alone.
void missingWalksHome(const Effect& e) {
    const int found = e.arg(3);
    who(found).setLeave(false);
}

/// The player brings a missing person home, which does `praised` credit.
void foundByPlayer(int found, int praised) {
    who(found).setLeave(false);
    meet(found);
    gratitude(found, +30);
    prestige(praised, +1);
    mayGrowFond(found, player, +10);
}

/// The player gets there before the finder.
void missingBroughtBackWithPlayer(const Effect& e) {
    const int found = e.arg(3);
    foundByPlayer(found, found);
}

/// The player finds someone nobody else would have.
void missingWalksHomeWithPlayer(const Effect& e) {
    const int found = e.arg(3);
    foundByPlayer(found, player);
}

/// A missing person comes back after days, to much gossip.
void missingReturnsShamed(const Effect& e) {
    const int found = e.arg(3);
    who(found).setLeave(false);
    prestige(found, -10);
}

/// The player fetches the missing person before there is talk.
void missingReturnsShamedWithPlayer(const Effect& e) {
    const int found = e.arg(3);
    who(found).setLeave(false);
    gratitude(found, +30);
    meet(found);
}

/// A lost child is brought home, or an impostor in its place.
void lostChildClaimed(const Effect& e) {
    const int seeker = e.arg(3), claimant = e.arg(5), lostChild = e.arg(8);
    if (lostChild == seeker) {
        mark(seeker, Flag::claimedOwnPlace);
        dns::setlostchildreturnhome(seeker, e.number());
    } else {
        mark(lostChild, Flag::sentImpostor);
        setfake(who(claimant), seeker, e.number());
    }
}

/// The player has the claim turned down.
void lostChildClaimedWithPlayer(const Effect& e) {
    const int seeker = e.arg(3), claimant = e.arg(5), lostChild = e.arg(8);
    mark(seeker, Flag::claimedOwnPlace);
    const int head = dns::getboss(claimant);
    if (head != claimant) loyalty(seeker, head, -30);
    if (lostChild != seeker) mark(lostChild, Flag::sentImpostor);
}

/// Someone awakened sees through the claim.
void lostChildClaimedAwakened(const Effect& e) {
    const int seeker = e.arg(3), claimant = e.arg(5), lostChild = e.arg(8);
    loyalty(seeker, dns::getboss(claimant), -30);
    unmark(lostChild, Flag::impostorPossible);
}

/// A relative sees a likeness to a lost child and looks into it.
void suspectsLostChild(const Effect& e) {
    const int relative = e.arg(3), stranger = e.arg(8);
    who(relative).lookinto = stranger;
}

/// A relative warms to a stranger who is the lost child.
void warmsToLostChild(const Effect& e) {
    const int relative = e.arg(3), stranger = e.arg(8);
    loyalty(relative, stranger, +10);
}

/// A lost child goes home, and any impostor holds it against `exposer`.
void returnLostChild(const Effect& e, int exposer, int thanks) {
    const int relative = e.arg(3), stranger = e.arg(8), lostSelf = e.arg(9), impostor = e.arg(10);
    dns::setlostchildreturnhome(stranger, e.number());
    if (exposer == player) loyalty(relative, player, +12);
    if (thanks != 0) loyalty(lostSelf, exposer, thanks);
    if (dns::checklive(impostor)) loyalty(impostor, exposer, -30);
}

/// The player proves the suspicion right.
void suspectsLostChildWithPlayer(const Effect& e) {
    const int relative = e.arg(3), lostSelf = e.arg(9);
    meet(relative, lostSelf);
    returnLostChild(e, player, +60);
}

/// The player tells the relative who the stranger is.
void warmsToLostChildWithPlayer(const Effect& e) {
    const int relative = e.arg(3), stranger = e.arg(8);
    meet(relative, stranger);
    returnLostChild(e, player, +60);
}

/// An awakened relative knows the lost child at once.
void awakenedRelativeFindsChild(const Effect& e) {
    const int relative = e.arg(3);
    returnLostChild(e, relative, +50);
}

/// The lost child, awakened, knows its own family.
void awakenedChildComesHome(const Effect& e) {
    const int stranger = e.arg(8);
    returnLostChild(e, stranger, 0);
}

/// An inquiry proves who the lost child is.
void lostChildTraced(const Effect& e) {
    const int found = e.arg(5);
    mark(found, Flag::claimedOwnPlace);
    dns::setlostchildreturnhome(found, e.number());
}

/// Recognises a stranger as missing kin.
void recognisesMissingKin(const Effect& e) {
    const int finder = e.arg(3), stranger = e.arg(8), oldSelf = e.arg(10);
    if (oldSelf == Cast::marshalSon) mark(oldSelf, Flag::foundAtParty);
    dns::findlostperson(who(finder), who(stranger), who(oldSelf), e.arg(11), e.arg(12), e.arg(13), e.number());
    if (dns::onparty) involve(finder, stranger);
}

/// The player draws the relative away.
void recognisesMissingKinWithPlayer(const Effect& e) {
    const int finder = e.arg(3);
    if (finder == player) return;
    meet(finder);
    loyalty(finder, player, +3);
}

/// Someone leaves home for good, as the same new person as in the past life where that is still possible.
void fleesInfamousRelative(const Effect& e) {
    const int runaway = e.arg(3);
    const person* pastSelf = dns::persons_past.find(runaway);
    int newSelf = pastSelf ? pastSelf->nid : -1;
    if (newSelf == -1 || dns::persons.contains(newSelf)) newSelf = dns::getapersonid();
    dns::leaveperson0(runaway, newSelf, drawInt(0, 9), e.number());
}

/// The player talks the runaway into staying.
void fleesInfamousRelativeWithPlayer(const Effect& e) {
    const int runaway = e.arg(3), relative = e.arg(5);
    meet(runaway, relative);
    loyalty(relative, player, +6);
    mark(runaway, Flag::elopementStopped);
    mark(relative, Flag::elopementStopped);
}

/// A relative sees through a runaway's new name.
void formerFamilyRecognises(const Effect& e) {
    const int runaway = e.arg(4);
    mark(runaway, Flag::recognisedByKin);
}

/// The lost memory returns.
void memoryStirs(const Effect& e) {
    const int amnesiac = e.arg(3), kind = e.arg(4);
    const int oldSelf = who(amnesiac).beforlostmemoryid;
    e.record(Event::amnesiacRemembersSelf, amnesiac, titled(oldSelf));
    for (const int kin : {who(oldSelf).fa, who(oldSelf).mo, who(oldSelf).par()}) {
        if (dns::checklive(kin) && loyaltyOf(kin, oldSelf) >= 50)
            e.record(Event::reunitedWithKin, titled(oldSelf), titled(kin), amnesiac);
    }
    if (kind == 1) {
        untag(amnesiac, Tag::amnesiac);
        setreturn(who(oldSelf), amnesiac, e.number(), Memory::bothLives);
    } else {
        mark(oldSelf, Flag::forgotOtherLife);
        setreturn(who(oldSelf), amnesiac, e.number(), Memory::interimForgotten);
    }
}

/// A spouse's feelings for the supposed partner pass to the true one.
void transferFeelings(int spouse, int from, int to) {
    setloyalty0(who(spouse), to, loyaltyOf(spouse, from));
    setlove(who(spouse), to, loveOf(spouse, from));
}

/// An amnesiac coldly turns a former partner away.
void amnesiacSpurnsPartner(const Effect& e) {
    const int spouse = e.known(3), newSelf = e.known(2), oldSelf = e.known(5);
    who(spouse).setPar(-1);
    love(spouse, oldSelf, -50);
    loyalty(spouse, oldSelf, -100);
    transferFeelings(spouse, oldSelf, newSelf);
}

/// The player brings the two to terms, or back together.
void amnesiacSpurnsPartnerWithPlayer(const Effect& e) {
    const int spouse = e.known(3), newSelf = e.known(2), oldSelf = e.known(5), remarried = e.arg(4);
    loyalty(spouse, player, +30);
    if (remarried != 0) {
        who(spouse).setPar(-1);
        love(spouse, oldSelf, -50);
        loyalty(spouse, oldSelf, -50);
        transferFeelings(spouse, oldSelf, newSelf);
        infamy(spouse, +20);
        dns::setrechild(who(newSelf), who(oldSelf), e.number());
    } else {
        dns::setrepar(who(newSelf), who(spouse), who(oldSelf), e.number());
        love(spouse, newSelf, -5);
        loyalty(spouse, newSelf, -5);
    }
    meetQuietly(newSelf);
    meetQuietly(spouse);
}

constexpr Row rows[] = {
    {Event::lostChildTurnsUp, lostChildTurnsUp},
    {Event::servantAbandonsChild, servantAbandonsChild},
    {withPlayer(Event::servantAbandonsChild), servantAbandonsChildWithPlayer},
    {awakened(Event::servantAbandonsChild), servantAbandonsChildAwakened},
    {Event::childLostAtParty, childLostAtParty},
    {withPlayer(Event::childLostAtParty), childLostAtPartyWithPlayer},
    {Event::missingBroughtBack, missingBroughtBack},
    {Event::missingWalksHome, missingWalksHome},
    {withPlayer(Event::missingBroughtBack), missingBroughtBackWithPlayer},
    {withPlayer(Event::missingWalksHome), missingWalksHomeWithPlayer},
    {Event::missingReturnsShamed, missingReturnsShamed},
    {withPlayer(Event::missingReturnsShamed), missingReturnsShamedWithPlayer},
    {Event::lostChildClaimed, lostChildClaimed},
    {withPlayer(Event::lostChildClaimed), lostChildClaimedWithPlayer},
    {awakened(Event::lostChildClaimed), lostChildClaimedAwakened},
    {Event::suspectsLostChild, suspectsLostChild},
    {Event::warmsToLostChild, warmsToLostChild},
    {withPlayer(Event::suspectsLostChild), suspectsLostChildWithPlayer},
    {withPlayer(Event::warmsToLostChild), warmsToLostChildWithPlayer},
    {awakened(Event::suspectsLostChild), awakenedRelativeFindsChild},
    {awakened(Event::warmsToLostChild), awakenedRelativeFindsChild},
    {awakenedOther(Event::suspectsLostChild), awakenedChildComesHome},
    {awakenedOther(Event::warmsToLostChild), awakenedChildComesHome},
    {Event::lostChildTraced, lostChildTraced},
    {Event::recognisesMissingKin, recognisesMissingKin},
    {withPlayer(Event::recognisesMissingKin), recognisesMissingKinWithPlayer},
    {Event::fleesInfamousRelative, fleesInfamousRelative},
    {withPlayer(Event::fleesInfamousRelative), fleesInfamousRelativeWithPlayer},
    {Event::formerFamilyRecognises, formerFamilyRecognises},
    {Event::memoryStirs, memoryStirs},
    {Event::amnesiacSpurnsPartner, amnesiacSpurnsPartner},
    {withPlayer(Event::amnesiacSpurnsPartner), amnesiacSpurnsPartnerWithPlayer},
};

} // namespace

Rows missingRows() { return rows; }

} // namespace effects
