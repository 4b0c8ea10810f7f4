/*
 * Folds the life a person lived under an interim record into an older record of the same person,
 * then retires the interim one. setreturn builds one Homecoming, whose run calls the steps in a
 * fixed order: body, story, feelings, matches, household, titles, retirement. Later steps read
 * what earlier ones have settled, and the interim record is kept intact enough until the end for
 * the two lives to be compared. Feelings are held on both sides, so a change to one record has to
 * be mirrored on the other person's.
 */
#include "families/homecoming.h"

#include <algorithm>
#include <array>

#include "characters/influence.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "families/bonds.h"
#include "families/memory.h"
#include "families/second_self.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/recorder.h"

namespace {

/// The marks of the interim life that count before its feelings are taken over.
constexpr std::array storyFlags = {Flag::metPlayer,           Flag::illicitPregnancy,
                                   Flag::serviceKnown,        Flag::playersLover,
                                   Flag::deceivedWarmly,      Flag::deceivedInLove,
                                   Flag::attachment1,         Flag::attachment2,
                                   Flag::attachment3,         Flag::attachment4,
                                   Flag::attachment5,         Flag::devoted,
                                   Flag::forgotOtherLife,     Flag::metForgottenPartner,
                                   Flag::successorIdentity,   Flag::recognisedByKin,
                                   Flag::formerSelfFound,     Flag::lovedPlayerBefore,
                                   Flag::disappointedAdmirer, Flag::rescuerUnknown,
                                   Flag::doubtsRescuer,       Flag::confided,
                                   Flag::secretsRevealed};

// A smaller getjobl means a higher office: level 2 outranks level 5. Equal levels do not outrank
// each other, so a tie leaves the home office in place.
bool outranks(int office, int other) { return dns::getjobl(office) < dns::getjobl(other); }

/// One return into an old identity; its members are the steps, in their order.
class Homecoming {
public:
    // Both partners and the barred kin are read before the steps change them. takeChild and
    // retireInterim need the partners as they were, even after a match has ended.
    Homecoming(person& home, person& interim, int eventnum)
        : home_(home),
          interim_(interim),
          eventnum_(eventnum),
          homePartner_(home.par()),
          interimPartner_(interim.par()),
          kin_(barredKin(home, /*isblood=*/false)) {}

    // The order matters: endMatchWithKin clears a forbidden match before settlePartners weighs the
    // two partners, takeTitles needs the match that was kept, and retireInterim comes last because
    // it marks the interim record as no longer alive, which the earlier steps still ask about.
    void run(int memory) {
        takeBody();
        // In this mode the steps for feelings, matches and household are skipped, so home goes on
        // with its own. Body, titles and retirement are handled in each mode.
        if (memory == Memory::interimForgotten) {
            forgetInterim();
        } else {
            takeStory(memory);
            takeFeelings(memory);
            takeOthersFeelings();
            endMatchWithKin();
            settlePartners();
            takeHousehold();
        }
        takeTitles();
        retireInterim(memory);
    }

private:
    bool interimAtHand() const { return dns::checklive(interim_.id); }

    void takeBody() {
        home_.setLeave(false);
        // The age comes over before takeFeelings, since writeLove stores nothing unless bothAdults
        // accepts the pair.
        home_.setAge(interim_.age());
        copySkills(interim_, home_);
        home_.toid = home_.lookinto = home_.nid = -1;
        home_.illmonth = interim_.illmonth;
        if (interim_.onstar() != Star::none) takeStar(interim_, home_);
        home_.pregnum = interim_.pregnum;
        takeBirthChildren(home_, interim_);
        for (const int child : home_.cds0) {
            redirect(who(child).fa0);
            redirect(who(child).mo0);
        }
    }

    /// Points a link that names the interim record at the home record.
    void redirect(int& link) const {
        if (link == interim_.id) link = home_.id;
    }

    /// The interim record becomes the archive of the years that are now forgotten.
    void forgetInterim() {
        home_.addtag(Tag::amnesiac, eventnum_);
        home_.addflag(Flag::forgotOtherLife);
        home_.lostmemoryid = interim_.id;
        // The interim match is not taken over in this mode, so the other parent of the unborn
        // child is kept in par0: the one already named there, otherwise the interim partner.
        if (checkpreg(interim_, /*c20=*/false, /*c3=*/true)) {
            home_.par0 = interim_.par0 != -1 ? interim_.par0 : interim_.par();
            home_.addflag(Flag::pregnantWhenLost);
        }
        home_.history.append(interim_.history);
    }

