// When the past life's events come again: every kind that needs little or no testing.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// It happens whatever the player does.
void alwaysBlocked(Plan& plan) { plan.block(); }

/// Needs only the one who does it.
void whileLiving(Plan& plan) {
    // Field 6 holds the id of the person who acts, and live() fails once that person has died or
    // left. The check comes before end() and returns at once, so a cancelled entry never goes on
    // to be ended. Nothing calls block() on this path, unlike in alwaysBlocked.
    if (!live(plan[6])) return plan.cancel();
    // Reached only with a live person in field 6. No band is passed, so being awake makes no
    // difference here, whereas undercutsBusiness picks Band::awakened for a rival who is.
    plan.end();
}

/// It will happen, and the player is only told.
void noChoice(Plan& plan) { plan.leaveNoChoice(); }

// Each row pairs an event type with the function that tests it, and many types can share one
// function because the tests take everything from the plan they are given. alwaysBlocked and
// noChoice read no field, so they suit records of any layout. whileLiving reads field 6, so a type
// may use it only if its record keeps the person there; servantRunsErrand, for example, finds its
// servant in field 5 and could not be moved here unchanged.
constexpr Condition conditions[] = {
    {Event::refusesRulersLove, alwaysBlocked},
    {Event::spousesTitleLowered, alwaysBlocked},
    {Event::protectorsDay, whileLiving},
    {Event::physicianGathersHerbs, whileLiving},
    {Event::noticesGift, noChoice},
    {Event::takesServant, noChoice},
    {Event::firstBirthdayPick, noChoice},
    {Event::swapParentsPunished, noChoice},
    {Event::heartsickOverPlayer, noChoice},
    {Event::putToDeath, noChoice},
    {Event::elopersBetrothed, noChoice},
    {Event::acceptsRulersLove, noChoice},
    {Event::rulerMournsDowager, noChoice},
    {Event::executed, noChoice},
    {Event::lostChildTurnsUp, noChoice},
    {Event::reputationCompromised, noChoice},
    {Event::partyHeld, noChoice},
    {Event::betrothedToRescuer, noChoice},
    {Event::miscarriesFromInjury, noChoice},
    {Event::youngGuestsRanked, noChoice},
    {Event::shieldsBelovedOverPartner, noChoice},
    {Event::assassinTraced, noChoice},
    {Event::assassinUnproven, noChoice},
    {Event::rescuerBreaksWithOfficer, noChoice},
    {Event::servantJoinsArmy, noChoice},
    {Event::parentBlamesSpouse, noChoice},
    {Event::commanderDenounced, noChoice},
    {Event::elderSonDismissed, noChoice},
    {Event::rulerRaisesAlly, noChoice},
    {Event::tutorResigns, noChoice},
    {Event::clanEndsMatch, noChoice},
    {Event::youngerSonDefects, noChoice},
    {Event::clanPurged, noChoice},
    {Event::hostageSeizesThrone, noChoice},
    {Event::youngerSonSeizesRealm, noChoice},
    {Event::empressDeposed, noChoice},
    {Event::clansmanDismissed, noChoice},
    {Event::distantHeirEnthroned, noChoice},
    {Event::hostageGoesHome, noChoice},
    {Event::partnerFacesDisgrace, noChoice},
    {Event::weddingNight, noChoice},
    {Event::marryForChildsSake, noChoice},
    {Event::takenIntoFamily, noChoice},
    {Event::acquitted, noChoice},
    {Event::heirLosesSuccession, noChoice},
    {Event::royalMarriageDissolved, noChoice},
    {Event::spouseDemotedWithPrince, noChoice},
    {Event::betrothedToSaveFace, noChoice},
    {Event::newLifeWithoutMemory, noChoice},
    {Event::interludeBetrothalEnds, noChoice},
    {Event::keepsInterludeSpouseForLove, noChoice},
    {Event::interludeMarriageEnds, noChoice},
    {Event::interludeMarriageVoidsBetrothal, noChoice},
    {Event::leavesInterludeMentor, noChoice},
    {Event::rulersClaimEndsMatch, noChoice},
    {Event::matchWithRulerPrevails, noChoice},
    {Event::keepsInterludeSpouseForRank, noChoice},
    {Event::returnsWithoutMemory, noChoice},
    {Event::returnsRememberingAll, noChoice},
    {Event::returnsForgettingInterlude, noChoice},
    {Event::refusesToGoHome, noChoice},
    {Event::runawayRecognised, noChoice},
    {Event::formerFamilyRecognises, noChoice},
    {Event::betrothedProvesKin, noChoice},
    {Event::spouseProvesKin, noChoice},
    {Event::fosterChildLeavesRegister, noChoice},
    {Event::swappedChildrenMeet, noChoice},
    {Event::swapEndsRulersBetrothal, noChoice},
    {Event::risenKeepsBetrothal, noChoice},
    {Event::risenBreaksBetrothal, noChoice},
    {Event::betrothedStandsByFallen, noChoice},
    {Event::betrothalPassesToDouble, noChoice},
    {Event::fallenLosesBetrothal, noChoice},
    {Event::risenEndsMarriage, noChoice},
    {Event::fallenLosesMarriage, noChoice},
    {Event::childOfCondemnedParent, noChoice},
    {Event::partnerLearnsOfAffair, noChoice},
    {Event::recoversFromIllness, noChoice},
    {Event::quietWedding, noChoice},
    {Event::partyCalledOff, noChoice},
    {Event::admirerAttendsPlayer, noChoice},
    {Event::admirerWatchedByGuest, noChoice},
    {Event::admirersCollide, noChoice},
    {Event::applaudsPerformance, noChoice},
};

} // namespace

// The array converts to a span that takes its length from the array, so a new row needs no count
// changed elsewhere. The span does not own the rows; it stays valid because the table has static
// storage, and a table local to this function would leave it dangling. This function stands
// outside the unnamed namespace so that the list in subjects.h can link to it, while the table
// stays private and can share its name with those of other files.
Conditions simpleConditions() { return conditions; }

} // namespace planned
