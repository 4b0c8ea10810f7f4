// Filing: what becomes of a queued petition.
#include "offices/petitions.h"

#include "characters/influence.h"
#include "characters/status.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/throne.h"
#include "offices/trials.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

/// The records that filing writes, in the order in which a plan for one is sought.
constexpr std::array accusationTypes = {Event::caseOpened, Event::accusationDismissed, Event::punishmentDemanded,
                                        Event::petitionIgnored, Event::punishedWithoutTrial};

/// Whether a petition is one that the court receives at all.
bool isAdmissible(const Ints& petition) {
    // The accused in cell 4 is read below, so at least five cells must be there. With the throne
    // empty, every petition is dropped.
    if (dns::kingid() == -1 || petition.count() <= CaseCell::accused) return false;
    const int kind = petition[CaseCell::kind];
    const int offence = petition[CaseCell::offence];
    const int accuser = petition[CaseCell::accuser];
    const int accused = petition[CaseCell::accused];
    if (accused == dns::kingid() || accused == Cast::dowager || who(accused).pos != Place::capital) return false;
    if ((accuser >= 1 && isfori(who(accuser), /*withpos=*/false)) || isfori(who(accused), /*withpos=*/false))
        return false;
    if (accuser == accused || !dns::checklive(accused)) return false;
    // An accuser below 1 stands for nobody and skips this test; a named one must be living and at
    // least ten years old.
    if (accuser >= 1 && (!dns::checklive(accuser) || who(accuser).age() < 10)) return false;
    if (dns::checkapply(kind, petition)) return false;
    return inRange(offence, 0, kind == PetitionKind::official ? Offence::meddling : HaremOffence::regicide);
}

/// Closes the plan that foretold this accusation, if any. True when the player has chosen to take the matter up.
bool playerTakesItUp(int offence, int accused) {
    for (const int type : accusationTypes) {
        // The first plan found settles the answer and is closed even when the player has not
        // accepted it; the later types are then not searched.
        const int key = dns::checkhistory0(eventList(type, offence, 0, 0, 0, accused));
        if (key == -1) continue;
        const bool accepted = dns::prehis[key][PendingCell::state] == Pending::accepted;
        dns::setprehiend(key);
        return accepted;
    }
    return false;
}

/// One petition on its way to a decision.
class Filing {
public:
    // The petition and both parties are held by reference and must outlive the Filing. A victim is
    // kept only for an official charge of murder; otherwise nobody is recorded, even if the
    // petition has a third cell.
    explicit Filing(const Ints& petition)
        : petition_(petition),
          kind_(petition[CaseCell::kind]),
          offence_(petition[CaseCell::offence]),
          accuser_(who(petition[CaseCell::accuser])),
          accused_(who(petition[CaseCell::accused])),
          third_(kind_ == PetitionKind::official && offence_ == Offence::murder ? titled(petition[CaseCell::third])
                                                                                : nobody) {}

    /// Records who decides the matter, and how.
    void decide() {
        // Asked before might is weighed, so that the plan is closed however the matter ends.
        const bool byPlayer = playerTakesItUp(offence_, accused_.id);
        if (kind_ == PetitionKind::official && settledByMight(byPlayer)) return;
        if (byPlayer) {
            sendToCourt({Office::royalPrincess, Cast::player});
            return;
        }
        const person& ruler = who(dns::getkingdomboss());
        const Titled decider{ruler.job(), ruler.id};
        if (shieldsAccused(ruler)) {
            write(Event::accusationDismissed, decider, LawCourt::ministry);
        } else {
            sendToCourt(decider);
        }
    }

private:
    static constexpr Titled nobody{0, 0};

    template <class... Sentence>
    void write(int type, Titled decider, int court, Sentence... sentence) {
        record(type, offence_, titled(accuser_), titled(accused_), third_, decider, kind_, court,
               petition_[CaseCell::truth], sentence...);
    }

    void sendToCourt(Titled decider) { write(Event::caseOpened, decider, dns::getlawoffice(decider.id, accused_.id)); }

