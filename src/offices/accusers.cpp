// Where accusations come from: wronged families, watchful censors, invented charges and assassinations.
#include "offices/petitions.h"

#include "base/random.h"
#include "characters/influence.h"
#include "characters/status.h"
#include "daily/punishment.h"
#include "families/heads.h"
#include "families/recognition.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "offices/trials.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

bool isBeyondTheLaw(const person& p) { return isfori(p, /*withpos=*/false) || isrebel(p) || p.id == dns::kingid(); }

/// Too unimportant to have a voice at court.
bool isWeak(person& p) { return p.eff <= 999 && !ispowerful1(p) && !ishougong(p); }

/// A wrong between two families, and who speaks for each.
struct Quarrel {
    int offence;
    // Held by reference, so one record may fill two roles: a victim or culprit who speaks for
    // himself is also the head.
    person& victim;
    person& culprit;
    person& victimsHead;
    person& culpritsHead;
};

/// What a family does to an offender of no importance, and what the offender thinks of it.
struct PrivateJustice {
    int offence;
    int punishment;
    int loyalty;
};

// An offence without a row here is dropped by settlePrivately without a record. The loop there
// doesn't stop at a match, so a second row for the same offence would record the outcome twice.
constexpr PrivateJustice privateJustice[] = {
    {Offence::murder, Punishment::death, -80},
    {Offence::brawling, Punishment::shortJail, -10},
    {Offence::cruelty, Punishment::fine, -50},
    {Offence::bullying, Punishment::shortJail, -30},
};

/// The culprit is safe when the two families are nearly equal, or when someone remembers the past life.
bool escapesRevenge(const Quarrel& quarrel) {
    const int own = quarrel.culpritsHead.eff;
    const int theirs = quarrel.victimsHead.eff;
    // A stronger culprit's family passes too: 700 against 1000 gives 0.7 and is safe, 600 gives
    // 0.6 and is not. The zero case avoids the division; when both are 0, it is no match.
    const bool aMatch = theirs == 0 ? own > 0 : static_cast<float>(own) / static_cast<float>(theirs) >= 0.66F;
    return aMatch || quarrel.culprit.has(Tag::awakened) || dns::gettag22fami(quarrel.culprit.id, 0) != -1;
}

void settlePrivately(const Quarrel& quarrel, int eventnum) {
    for (const PrivateJustice& justice : privateJustice) {
        if (justice.offence != quarrel.offence) continue;
        // Only the event type tells the two outcomes apart; punishment and loyalty are passed
        // along even when nothing is avenged.
        const int type = escapesRevenge(quarrel) ? Event::wrongGoesUnavenged : Event::wrongAvengedPrivately;
        dns::checkhistory(eventList(type, quarrel.offence, titled(quarrel.victimsHead), titled(quarrel.culprit),
                                    titled(quarrel.victim), justice.punishment, justice.loyalty),
                          eventnum);
    }
}

/// The censor who will speak for a family without a voice, or -1.
int advocateFor(const Quarrel& quarrel) {
    // No chance is involved: the first suitable censor in the department's order speaks.
    for (const int id : dns::getdepart(Department::censorate)) {
        const person& censor = who(id);
        if (id == quarrel.culpritsHead.id || censor.getloyalty(quarrel.culpritsHead.id) > 0) continue;
        // A censor whose cha() is 0 speaks even for strangers. Any other needs loyalty of at least
        // 1 to the victim's head, so one with cha() 3 and loyalty 0 stays silent.
        if (censor.cha() == 0 || censor.getloyalty(quarrel.victimsHead.id) >= 1) return id;
    }
    return -1;
}

/// A head who is not the culprit is charged with letting it happen.
int chargeAgainstHead(const Quarrel& quarrel) {
    // Must come first, so that a head who did the deed himself answers for the deed and not for a
    // kinsman's. Cruelty and bullying have no kinsman's form here and keep their own number.
    if (quarrel.culprit.id == quarrel.culpritsHead.id) return quarrel.offence;
    if (quarrel.offence == Offence::murder) return Offence::kinsmanMurder;
    return quarrel.offence == Offence::brawling ? Offence::kinsmanBrawling : quarrel.offence;
}

/// Each censor who is no friend of the suspect may speak up; gives the first who does, or -1.
int drawDenouncer(int suspect, int excluded) {
    for (const int id : dns::getdepart(Department::censorate)) {
        // The draw comes last, so only eligible censors roll. With ten of them the chance that
        // somebody speaks is 1 - 0.95^10, about 40 percent.
        if (id != excluded && who(id).getloyalty(suspect) <= 0 && chance(0.05F)) return id;
    }
    return -1;
}

int influenceOfHolder(int office) { return dns::jobcontain(office) ? who(dns::firstHolder(office)).eff : 0; }

} // namespace

