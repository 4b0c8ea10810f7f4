// The countdown, the verdict and the hearing.
#include "offices/trials.h"

#include <optional>

#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "families/kin_circles.h"
#include "offices/departments.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

// Counts open cases down, settles each due one as guilty or not, and writes the outcome into the
// history. Control runs from `judgeDueCases` through `tryCase` to `judge`, then to `checkpunish`,
// where a `Hearing` turns the judged row into one event. `judge` follows the presiding official's
// leaning if he has one, and otherwise lets the department's ability decide whether the truth is
// found. The verdict cell must be filled before a `Hearing` is built, because guilt and kind are
// both decoded from it. The queries at the end read the same `cases` lists that the countdown
// changes.
constexpr std::array caseKinds = {PetitionKind::official, PetitionKind::harem};
/// What a verdict of guilty adds to the kind of the case.
constexpr int guiltyMark = 2;
// A leaning must be tested against `undecided` before it is compared with `convict`, or -1 would
// pass for an acquittal.
constexpr int convict = 1, acquit = 0, undecided = -1;

/// How a judge's ties to the two parties would have him rule.
int leaningOf(const person& judge, int kind, const Ints& lawsuit) {
    const int accuser = lawsuit[CaseCell::accuser];
    const int accused = lawsuit[CaseCell::accused];
    if (judge.id == accuser) return convict;
    if (judge.id == accused) return acquit;
    const Ints family = dns::getfami(judge.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false);
    // A judge who follows his own mind shrinks from a grave conviction of any official, or of a kinswoman.
    if (dns::isGraveOffence(kind, lawsuit[CaseCell::offence]) &&
        (kind == PetitionKind::official || family.contains(accused))) {
        return acquit;
    }
    // The order of the tests below decides conflicts. With 60 for the accuser and 55 for the
    // accused, a judge who is the accuser's kinsman convicts; for an unrelated accuser the later
    // test for 50 acquits.
    const int forAccuser = judge.getloyalty(accuser);
    const int forAccused = judge.getloyalty(accused);
    if (forAccuser > forAccused && family.contains(accuser)) return convict;
    // Dislike of the accuser is tested before dislike of the accused, so a judge at -10 towards
    // the accuser and -20 towards the accused acquits, unless the accuser is his kin.
    if (forAccuser < 0 || (forAccuser < forAccused && family.contains(accused))) return acquit;
    if (forAccused < 0) return convict;
    if (forAccused >= 50) return acquit;
    // Here the accuser stands at 0 or more and the accused between 0 and 49. Loyalties of 45 and 5
    // differ by 40 and convict.
    if (judge.getlove(accuser) >= 70 || forAccuser - forAccused >= 40) return convict;
    return judge.getlove(accused) < 70 ? undecided : acquit;
}

/// The parties thank or resent a judge who took sides; the resentment stops short of enmity.
void rememberLeaning(int judge, int kind, const Ints& lawsuit, bool convicted) {
    const auto feel = [judge](int id, bool won, int gratitude, int grudge) {
        addlo(who(id), judge, won ? gratitude : -grudge, {.canheat = won});
    };
    const int offence = lawsuit[CaseCell::offence];
    const bool grave = dns::isGraveOffence(kind, offence);
    const bool official = kind == PetitionKind::official;
    if (const int accuser = lawsuit[CaseCell::accuser]; accuser > 0) {
        // An official accuser whose office lies in the censorate range feels only half as
        // strongly, 5 instead of 10.
        const bool byDuty = official && inRange(who(accuser).job(), Office::chiefCensor, Office::censorateClerk);
        feel(accuser, convicted, byDuty ? 5 : 10, byDuty ? 5 : 10);
    }
    const int gratitude = grave ? 30 : 10;
    const int grudge = grave ? 40 : 10;
    // The third party sides with the accuser, but only when the charge is true. In an official
    // case this holds for murder alone; in a harem case any third party named will do.
    if (lawsuit[CaseCell::truth] == 1 && (official ? offence == Offence::murder : lawsuit[CaseCell::third] > 0)) {
        feel(lawsuit[CaseCell::third], convicted, gratitude, grudge);
    }
    // The accused wins by acquittal, so the flag is inverted: a grave case brings the judge 30 on
    // acquittal and -40 on conviction.
    feel(lawsuit[CaseCell::accused], !convicted, gratitude, grudge);
}

