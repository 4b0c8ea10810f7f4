/*
 * Gives a person the turn for the current slot. addday first weeds out those who are not due,
 * hands the ruler to kingaddday and lets some slots pass; whoever is left gets a Day, which
 * firstOf carries through the table of checks. A check that answers goOn passes the person to the
 * next, and the first other answer ends the turn. A check's place in the table is therefore its
 * precedence: the story cast come first, and idle takes those whom nothing else has claimed.
 */
#include "daily/daily_update.h"

#include "daily/checks/checks.h"
#include "daily/ruler_day.h"
#include "offices/holders.h"

namespace daily {
namespace {

/// Every check, in order of precedence.
constexpr Check checks[] = {
    // The story cast
    protectorsDay,
    dowagersDay,
    avengersDay,
    futureGeneralEnlists,
    attendantsDay,
    takeStock,
    // Life and identity
    illnessRunsItsCourse,
    mayVieWithDouble,
    fosterChildMayWinHeart,
    mayMeetFalseRescuer,
    oldRescueMayComeUp,
    mergeFathers,
    isClaimedByBirthFather,
    seeksBirthFather,
    heirlessFatherRelents,
    lostPlaceMayBeClaimed,
    memoryMayStir,
    kinMayRecognise,
    kinMayNoticeLikeness,
    inquiryMayBearFruit,
    awakenedFindsKin,
    pregnancyAtRisk,
    // The capital and the palace
    mayWriteToPlayer,
    mayAskPlayerOut,
    maySellEstate,
    spymasterRests,
    rulersWifeSchemes,
    consortsDay,
    palaceMaidsDay,
    guardsDay,
    physiciansDay,
    courtPhysiciansDay,
    // The fallen
    outcastMaySuffer,
    convictsDay,
    mayRepayRescuer,
    disgraceReachesFamily,
    mayJoinMusicHouse,
    // Callings and service
    entertainersDay,
    houseEntertainersDay,
    musicPupilsDay,
    tradersDay,
    servantsDay,
    eunuchRests,
    favouritesDay,
    husbandMayBeJealous,
    stewardsDay,
    abbotsDay,
    clericsDay,
    courtArtistsDay,
    studentsDay,
    hostagesDay,
    // Office, house and feud
    accusedMaySeekPatron,
    mayQuashCase,
    officialsDay,
    officersDay,
    namesHeir,
    swappedChildIsFetched,
    isCastOffByMentor,
    mayPlanParty,
    mayFleeInfamousKin,
    runawayMayBeSeenThrough,
    mayBeAttacked,
    mayUndercutEnemy,
    // Matches and moves
    matchMayFray,
    mayCourtBeloved,
    mayBeMatched,
    spousesMayDrift,
    mayBusk,
    returnsToRealm,
    keepsToPost,
    returnsToPalace,
    mayMoveHouse,
    // Mentors, acquaintances and lovers
    mayFavourBestPupil,
    mayGiveMentorGift,
    mayMeetFellowPupil,
    legalFatherMayLearnTruth,
    seeksPastLifeFriend,
    wealthyYouthsMayMeet,
    mayFindKindredSpirit,
    mayFallForFamilyFriend,
    seeksOutBeloved,
    musicHouseCollects,
    recallLovedOnes,
    warMayPartLovers,
    loveTakesItsCourse,
    mayBeSlightedByBetrothed,
    mayBrawl,
    // Home and friends
    mayDealWithStepchild,
    growsUpAtHome,
    mayRecallLostParent,
    marriedLife,
    mayDefyParent,
    mayBeTaunted,
    mayMeetFriend,
    swaysFriend,
    idle,
};

/// Mornings mostly pass without a turn, and middays often; evenings never do.
bool slotPassesBy() {
    // A morning turn is dropped 60 times in 100 and a noon turn 40. At other times the && stops
    // before chance, so no random number is drawn.
    if (dns::etime == DayPart::morning) return chance(0.6F);
    return dns::etime == DayPart::noon && chance(0.4F);
}

} // namespace
} // namespace daily

void addday(person& p) {
    if (p.time0(dns::eday10_0) != dns::eday10_1) return;
    // Comes before slotPassesBy, so the ruler's turn is not dropped by that roll.
    if (p.id == dns::kingid()) return kingaddday(p);
    if (daily::slotPassesBy()) return;
    // One Day serves the whole turn, so what a check changes in it is there for the checks after
    // it.
    daily::Day day(p);
    daily::firstOf(day, daily::checks);
}