    void takeStory(int memory) {
        if (memory == Memory::bothLives) {
            home_.removetag(Tag::amnesiac);
            carryFlags(rememberedFlags, interim_, home_);
        }
        carryFlags(storyFlags, interim_, home_);
        home_.par0 = interim_.par0;
        // The old record's own entry wins here, and the interim one only fills a gap marked by -1.
        // By contrast, par0 and blacknum are overwritten outright.
        if (home_.ben == -1) home_.ben = interim_.ben;
        if (home_.fakeben == -1) home_.fakeben = interim_.fakeben;
        home_.blacknum = interim_.blacknum;
        if (home_.lostmemoryid == -1) home_.lostmemoryid = interim_.lostmemoryid;
        // The longer mourning of each kind counts: 3 at home and 7 in the interim leave 7.
        home_.mourning0 = std::max(home_.mourning0, interim_.mourning0);
        home_.mourning = std::max(home_.mourning, interim_.mourning);
        if (interim_.pre() > home_.pre()) home_.setPre(interim_.pre());
        takeOffices();
        if (home_.mtime <= 0) home_.mtime = interim_.mtime;
        // Service lasts only if both lives had a master, and then it is the home master who is
        // kept. The interim record is released in either case.
        if (home_.master == -1 || interim_.master == -1) removemaster(home_);
        removemaster(interim_);
        home_.onstartime = interim_.onstartime;
        home_.history.append(interim_.history);
    }

    /// The higher office of each kind is kept, and low status in only one of the two lives is forgiven.
    void takeOffices() {
        // An interim life of low status brings no office home, so the home offices stay as they
        // are. Where home alone was low, its job is cleared and the comparisons below are skipped.
        if (isjian(interim_)) return;
        if (isjian(home_)) return home_.setJob(Office::none);
        if (outranks(interim_.job(), home_.job())) home_.setJob(interim_.job());
        if (outranks(interim_.hjob, home_.hjob)) home_.hjob = interim_.hjob;
        if (outranks(interim_.pjob, home_.pjob)) home_.pjob = interim_.pjob;
    }

    void takeFeelings(int memory) {
        if (memory == Memory::bothLives) return mergeFeelings();
        if (memory == Memory::oldLifeForgotten) lostmemory(home_);
        // A feeling is stored twice, in the holder's map and in the other person's relove or
        // reloyalty. The mirrors must go before the maps are replaced, because the old keys are
        // what finds them.
        for (const int id : home_.love.keys()) who(id).relove.remove(home_.id);
        for (const int id : home_.loyalty.keys()) who(id).reloyalty.remove(home_.id);
        home_.love.clear();
        for (const auto& [id, love] : interim_.love) writeLove(id, love);
        // Loyalty is copied whole and then mirrored, while love goes through writeLove, which can
        // refuse a pair.
        home_.loyalty = interim_.loyalty;
        for (const auto& [id, loyalty] : interim_.loyalty) who(id).reloyalty.set(home_.id, loyalty);
    }

    void writeLove(int id, int love) {
        if (!bothAdults(home_, who(id))) return;
        home_.love.set(id, love);
        who(id).relove.set(home_.id, love);
    }

    void mergeFeelings() {
        for (const auto& [id, recent] : IntMap(interim_.loyalty)) {
            const int* old = home_.loyalty.find(id);
            // The stronger feeling in the old direction wins. An old 30 gives way to 50 but not to
            // -40; an old -20 gives way to -40 but not to 10. Someone new to home brings the
            // recent value as it is.
            if (!old || (*old >= 1 ? recent > *old : recent < *old)) setloyalty0(home_, id, recent);
        }
        for (const auto& [id, recent] : IntMap(interim_.love)) {
            const int old = home_.getlove(id);
            // Called while home still holds the old value, since the setlove below may replace it.
            recordRekindling(home_, id, old, recent, /*known=*/interim_.getloyalty(id) != 0, eventnum_);
            // Where there was no love the recent value is taken, even a negative one; otherwise
            // the higher wins. An old 40 outlasts a recent 20, and a recent 60 replaces it.
            if (old < recent || old == 0) setlove(home_, id, recent);
        }
        letOtherLovesFade(home_);
    }