int dns::makels(int id, bool lite) {
    const int kind = ishougong(who(id)) ? PetitionKind::harem : PetitionKind::official;
    const int last = kind == PetitionKind::harem ? HaremOffence::falsePregnancy : Offence::falseReport;
    Ints charges;
    // Relies on the offences of each kind being numbered without gaps from 0 to `last`; one
    // numbered beyond `last` would not be drawn.
    for (int offence = 0; offence <= last; ++offence) {
        if (!lite || !isGraveOffence(kind, offence)) charges.push_back(offence);
    }
    return pick(charges);
}

void dns::assassinapply(int id1, int id2, int eventnum) {
    // A vacant office counts as 0 and a tie goes to the ministry, so with both offices empty the
    // ministry takes the case.
    const bool highCourtLeads = influenceOfHolder(Office::highCourtHead) > influenceOfHolder(Office::justiceMinister);
    const int court = highCourtLeads ? LawCourt::highCourt : LawCourt::ministry;
    const int countdown = judgetime(PetitionKind::official, Offence::assassination);
    // Put straight into the list of cases instead of going through addapply0. The first cell is
    // the countdown here, whereas the lists given to addapply0 start with the petition's kind. The
    // accused is `id2`; `id1` takes the victim's cell.
    cases[PetitionKind::official].push_back(
        {countdown, eventnum, Offence::assassination, /*accuser=*/0, id2, /*truth=*/1, id1, court});
    recordUnder(eventnum, Event::inquiryIntoAssassination, titled(id1), titled(getkingdomboss()), court);
}

// `id1` is the victim and `id2` the culprit; `tid1` and `tid2` let them stand for themselves
// instead of their family heads. Each early return drops the wrong without a record.
void dns::checkfamiapply0(int type, int id1, int id2, int eventnum, bool tid1, bool tid2) {
    const Quarrel quarrel{type, who(id1), who(id2), who(tid1 ? id1 : getbigboss(id1)),
                          who(tid2 ? id2 : getbigboss(id2))};
    person& plaintiff = quarrel.victimsHead;
    person& defendant = quarrel.culpritsHead;
    if (isBeyondTheLaw(quarrel.victim) || isBeyondTheLaw(quarrel.culprit)) return;
    // Affection buries the matter: the victim's loyalty to the culprit may be 30 but not 31, the
    // plaintiff's to the defendant 10 but not 11.
    if (quarrel.victim.getloyalty(id2) > 30 || plaintiff.getloyalty(defendant.id) > 10) return;
    // Equal heads mean a quarrel inside one family, which nobody carries to court.
    if (!checklive(plaintiff.id) || oneOf(plaintiff.id, {id2, defendant.id})) return;
    if (bahu(plaintiff) && bahu(defendant)) return;

    if (isWeak(defendant)) {
        settlePrivately(quarrel, eventnum);
        return;
    }
    const int accuser = isWeak(plaintiff) ? advocateFor(quarrel) : plaintiff.id;
    if (accuser == -1) return;
    // The defendant is the head even when a kinsman did the deed, which is why the charge is
    // translated first. The victim goes in the last cell.
    addapply0({PetitionKind::official, eventnum, chargeAgainstHead(quarrel), accuser, defendant.id, /*truth=*/1, id1});
}

bool dns::check10apply0(int type, int id1, int eventnum) {
    const person& suspect = who(id1);
    // Half of all calls end at the coin toss. With ten eligible censors, a suspect of enough
    // influence is thus denounced about one time in five.
    if (isBeyondTheLaw(suspect) || chance(0.5F) || suspect.eff < 500) return false;
    const int censor = drawDenouncer(id1, /*excluded=*/id1);
    if (censor == -1) return false;
    addapply0({PetitionKind::official, eventnum, type, censor, id1, /*truth=*/1});
    return true;
}

void dns::checkapplyhid(int type, int eventnum) {
    if (oneOf(type, {Offence::extravagance, Offence::revelry}) && chance(0.1F)) return;
    // No censor is left out here, as -1 is nobody's id.
    const int censor = drawDenouncer(Cast::player, /*excluded=*/-1);
    if (censor == -1) return;
    const int ruler = getkingdomboss();
    if (cancontrlking(/*withmo=*/true)) {
        recordUnder(eventnum, Event::chargeAgainstPlayerShelved, titled(censor), type, titled(ruler));
        return;
    }
    // Never queued as a petition: the list only gives checkpunish1 the cells it would find in one,
    // and the punishment follows at once.
    const Ints charge{PetitionKind::official, -1, type, censor, Cast::player, /*truth=*/1, -1, LawCourt::ministry};
    const int punishment = checkpunish1(ruler, charge, PetitionKind::official);
    recordUnder(eventnum, Event::playerPunishedOnCharge, titled(censor), type, titled(ruler), punishment);
    punish(thePlayer(), punishment, ruler, eventnum);
}