/// A judged case, as its records name it.
class Hearing {
public:
    // Keeps a reference to the row, so the row must outlive the object. An accuser who is not
    // among the known persons, or a third party below 1, becomes `nobody`.
    explicit Hearing(const Ints& lawsuit)
        : lawsuit_(lawsuit),
          guilty_(lawsuit[CaseCell::verdict] >= guiltyMark),
          kind_(lawsuit[CaseCell::verdict] - (guilty_ ? guiltyMark : 0)),
          offence_(lawsuit[CaseCell::offence]),
          accused_(who(lawsuit[CaseCell::accused])),
          accuser_(dns::persons.contains(lawsuit[CaseCell::accuser]) ? titled(lawsuit[CaseCell::accuser]) : nobody),
          third_(lawsuit[CaseCell::third] >= 1 ? titled(lawsuit[CaseCell::third]) : nobody) {}

    /// Records the outcome. One foreknown from the past life overrides the verdict.
    void hold(int eventnum) {
        bool punished = guilty_;
        int variant = 0;
        // An awakened accused escapes a foreknown punishment, but a living awakened accuser is
        // tested afterwards and so forces one even then. Without a foreknown outcome the verdict
        // stands and `variant` stays 0.
        if (const std::optional<Foreknown> plan = foreknownOutcome()) {
            punished = plan->punished && !accused_.has(Tag::awakened);
            if (dns::checklive(accuser_.id) && who(accuser_.id).has(Tag::awakened)) punished = true;
            variant = dns::setprehiend(plan->key);
        }
        dns::addhistory(punished ? conviction(variant) : acquittal(), eventnum);
    }

private:
    static constexpr Titled nobody{0, 0};

    struct Foreknown {
        int key;
        bool punished;
    };

    // Lookups and new records share this layout, so their cells line up. Extra values follow the
    // court; the lookup of a sentence stops at the ruler, while the record goes on to the
    // punishment and the place.
    template <class... Rest>
    Ints trialEvent(int type, Rest... rest) const {
        return eventList(type, kind_, offence_, accuser_, titled(accused_), third_, lawsuit_[CaseCell::court], rest...);
    }
    Ints inquestEvent(int type) const { return eventList(type, third_, titled(accused_), lawsuit_[CaseCell::court]); }
    bool isInquest() const { return offence_ == Offence::assassination && kind_ == PetitionKind::official; }
    static person& realRuler() { return who(dns::getkingdomboss()); }

    std::optional<Foreknown> foreknownOutcome() const {
        Foreknown plan{};
        // Overwrites `plan` at each try and reports whether a key other than -1 came back. The
        // chained calls below stop at the first match, so `plan` then holds that match.
        const auto found = [&plan](const Ints& event, bool punished) {
            plan = {dns::checkhistory0(event), punished};
            return plan.key != -1;
        };
        if (found(trialEvent(Event::acquitted), false) ||
            found(trialEvent(Event::sentenced, realRuler().job(), realRuler().id), true) ||
            found(trialEvent(Event::chargeFoundProved, lawsuit_[CaseCell::truth]), true)) {
            return plan;
        }
        // An assassination may have been recorded in the shorter inquest form, which has other
        // cells and needs its own lookup.
        if (offence_ == Offence::assassination &&
            (found(inquestEvent(Event::assassinTraced), true) || found(inquestEvent(Event::assassinUnproven), false))) {
            return plan;
        }
        return std::nullopt;
    }

    Ints acquittal() const {
        return isInquest() ? inquestEvent(Event::assassinUnproven) : trialEvent(Event::acquitted);
    }

    /// A sentence needs someone mightier than the convict: the real ruler, or the player when she takes a hand.
    Ints conviction(int variant) const {
        const bool regent = accused_.job() == Office::regent;
        // A traced assassin who is a regent, or for whom `isfori` or `isrebel` holds, is recorded
        // without any punishment.
        if (isInquest() && (isfori(accused_, /*withpos=*/false) || isrebel(accused_) || regent)) {
            return inquestEvent(Event::assassinTraced + variant);
        }
        const int truth = lawsuit_[CaseCell::truth];
        if (!regent) {
            const person& ruler = realRuler();
            // Equal power is enough for the ruler to sentence. A regent never reaches this test
            // and, outside an inquest, ends with the pardon at the bottom.
            if (ruler.eff >= accused_.eff) {
                const int punishment = dns::checkpunish1(ruler.id, lawsuit_, kind_);
                return trialEvent(Event::sentenced + variant, ruler.job(), ruler.id, punishment, Place::capital);
            }
            // The player must be strictly mightier than the convict, and the punishment is still
            // worked out with the ruler's id.
            if (variant == Band::withPlayer && !accused_.isPlayer() && thePlayer().eff > accused_.eff) {
                const int punishment = dns::checkpunish1(ruler.id, lawsuit_, kind_);
                return trialEvent(withPlayer(Event::chargeFoundProved), truth, punishment, Place::capital);
            }
        }
        return trialEvent(Event::chargeFoundProved, truth, Punishment::pardon, Place::capital);
    }