    /// What others felt for the interim self they now feel for the old one, short of love between kin.
    void takeOthersFeelings() {
        for (const auto& [id, love] : IntMap(interim_.relove)) {
            if (home_.relove.contains(id) && home_.relove.at(id) >= love) continue;
            // From 70 on a feeling counts as being in love, so a kinsman's 85 is passed on as 69,
            // while 65 is passed on unchanged.
            const bool forbidden = love >= 70 && kin_.contains(id);
            setlove(who(id), home_.id, forbidden ? 69 : love);
            if (forbidden && dns::checklive(id) && interimAtHand())
                recordUnder(eventnum_, Event::loveEndedByKinship, id, interim_.id);
        }
        for (const auto& [id, loyalty] : IntMap(interim_.reloyalty)) {
            const int* old = home_.reloyalty.find(id);
            // Skips a loyalty that would not strengthen the old one in its own direction. With an
            // old 20, 35 is taken but -50 is not; with an old -10, -30 is taken but 15 is not.
            if (old && (*old >= 0 ? loyalty <= *old : loyalty >= *old)) continue;
            home_.reloyalty.set(id, loyalty);
            who(id).loyalty.set(home_.id, loyalty);
        }
        // Home's own love for kin has the same limit. The loop walks a copy because writeLove
        // changes home_.love meanwhile.
        for (const auto& [id, love] : IntMap(home_.love)) {
            if (love < 70 || !kin_.contains(id)) continue;
            writeLove(id, 69);
            if (dns::checklive(id) && interimAtHand()) recordUnder(eventnum_, Event::loveEndedByKinship, home_.id, id);
        }
    }

    // Works on the interim record, so that a partner who proves to be kin of the old identity is
    // dealt with before settlePartners could hand them to home.
    void endMatchWithKin() {
        const int partner = interim_.par();
        if (!dns::checklive1(partner) || !kin_.contains(partner)) return;
        coolForbiddenLove(interim_, who(partner));
        const int discovery = awaitsWedding(interim_) ? Event::betrothedProvesKin : Event::spouseProvesKin;
        const int cause =
            recordUnder(eventnum_, interimAtHand() ? discovery : Event::matchWithKinVoided, interim_.id, partner);
        endMatch(interim_, cause, /*canregret=*/true, /*showhis=*/false);
    }

    void settlePartners() {
        // A partner who no longer points back is dropped. The ruler is exempt, because his single
        // partner link cannot name several consorts at once.
        if (dns::checklive1(home_.par()) && who(home_.par()).par() != home_.id && home_.par() != dns::kingid())
            home_.setPar(-1);
        // A love of 100 or more for the player overrides everything: the matches of both lives are
        // left, and the two partners are never weighed against each other.
        if (home_.getlove(dns::hid) >= 100) {
            leaveForPlayer(home_);
            leaveForPlayer(interim_);
            return;
        }
        if (!dns::checklive1(interim_.par())) return;
        person& recent = who(interim_.par());
        // With a living partner in only one life there is nothing to choose, and the same partner
        // in both needs no change. Only two different living partners reach chooseBetween.
        if (!dns::checklive1(home_.par())) return takeInterimMatch(recent, /*married=*/true);
        if (home_.par() != recent.id) chooseBetween(who(home_.par()), recent);
    }

    void leaveForPlayer(person& self) {
        const int partner = self.par();
        if (!dns::checklive1(partner) || partner == dns::hid) return;
        record(Event::leavesPartnerForPlayer, home_.id, partner);
        // The partner's id was taken before this call ends the match, so that the loss can still
        // be charged to them below, against both records of the person.
        endMatch(self, -1, /*canregret=*/false, /*showhis=*/false);
        if (!dns::checklive(partner)) return;
        addlo(who(partner), home_.id, -60, {.canheat = false});
        addlo(who(partner), interim_.id, -60, {.canheat = false});
    }

    /// The match of the interim life goes on as it stands; a consort who is `married` to the ruler keeps her rank.
    void takeInterimMatch(person& recent, bool married) {
        home_.setPar(recent.id);
        home_.waitm = interim_.waitm;
        // The ruler may name another consort as his partner, so the link moves only when it
        // pointed at the interim record.
        if (recent.par() == interim_.id) recent.setPar(home_.id);
        if (married && recent.id == dns::kingid()) home_.setJob(interim_.job());
    }

    /// Ends the match of `self` with the partner who has lost; `news` is the event that tells of it.
    void abandon(person& self, const Ints& news, bool canregret, bool wasMarriage) {
        int cause = -1;
        if (interimAtHand()) {
            // Looked up before the match is broken, while the link still names them. Losing a
            // marriage costs 50 and a betrothal 30, charged against both records.
            person& loser = who(self.par());
            const int loss = wasMarriage ? -50 : -30;
            cause = dns::addhistory(news, eventnum_);
            addlo0(loser, interim_.id, loss);
            addlo(loser, home_.id, loss);
        }
        if (wasMarriage) {
            breakmarry(self, cause, canregret);
        } else {
            breakpremarry(self, cause, canregret, /*showhis=*/false);
        }
    }

