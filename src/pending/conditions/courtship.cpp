// When the past life's events come again: love outside marriage.
#include "families/kin_circles.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/vocabulary/marks.h"

namespace planned {
namespace {

/// Whether someone is kin to the admirer, or serves one of the kin who are at hand.
bool inFamilyCircle(int id, int admirer) {
    for (const int member : dns::getfami(admirer, /*eney=*/false, /*withpar=*/true, /*withapp=*/false)) {
        if (member == ruler() || member == player) continue;
        if (member == id || (together(member, admirer) && !inPalace(member) && who(member).employee.contains(id)))
            return true;
    }
    return false;
}

/// Whether distance or the palace wall keeps two apart.
bool keptApart(int one, int other) { return !together(one, other) || inPalace(one) || inPalace(other); }

/// Whether two love each other without ill will, and neither is shut in the palace.
bool freeLovers(int one, int other) {
    const auto willing = [](int id, int toward) {
        return inLove(id, toward) && loyalty(id, toward) >= 0 && !inPalace(id);
    };
    return live(one, other) && willing(one, other) && willing(other, one);
}

/// A physician or guard is taken with a woman of the palace.
void palaceManAdmires(Plan& plan) {
    const int admirer = plan[6], woman = plan[8];
    if (!workTogether(admirer, woman) || loyalty(woman, admirer) < 0 || awake(admirer)) return plan.cancel();
    plan.end();
}

/// A woman of the palace meets her lover in secret.
void palaceTryst(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!workTogether(one, other) || department(one) != Department::guards || !inLove(one, other) ||
        !inLove(other, one) || awake(one, other))
        return plan.cancel();
    plan.end();
}

/// A woman of the palace meets a physician or guard.
void palaceEncounter(Plan& plan) {
    const int woman = plan[6], man = plan[8];
    if (!workTogether(woman, man) || department(man) != Department::guards || awake(woman, man)) return plan.cancel();
    plan.end();
}

/// Falls for someone met through the family.
void fallsForFamilyFriend(Plan& plan) {
    const int admirer = plan[6], beloved = plan[8];
    plan.block();
    if (!together(admirer, beloved) || loyalty(admirer, beloved) < 0 || awake(admirer) ||
        (beloved != player && inLove(admirer, player)))
        return plan.cancel();
    if (!inFamilyCircle(beloved, admirer)) return plan.cancel();
    plan.end();
}

/// Falls for a general returning in triumph.
void smittenByVictor(Plan& plan) {
    const int admirer = plan[6], victor = plan[8];
    // The one admired must be the general back from the war, and the admirer is the one whose past life could warn.
    if (!live(admirer, victor) || !atHome(admirer) || job(admirer) == Office::monk || !isgen(who(victor)) ||
        awake(admirer))
        plan.cancel();
}

/// A palace servant and a physician or guard she is fond of meet.
void palaceFlirtation(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!live(one, other) || loyalty(one, other) < 50 || department(one) != Department::guards ||
        department(other) != Department::guards || awake(one))
        return plan.cancel();
    plan.end();
}

/// A court master of music or dance pines for someone.
void artistPinesForLove(Plan& plan) {
    const int artist = plan[6];
    plan.block();
    if (!live(artist) || !courtArtist(artist) || awake(artist)) return plan.cancel();
    const int beloved = belovedOf(artist);
    if (beloved == -1 || (!married(artist) && beloved == partner(artist))) return plan.cancel();
    plan.end();
}

/// An admirer is turned away only by one who dislikes him and does not love him back.
void snubbedByBeloved(Plan& plan) {
    const int admirer = plan[6], beloved = plan[8];
    plan.block();
    if (!together(admirer, beloved) || !sameSideOfPalaceWall(admirer, beloved) || loyalty(beloved, admirer) >= 0 ||
        loyalty(admirer, beloved) < 0)
        return plan.cancel();
    if (!inLove(admirer, beloved) || inLove(beloved, admirer)) return plan.cancel();
    plan.end();
}

/// A child of the house is drawn to its foster child.
void drawnToFosterChild(Plan& plan) {
    const int fosterChild = plan[6], admirer = plan[7];
    if (!live(fosterChild, admirer) || !has(fosterChild, Tag::adopted) || !shareParent(fosterChild, admirer) ||
        loyalty(admirer, fosterChild) < 0)
        return plan.cancel();
    if (loyalty(admirer, player) < 0) plan.block();
    const int trueChild = who(fosterChild).changeid;
    const bool foreseen = together(trueChild, fosterChild) && loyalty(trueChild, fosterChild) < 0 && awake(trueChild) &&
                          loyalty(admirer, trueChild) > 0;
    plan.end(foreseen ? Band::awakened : 0);
}

