// Matches made and broken, and life between spouses and their kin.
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/weddings.h"

namespace effects {
namespace {

/// Two who eloped pledge themselves under their new names.
void elopersBetrothed(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    e.betroth(one, other, MatchLove::raised);
}

/// A husband finds his wife about to end her pregnancy.
void husbandFindsAbortifacient(const Effect& e) {
    const int husband = e.arg(3), wife = e.arg(4);
    loyalty(husband, wife, -10, mild);
    love(husband, wife, -10);
    infamy(husband, +10);
    prestige(wife, -1);
}

/// The player helps the wife to do it unseen.
void husbandFindsAbortifacientWithPlayer(const Effect& e) {
    const int wife = e.arg(4);
    dispreg(who(wife), e.number(), /*withlog=*/false, /*pasthappend=*/false, /*isdead=*/0);
    meet(wife);
    loyalty(wife, player, +30);
}

/// A wife ends her pregnancy.
void endsPregnancy(const Effect& e) {
    const int wife = e.arg(3), foundOut = e.arg(4);
    dispreg(who(wife), e.number(), /*withlog=*/false, /*pasthappend=*/false, /*isdead=*/0);
    const int partner = who(wife).par();
    if (!dns::checklive(partner)) return;
    if (foundOut == 1) {
        loyalty(partner, wife, -10, mild);
        infamy(partner, +10);
        e.record(Event::husbandBlamesMiscarriage, titled(partner), wife, e.arg(5));
    } else {
        loyalty(partner, wife, +5);
        e.record(Event::husbandConsolesMiscarriage, titled(partner), wife);
    }
}

/// A man proposes to his beloved, who accepts unless in mourning.
void proposesMarriage(const Effect& e) {
    const int suitor = e.arg(3), beloved = e.arg(5), inMourning = e.arg(6);
    if (inMourning == 0) e.betroth(suitor, beloved, MatchLove::overriding);
}

/// The partner of someone stripped of rank stands by or breaks off.
void partnerFacesDisgrace(const Effect& e) {
    const int disgraced = e.arg(2), partner = e.arg(4), standsBy = e.arg(6);
    if (standsBy != 0) {
        prestige(partner, -10);
        loyalty(disgraced, partner, +40);
        love(disgraced, partner, +50);
    } else {
        loyalty(disgraced, partner, -10);
        e.breakBetrothal(disgraced);
    }
}

/// The wedding night: one of the pair may be repelled by the other, or the bride may conceive.
void weddingNight(const Effect& e) {
    const int one = e.arg(2), other = e.arg(3), outcome = e.arg(4);
    if (outcome == 0)
        loyalty(other, one, -30);
    else if (outcome == 1)
        loyalty(one, other, -30);
    else if (e.arg(5) == 1)
        conceive(one, other);
}

/// Parents marry in haste for their child's sake.
void marryForChildsSake(const Effect& e) {
    const int one = e.arg(2), other = e.arg(3);
    e.betroth(one, other, MatchLove::overriding);
    dns::marry(one, other);
    e.denounce(Offence::misconduct, one);
    e.denounce(Offence::misconduct, other);
}

/// What comes of trying to leave a partner: a parting (0), a bitter parting (2) or only bitterness (3).
void tryToLeave(const Effect& e, int leaver, int partner, bool engaged, int outcome) {
    if (outcome == 0 || outcome == 2) {
        prestige(leaver, -10);
        prestige(partner, -5);
        if (engaged)
            e.breakBetrothal(leaver);
        else
            breakmarry(who(leaver), e.number(), /*canregret=*/true);
    }
    if (outcome == 2) loyalty(partner, leaver, -50);
    if (outcome == 2 || outcome == 3) infamy(partner, +10);
}

/// The player has the match ended.
void helpToLeave(const Effect& e, int leaver, int partner) {
    if (who(leaver).waitm >= 1)
        e.breakBetrothal(leaver);
    else
        breakmarry(who(leaver), e.number(), /*canregret=*/false);
    meet(leaver, partner);
    loyalty(leaver, player, +20);
    if (inLove(partner, leaver)) loyalty(partner, player, -20);
}

/// Tries to end a cold betrothal or marriage.
void seeksToLeavePartner(const Effect& e) {
    const int leaver = e.arg(3), partner = e.arg(5), engaged = e.arg(8), outcome = e.arg(9);
    tryToLeave(e, leaver, partner, engaged == 1, outcome);
}

/// The player frees someone from a cold match.
void seeksToLeavePartnerWithPlayer(const Effect& e) {
    const int leaver = e.arg(3), partner = e.arg(5);
    helpToLeave(e, leaver, partner);
}

/// Tries to end a betrothal or marriage for another's sake.
void seeksToLeaveForBeloved(const Effect& e) {
    const int leaver = e.arg(3), partner = e.arg(7), engaged = e.arg(10), outcome = e.arg(11);
    tryToLeave(e, leaver, partner, engaged == 1, outcome);
}

/// The player frees someone who loves another.
void seeksToLeaveForBelovedWithPlayer(const Effect& e) {
    const int leaver = e.arg(3), partner = e.arg(7);
    helpToLeave(e, leaver, partner);
}

/// Is betrothed to a foster child of the house.
void betrothedToFosterSibling(const Effect& e) {
    const int suitor = e.arg(3), fosterChild = e.arg(5);
    e.record(Event::fosterKinMayWed, suitor, fosterChild);
    who(fosterChild).removetag21(/*addblack=*/false);
    e.betroth(suitor, fosterChild, MatchLove::overriding);
}

/// The match between the commander's house and the chancellor's is tried only once; true when this is that match.
bool noteStoryMatch(int suitor, int match) {
    if (suitor != Cast::elderSon || match != Cast::chancellorDaughter) return false;
    storyFlag(StoryMark::elderSonMatchTried);
    return true;
}

/// Two heads of houses arrange a match.
void matchArranged(const Effect& e) {
    const int suitor = e.arg(6), match = e.arg(7);
    e.betroth(suitor, match, noteStoryMatch(suitor, match) ? MatchLove::unchanged : MatchLove::raised);
}

/// The player stops the match.
void matchArrangedWithPlayer(const Effect& e) {
    const int head = e.arg(3), otherHead = e.arg(5), suitor = e.arg(6), match = e.arg(7);
    meet(head);
    loyalty(head, player, -10);
    meet(otherHead);
    loyalty(otherHead, player, -10);
    // The couple, not the two heads who arrange it, decide whether this was the once-only match of the story.
    noteStoryMatch(suitor, match);
}

/// A mighty house forces a match.
void matchImposed(const Effect& e) {
    const int suitor = e.arg(6), match = e.arg(7);
    loyalty(match, suitor, -10);
    e.betroth(suitor, match, MatchLove::unchanged);
}

/// The player stops the forced match.
void matchImposedWithPlayer(const Effect& e) {
    const int head = e.arg(3), otherHead = e.arg(5);
    meet(head);
    loyalty(head, player, -10);
    meet(otherHead);
    loyalty(otherHead, player, +30);
}

/// Spouses kept apart by duty grow distant.
void spousesDriftApart(const Effect& e) {
    const int one = e.arg(3), spouse = e.arg(5);
    love(one, spouse, -5);
    loyalty(one, spouse, -5);
}

/// The player keeps the lonely spouse company.
void spousesDriftApartWithPlayer(const Effect& e) {
    const int one = e.arg(3);
    gratitude(one, +6);
    meet(one);
}

/// Chafes at a betrothal to someone far higher.
void unequalBetrothalChafes(const Effect& e) {
    const int one = e.arg(3), betrothed = e.arg(5);
    loyalty(one, betrothed, -5);
    love(one, betrothed, -5);
}

/// The player lends an ear.
void unequalBetrothalChafesWithPlayer(const Effect& e) {
    const int one = e.arg(3);
    meet(one);
    gratitude(one, +3);
}

/// A sibling takes the place of one who will not marry.
void brideSubstituted(const Effect& e) {
    const int runaway = e.arg(3), partner = e.arg(5), sibling = e.arg(7);
    who(runaway).setPar(-1);
    prestige(runaway, -10);
    loyalty(partner, runaway, -50);
    love(partner, runaway, -30);
    who(partner).didwife.add(runaway);
    who(runaway).didwife.add(partner);
    ownLoyalty(sibling, runaway, -100);
    ownLoyalty(runaway, sibling, -50);
    wed(partner, sibling);
}

/// The player prevents the substitution.
void brideSubstitutedWithPlayer(const Effect& e) {
    const int runaway = e.arg(3), partner = e.arg(5), sibling = e.arg(7);
    meet(runaway, partner);
    loyalty(runaway, player, -20);
    loyalty(partner, player, +6);
    meet(sibling);
    loyalty(sibling, player, +30);
}

/// A parent-in-law reproaches a childless wife.
void inLawWantsHeir(const Effect& e) {
    const int wife = e.arg(3), inLaw = e.arg(5);
    ownLoyalty(wife, inLaw, -10, mild);
    ownLoyalty(inLaw, wife, -10, mild);
    prestige(wife, -1);
}

/// The player stands up for the wife.
void inLawWantsHeirWithPlayer(const Effect& e) {
    const int wife = e.arg(3), inLaw = e.arg(5);
    ownLoyalty(wife, inLaw, -10, mild);
    ownLoyalty(inLaw, wife, -10, mild);
    meet(wife, inLaw);
    gratitude(wife, +12);
    loyalty(inLaw, player, -5, mild);
}

/// A wife waits on a parent-in-law.
void attendsInLaw(const Effect& e) {
    const int wife = e.arg(3), inLaw = e.arg(5), goesBadly = e.arg(6);
    if (goesBadly == 0)
        mutual(inLaw, wife, +5);
    else
        mutual(inLaw, wife, -5, mild);
}

/// A husband's doting warms him further to his wife.
void dotesOnWife(const Effect& e) {
    const int husband = e.arg(3), wife = e.arg(4);
    warm(husband, wife, +5);
}

/// Does a spouse a kindness.
void caresForSpouse(const Effect& e) {
    const int one = e.arg(3), spouse = e.arg(4);
    loyalty(one, spouse, +5);
    loyalty(spouse, one, +10);
    fondness(one, spouse, +5);
    fondness(spouse, one, +5);
}

/// Spouses spend the night together.
void spousesSpendNight(const Effect& e) {
    const int one = e.arg(3), spouse = e.arg(4), conceives = e.arg(5);
    if (conceives == 1) conceive(one, spouse);
    warm(one, spouse, +10);
    warm(spouse, one, +10);
}

/// An affair found out: the partner resents the faithless one and the lover, and a betrothal is broken off.
void partnerLearnsOfAffair(const Effect& e) {
    const int unfaithful = e.arg(2), partner = e.arg(3), lover = e.arg(4);
    resentAffair(partner, unfaithful, lover);
    e.breakBetrothal(partner);
}

/// Loses heart over a spouse who loves another.
void hurtByColdSpouse(const Effect& e) {
    const int neglected = e.arg(3), spouse = e.arg(4);
    love(neglected, spouse, -10);
    loyalty(neglected, spouse, -10, mild);
}

/// Is slighted by a cold betrothed.
void slightedByBetrothed(const Effect& e) {
    const int one = e.arg(3), betrothed = e.arg(4);
    love(one, betrothed, -5);
    loyalty(one, betrothed, -5, mild);
}

/// The player lends an ear.
void slightedByBetrothedWithPlayer(const Effect& e) {
    const int one = e.arg(3);
    meet(one);
    gratitude(one, +6);
}

constexpr Row rows[] = {
    {Event::elopersBetrothed, elopersBetrothed},
    {Event::husbandFindsAbortifacient, husbandFindsAbortifacient},
    {withPlayer(Event::husbandFindsAbortifacient), husbandFindsAbortifacientWithPlayer},
    {Event::endsPregnancy, endsPregnancy},
    {Event::proposesMarriage, proposesMarriage},
    {Event::partnerFacesDisgrace, partnerFacesDisgrace},
    {Event::weddingNight, weddingNight},
    {Event::marryForChildsSake, marryForChildsSake},
    {Event::seeksToLeavePartner, seeksToLeavePartner},
    {withPlayer(Event::seeksToLeavePartner), seeksToLeavePartnerWithPlayer},
    {Event::seeksToLeaveForBeloved, seeksToLeaveForBeloved},
    {withPlayer(Event::seeksToLeaveForBeloved), seeksToLeaveForBelovedWithPlayer},
    {Event::betrothedToFosterSibling, betrothedToFosterSibling},
    {Event::matchArranged, matchArranged},
    {withPlayer(Event::matchArranged), matchArrangedWithPlayer},
    {Event::matchImposed, matchImposed},
    {withPlayer(Event::matchImposed), matchImposedWithPlayer},
    {Event::spousesDriftApart, spousesDriftApart},
    {withPlayer(Event::spousesDriftApart), spousesDriftApartWithPlayer},
    {Event::unequalBetrothalChafes, unequalBetrothalChafes},
    {withPlayer(Event::unequalBetrothalChafes), unequalBetrothalChafesWithPlayer},
    {Event::brideSubstituted, brideSubstituted},
    {withPlayer(Event::brideSubstituted), brideSubstitutedWithPlayer},
    {Event::inLawWantsHeir, inLawWantsHeir},
    {withPlayer(Event::inLawWantsHeir), inLawWantsHeirWithPlayer},
    {Event::attendsInLaw, attendsInLaw},
    {Event::dotesOnWife, dotesOnWife},
    {Event::caresForSpouse, caresForSpouse},
    {Event::spousesSpendNight, spousesSpendNight},
    {Event::partnerLearnsOfAffair, partnerLearnsOfAffair},
    {Event::hurtByColdSpouse, hurtByColdSpouse},
    {Event::slightedByBetrothed, slightedByBetrothed},
    {withPlayer(Event::slightedByBetrothed), slightedByBetrothedWithPlayer},
};

} // namespace

Rows marriageRows() { return rows; }

} // namespace effects