    /// With a partner in each life, the ruler comes first, then a marriage before a betrothal, then love, then rank.
    void chooseBetween(person& old, person& recent) {
        const bool married = !awaitsWedding(interim_);
        const int bond = married ? 2 : 1;
        const auto keepOld = [&](const Ints& news) { abandon(interim_, news, /*canregret=*/true, married); };
        const auto keepRecent = [&](int type, bool canregret, bool wasMarriage) {
            // Home's old match has to be broken before the new links are set; in the other order
            // abandon would find the new partner in home_ and break that match instead.
            abandon(home_, eventList(type, interim_.id, recent.id, old.id), canregret, wasMarriage);
            home_.setPar(recent.id);
            recent.setPar(home_.id);
        };
        if (old.id == dns::kingid()) {
            keepOld(eventList(Event::rulersClaimEndsMatch, interim_.id, recent.id, bond));
        } else if (recent.id == dns::kingid()) {
            abandon(home_, eventList(Event::matchWithRulerPrevails, interim_.id, old.id, bond), /*canregret=*/false,
                    married);
            // keepRecent would set the ruler's own partner link without a test, even if it named
            // another consort; takeInterimMatch checks it first.
            takeInterimMatch(recent, married);
        } else if (!married) {
            keepOld(eventList(Event::interludeBetrothalEnds, interim_.id, recent.id));
        } else if (awaitsWedding(home_)) {
            keepRecent(Event::interludeMarriageVoidsBetrothal, /*canregret=*/true, /*wasMarriage=*/false);
            // The interim match is already a marriage, so no wait for a wedding may remain from
            // the betrothal that was voided.
            home_.waitm = 0;
        } else if (interimAtHand() && interim_.getlove(recent.id) > home_.getlove(old.id)) {
            // Love must be strictly greater than in the old match; a tie falls through to the test
            // of rank.
            keepRecent(Event::keepsInterludeSpouseForLove, /*canregret=*/false, /*wasMarriage=*/true);
        } else if (interimAtHand() && recent.eff > old.eff && recent.eff > reseteff(home_) + 100) {
            // With home at 300 and the old partner at 350, the recent partner needs at least 401:
            // more than the old partner, and more than 100 above home.
            keepRecent(Event::keepsInterludeSpouseForRank, /*canregret=*/true, /*wasMarriage=*/true);
        } else {
            keepOld(eventList(Event::interludeMarriageEnds, interim_.id, recent.id));
        }
    }

    void takeHousehold() {
        for (const int id : interim_.didwife) home_.didwife.add(id);
        home_.didsave.append(interim_.didsave);
        chooseMentor();
        for (const int child : interim_.cds.items()) takeChild(who(child));
        for (const int id : interim_.apps) {
            who(id).ma = home_.id;
            home_.apps.add(id);
        }
        for (const int id : interim_.employee) {
            who(id).master = home_.id;
            home_.employee.add(id);
        }
        // Waits until the interim children have joined home_.cds, so that the check covers them
        // too, down to the grandchildren.
        for (const int child : home_.cds.items()) {
            checkilove(who(child), eventnum_);
            for (const int grandchild : who(child).cds.items()) checkilove(who(grandchild), eventnum_);
        }
        carryFlags(livedFlags, interim_, home_);
    }

    /// Of two living mentors the more influential is kept. A mentor who has left the capital is still alive and still
    /// a mentor, so is weighed like any other rather than left holding the one who came home.
    void chooseMentor() {
        // If the interim self is not at hand or had no living mentor, home keeps whatever mentor
        // it has.
        if (!interimAtHand() || !dns::checklive1(interim_.ma)) return;
        person& recent = who(interim_.ma);
        if (dns::checklive1(home_.ma)) {
            // A tie goes to the interim mentor: at 200 each, home leaves its own.
            if (recent.eff < who(home_.ma).eff) {
                recordUnder(eventnum_, Event::leavesInterludeMentor, interim_.id, titled(recent));
                return leaveMentor(interim_);
            }
            leaveMentor(home_);
        }
        home_.ma = recent.id;
        // The mentor's list must follow the pupil, or it would go on naming a retired record.
        recent.apps.remove(interim_.id);
        recent.apps.add(home_.id);
    }

    // Works from the top down. Called with 2, it covers the child, the grandchildren and the
    // great-grandchildren.
    static void retitleLine(person& p, int generations) {
        setchildpjob(p);
        retitlePartner(p);
        if (generations == 0) return;
        for (const int child : p.cds) retitleLine(who(child), generations - 1);
    }