    /// Where a party is too mighty for the throne, might decides; the player can overrule only some of it.
    bool settledByMight(bool byPlayer) {
        if (bahu(accuser_) && accuser_.pos == Place::capital) {
            // The accuser is the judge here, so severityOf can give only stern or harsh.
            const int punishment = dns::checkpunish1(accuser_.id, petition_, PetitionKind::official);
            // A lead of 1000, say 2500 against 1500, punishes at once, whatever the player chose.
            // At 999 the punishment is only demanded, and if the player took the matter up,
            // nothing is written here and decide sends it to court.
            if (accuser_.eff - accused_.eff >= 1000 && !isbahufami(accused_)) {
                write(Event::punishedWithoutTrial, nobody, LawCourt::ministry, punishment, Place::capital);
                return true;
            }
            if (!byPlayer) write(Event::punishmentDemanded, nobody, LawCourt::ministry, punishment);
            return !byPlayer;
        }
        // The player's choice lifts the protection of an accused who is bahu, but not the one that
        // playerIsAboveTheLaw gives.
        const bool untouchable = bahu(accused_) ? !byPlayer : accused_.isPlayer() && playerIsAboveTheLaw();
        if (untouchable) write(Event::petitionIgnored, nobody, LawCourt::ministry);
        return untouchable;
    }

    static bool playerIsAboveTheLaw() {
        // Both must hold: with powerp[0] at 5000, an eff of 4901 passes the second test, but the
        // ruler must be surpassed outright.
        return thePlayer().eff > who(dns::kingid()).eff && thePlayer().eff > who(dns::powerp[0]).eff - 100;
    }

    /// Whether the real ruler throws the accusation out.
    bool shieldsAccused(const person& ruler) const {
        const int loyalty = ruler.getloyalty(accused_.id);
        const bool dear = loyalty > 69 || ruler.getlove(accused_.id) > 69;
        if (kind_ == PetitionKind::harem) return dear;
        if (ruler.id == accused_.id) return true;
        // Must come before the last test: in an official case, negative loyalty sends the accused
        // to court even when love is above 69.
        if (ruler.id == accuser_.id || loyalty < 0) return false;
        // Loyalty of 30 to the accused against 20 to the accuser dismisses the charge; at 30 each
        // it goes to court.
        return dear || ruler.getloyalty(accuser_.id) < loyalty;
    }

    const Ints& petition_;
    int kind_;
    int offence_;
    person& accuser_;
    person& accused_;
    Titled third_;
};

int loyaltyOfHead(int office, int toward) {
    const int head = dns::rejobp(office);
    // A vacant post counts as 0, so it outweighs a head whose loyalty is negative.
    return head == -1 ? 0 : who(head).getloyalty(toward);
}

} // namespace

void dns::addapply0(const Ints& content) { tempapply.push_back(content); }

void dns::addapply(const Ints& content) {
    if (isAdmissible(content)) Filing(content).decide();
}

void dns::fileQueuedPetitions() {
    // The loop runs over a copy: a petition queued while another is being filed cannot invalidate
    // the iteration, and is not filed in this pass.
    for (const Ints& petition : std::vector(tempapply)) swallow("petition", [&] { addapply(petition); });
}

bool dns::checkapply(int type, const Ints& content) {
    const int accused = content[CaseCell::accused];
    for (const Ints& open : at(cases, type)) {
        if (open.count() > CaseCell::accused && open[CaseCell::offence] == content[CaseCell::offence] &&
            open[CaseCell::accused] == accused) {
            return true;
        }
    }
    const Ints& history = who(accused).history;
    // Walks back from the newest record and stops at the first from another slot, which relies on
    // the history being in time order. The offence is not compared, so a different charge in the
    // same slot is refused too.
    for (auto number = history.rbegin(); number != history.rend() && allhistory.gettime(*number) == time(); ++number) {
        if (contains(accusationTypes, at(allhistory.st(*number), RecordCell::type))) return true;
    }
    return false;
}

int dns::getlawoffice(int nid, int did) {
    if (const person* accused = persons.find(did)) {
        if (getjobt(accused->job()) == Department::justice) return LawCourt::highCourt;
        if (getjobt(accused->job()) == Department::academy) return LawCourt::ministry;
    }
    // A tie goes to the Ministry, as when both posts are vacant and count 0 each.
    const bool highCourtIsLoyaler =
        loyaltyOfHead(Office::highCourtHead, nid) > loyaltyOfHead(Office::justiceMinister, nid);
    return highCourtIsLoyaler ? LawCourt::highCourt : LawCourt::ministry;
}

int dns::judgetime(int type, int content0) {
    if (!oneOf(type, {PetitionKind::official, PetitionKind::harem})) return 0;
    // The size is cast before 1 is taken off, so an empty table gives an upper bound of -1 and the
    // answer 0; an unsigned size would wrap round.
    return inRange(content0, 0, static_cast<int>(casetime[type].size()) - 1) ? casetime[type][content0] : 0;
}

bool dns::isGraveOffence(int kind, int offence) {
    return kind == PetitionKind::official ? contains(hls, offence) : contains(hls1, offence);
}