/// Makes a keepsake for the beloved.
void makesLoveToken(Plan& plan) {
    const int lover = plan[5], beloved = plan[6];
    if (!live(lover, beloved) || !inLove(lover, beloved) || awake(lover)) return plan.cancel();
    if (loyalty(beloved, player) < -29 || beloved == partner(lover)) plan.block();
    plan.end();
}

/// Writes to a distant beloved.
void writesLoveLetter(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    if (!live(lover, beloved) || !keptApart(lover, beloved)) return plan.cancel();
    if (who(lover).target == beloved ? love(beloved, lover) <= 0 : !inLove(lover, beloved)) return plan.cancel();
    plan.end();
}

/// Lovers spend the night together.
void loversSpendNight(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    if (!freeLovers(lover, beloved) || !pose(who(lover), who(beloved))) return plan.cancel();
    plan.end();
}

/// Absence cools the beloved's love.
void absenceCoolsLove(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    if (!live(lover, beloved) || !inLove(lover, beloved) || love(beloved, lover) <= 59 || loyalty(lover, beloved) <= 0)
        return plan.cancel();
    if (!keptApart(lover, beloved) || awake(beloved)) return plan.cancel();
    if (loyalty(lover, player) < 0) plan.block();
    plan.end();
}

/// Tries to win the beloved from a rival.
void vieForBeloved(Plan& plan) {
    const int beloved = plan[6], rival = plan[7];
    plan.block();
    if (!live(beloved, rival) || !inLove(beloved, rival) || awake(beloved)) plan.cancel();
}

/// Lovers pledge themselves to each other.
void loversPledge(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    plan.block();
    if (!together(lover, beloved) || wedTo(lover, beloved) || !inLove(lover, beloved) || !inLove(beloved, lover))
        return plan.cancel();
    plan.end();
}

/// Lovers meet, openly or in secret.
void loversMeet(Plan& plan) {
    const int lover = plan[6], beloved = plan[8], outing = plan[9];
    // Lovers are planned to meet where they both live, so the meeting lapses once one of them has moved away.
    if (!freeLovers(lover, beloved) || !pose(who(lover), who(beloved)) || !bothAdults(lover, beloved) ||
        wedTo(lover, beloved))
        return plan.cancel();
    if (loyalty(lover, player) < 0 && loyalty(beloved, player) < 0) plan.block();
    if (!plan.due()) return;
    // With a partner to deceive they dare not be seen out.
    if (beloved != partner(lover) && (dns::checklive1(partner(lover)) || dns::checklive1(partner(beloved)))) {
        plan.carry(9, -1);
    } else if (outing == -1) {
        plan.carry(9, drawInt(2, 6));
    }
    plan.carry(11, loyalty(lover, player) < loyalty(beloved, player) ? beloved : lover);
    plan.end();
}

/// War makes an enemy of the beloved; the wars count while their campaigns are in the field, as for the daily check.
void warPartsLovers(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    plan.block();
    const bool firstWar = story(StoryMark::northernWarRunning), secondWar = story(StoryMark::westernWarRunning);
    if (!live(lover, beloved) || !inLove(lover, beloved) || (!firstWar && !secondWar)) return plan.cancel();
    const int nation = getfori(who(beloved));
    if ((firstWar && nation != Nation::firstRealm) || (secondWar && nation != Nation::secondRealm))
        return plan.cancel();
    plan.end();
}

/// Broods over someone both loved and hated.
void loveTurnsBitter(Plan& plan) {
    const int lover = plan[6], beloved = plan[8];
    if (!live(lover, beloved) || !inLove(lover, beloved) || loyalty(lover, beloved) >= -29 || awake(lover))
        return plan.cancel();
    if (beloved != player && loyalty(lover, player) <= 69) plan.block();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::palaceManAdmires, palaceManAdmires},
    {Event::palaceTryst, palaceTryst},
    {Event::palaceEncounter, palaceEncounter},
    {Event::fallsForFamilyFriend, fallsForFamilyFriend},
    {Event::smittenByVictor, smittenByVictor},
    {Event::palaceFlirtation, palaceFlirtation},
    {Event::artistPinesForLove, artistPinesForLove},
    {Event::snubbedByBeloved, snubbedByBeloved},
    {Event::drawnToFosterChild, drawnToFosterChild},
    {Event::makesLoveToken, makesLoveToken},
    {Event::writesLoveLetter, writesLoveLetter},
    {Event::loversSpendNight, loversSpendNight},
    {Event::absenceCoolsLove, absenceCoolsLove},
    {Event::vieForBeloved, vieForBeloved},
    {Event::loversPledge, loversPledge},
    {Event::loversMeet, loversMeet},
    {Event::warPartsLovers, warPartsLovers},
    {Event::loveTurnsBitter, loveTurnsBitter},
};

} // namespace

Conditions courtshipConditions() { return conditions; }

} // namespace planned