    /// A child that a lost wife bore her husband in the lost years is his after all.
    void takeChild(person& child) {
        // Applies when the birth father is the husband home had at the start and no legal father
        // is set; a child who already has a legal father is not claimed for him. The husband saved
        // at the start is used because settlePartners may have ended that marriage.
        if (home_.sex() == Sex::female && homePartner_ != -1 && child.fa0 == homePartner_ && child.fa == -1) {
            child.removetag(Tag::illegitimate);
            child.fa = homePartner_;
            setfalo(child, homePartner_, eventnum_, /*checkapply=*/false);
            if (dns::checklive(homePartner_))
                recordUnder(eventnum_,
                            dns::checklive(child.id) ? Event::lostWifeReturnsWithChild : Event::lostWifesChildIsDead,
                            homePartner_, home_.id, child.id);
        }
        retitleLine(child, 2);
        (home_.sex() == Sex::male ? child.fa : child.mo) = home_.id;
        home_.cds.add(child.id);
    }

    void takeTitles() {
        // Both sides are recomputed because settlePartners may have joined home to someone new.
        setmjob(home_);
        if (home_.par() != -1) setmjob(who(home_.par()));
        if (interim_.hjob != -1 && outranks(interim_.hjob, home_.hjob)) {
            home_.hjob = interim_.hjob;
            home_.hjob0 = interim_.hjob0;
            home_.hjob1 = interim_.hjob1;
        }
        // A living partner in either life rules out the office of favourite, so it is cleared on
        // both records.
        if (dns::checklive1(home_.par()) || dns::checklive1(interim_.par())) {
            for (person* self : {&interim_, &home_}) {
                if (self->job() == Office::favourite) self->setJob(Office::none);
            }
        }
        // Read after the step above, so an office of favourite given up there is not carried home.
        const int office = interim_.job();
        if (!isworker(interim_, /*withgen=*/true, /*onlycenter=*/false) || !outranks(office, home_.job())) return;
        home_.setJob(office);
        if (!interimAtHand() || !dns::jobcontain(office)) return;
        const int capacity = dns::officeRow(office).capacity;
        // A capacity of 0 sets no limit. With a capacity of 2 and a count of 2, home is given the
        // office and then put through a demotion.
        if (capacity != 0 && dns::jobpcount(office) >= capacity) changejob(home_, JobChange::demote, eventnum_);
    }

    void retireInterim(int memory) {
        // Conditions belong to the body, so a tag missing from the interim record is also taken
        // off home.
        for (const Tag tag : conditionTags) interim_.has(tag) ? home_.addtag(tag) : home_.removetag(tag);
        for (const Flag flag : {Flag::firstHobbyKnown, Flag::secondHobbyKnown, Flag::deliveryHandled, Flag::busy,
                                Flag::successorIdentity})
            home_.addflag(flag);
        // toid leads from the retired record to its successor. A forgotten life gets no such lead;
        // home reaches it through lostmemoryid instead.
        interim_.toid = memory == Memory::interimForgotten ? -1 : home_.id;
        home_.toid = -1;
        // Home must take over life and absence before the interim record is marked dead and gone;
        // in the other order it would inherit those marks.
        home_.live = interim_.live;
        home_.setLeave(interim_.leave());
        interim_.live = false;
        interim_.setLeave(true);
        interim_.setOnstar(Star::none);
        dns::savedead.add(interim_.id);
        if (!home_.live) dns::savedead.add(home_.id);

        // Home has no list of the people who name the interim record in these links, so the whole
        // population is swept. The result of remove tells whether the id was there, so home is
        // added only where it replaces the interim self.
        for (person& p : dns::persons) {
            redirect(p.par0);
            redirect(p.rfa);
            redirect(p.ben);
            if (p.didsave.remove(interim_.id)) p.didsave.push_back(home_.id);
        }
        // One of these two may have lost the match, so both original partners are recomputed,
        // whoever was kept.
        for (const int partner : {homePartner_, interimPartner_}) {
            if (dns::checklive(partner)) setmjob(who(partner));
        }
    }

    person& home_;
    person& interim_;
    const int eventnum_;
    const int homePartner_, interimPartner_; ///< As they were at the start.
    const Ints kin_; ///< Whom the old identity may not love.
};

} // namespace

void setreturn(person& home, int id0, int eventnum, int rememory) {
    Homecoming(home, who(id0), eventnum).run(rememory);
}