    const Ints& lawsuit_;
    // Must stay declared before `kind_`, whose initialiser reads it; members are initialised in
    // order of declaration.
    bool guilty_;
    int kind_;
    int offence_;
    person& accused_;
    Titled accuser_;
    Titled third_;
};

void tryCase(int kind, Ints lawsuit) {
    // Packs kind and verdict into one number, which can be unpacked only while both kinds are
    // below 2: kind 1 is stored as 3 when guilty and as 1 when acquitted. The row is a copy, so
    // the open case keeps its old cell.
    lawsuit[CaseCell::verdict] = dns::judge(kind, lawsuit) ? kind + guiltyMark : kind;
    dns::checkpunish(lawsuit, -1);
}

/// The accused of all open cases, or of the grave ones.
Ints allAccused(bool graveOnly) {
    Ints accused;
    for (const int kind : caseKinds) {
        for (const Ints& lawsuit : dns::cases[kind]) {
            if (!graveOnly || dns::isGraveOffence(kind, lawsuit[CaseCell::offence])) {
                accused.addOnce(lawsuit[CaseCell::accused]);
            }
        }
    }
    return accused;
}

Ints withoutRuler(Ints list) {
    list.remove(dns::kingid());
    return list;
}

} // namespace

void dns::judgeDueCases(bool evenAbsent) {
    for (const int kind : caseKinds) {
        std::vector<Ints>& open = cases[kind];
        // The index moves on only past a case that is not yet due. Closing one shifts its
        // successor into the same place, where it is counted down next.
        for (std::size_t index = 0; index < open.size();) {
            if (--open[index][CaseCell::countdown] > 0) {
                ++index;
                continue;
            }
            // The accused is still on trial while the hearing takes effect.
            const Ints lawsuit = open[index];
            if (evenAbsent || checklive(lawsuit[CaseCell::accused])) swallow("trial", [&] { tryCase(kind, lawsuit); });
            // The case is looked up again by its contents, since a position or iterator kept from
            // before the hearing could be stale if the hearing changed the list.
            if (const auto closed = std::find(open.begin(), open.end(), lawsuit); closed != open.end())
                open.erase(closed);
        }
    }
}

bool dns::judge(int type, const Ints& content) {
    // Returns before any judge is asked, so nobody's feelings change either.
    if (content[CaseCell::accused] == Cast::dowager) return false;
    const int bench = content[CaseCell::court] == LawCourt::highCourt ? Office::highCourtHead : Office::justiceMinister;
    // A bench whose holders are all dead or away has no judge to lean: the truth alone decides, and the case is heard.
    if (jobcontain(bench) && !chance(getofficecoforuse(Department::justice)) && rejobp(bench) != -1) {
        const int leaning = getnpcjudge(rejobp(bench), type, content);
        if (leaning != undecided) return leaning == convict;
    }
    // A miss turns the truth round: a false charge then ends in conviction and a true one in
    // acquittal.
    const bool findsTruth = chance(getofficeeffforuse(Department::justice));
    return findsTruth == (content[CaseCell::truth] == 1);
}

int dns::getnpcjudge(int id, int type, const Ints& content, bool /*loeff*/) {
    const int leaning = leaningOf(who(id), type, content);
    // Asking has a lasting effect: each call that yields a leaning changes the parties' loyalty
    // again.
    if (leaning != undecided && contains(caseKinds, type)) rememberLeaning(id, type, content, leaning == convict);
    return leaning;
}

void dns::checkpunish(const Ints& content, int eventnum) { Hearing(content).hold(eventnum); }

bool dns::checkonls(int pid, bool h) { return allAccused(/*graveOnly=*/h).contains(pid); }

bool dns::ispunishincase(int etime, int etype, int etype1, int epid) {
    return std::ranges::any_of(at(cases, etype), [&](const Ints& lawsuit) {
        // The countdown is relative to now: at time 100, a case with 3 left matches the slot 103.
        return lawsuit[CaseCell::countdown] == etime - time() && lawsuit[CaseCell::offence] == etype1 &&
               lawsuit[CaseCell::accused] == epid;
    });
}

Ints dns::getallbesu() { return withoutRuler(allAccused(/*graveOnly=*/false)); }

Ints dns::getallbesul() { return withoutRuler(allAccused(/*graveOnly=*/true)); }
