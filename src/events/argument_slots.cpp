// Which arguments of an event are title codes, and which identify the plan that it fulfils.
#include "events/reacthistory.h"
#include "events/slot_table.h"
#include "state/vocabulary.h"

namespace {

using namespace Event;

// clang-format off
/// Argument numbers of the title codes that are brought up to date when a plan comes true (`getrejoblist`). Each row
/// is written out whole, so nothing is built when a type is looked up.
const SlotTable& titleCodes() {
    // These numbers count from 1 with the type as number 1, unlike the indexes of the tables
    // below, which count from 0. The effect of `rulerBreaksChildsMatch` shows the layout: it reads
    // the official from argument 4 and the betrothed from 7, and their title codes stand just
    // before them, at 3 and 6. The child in argument 5 has no code. With this layout a code's
    // number equals the index of its person, so the same 2 can mean a title here and a person
    // below.
    static const SlotTable table{
        {{opposesFirstOfficial, consortPoisonsRival, consortSuffersPlot, practiseTogether, eveningAtMusicHouse,
          dowagerInstructsServant, informantFindsMentor, consortSlandersRival, informantInheritsNetwork,
          lessonFromElder, lessonFromMentor, namesHeir, elopersBetrothed, palaceManAdmires, palaceTryst,
          palaceEncounter, consortPunishesRivalsMaid, consortHumiliatesRival, consortsKeepCompany, maidScolded,
          maidRewarded, plansFeastForSuperior, studentsQuarrel, playersAdmirersQuarrel, consortReceivesKin,
          clanHeadVisitsMusicHouse, maidBulliesMaid, maidsGossip, physicianTreats, visitsSickbed, pleadsForBenefactor,
          winsDowagersMaid, enemyPlotsMurder, enemyArrangesAccident, suitRefused, elopes, proposesMarriage,
          assassinUnproven, mentorsGuestMeetsPlayer, missingBroughtBack, rescuerBreaksWithOfficer, findsKindredSpirit,
          fallsForFamilyFriend, traderWinsCustomer, masterTendsServant, stewardServesSpouse, monkMeetsLayman,
          monkBlessesFriend, devoteeVisitsMonk, avengerKills, avengerStrikesClanHead, artistServesConsort,
          smittenByVictor, lostChildClaimed, palaceFlirtation, buskerBefriended, entertainerMeetsBeloved,
          entertainerReceivesGuest, spouseQuarrelsWithAdmirer, undercutsBusiness, snubbedByBeloved, becomesApprentice,
          findsBirthFather, turnedAwayByBirthFather, heirlessFatherReturns, followsToPlace, movesWithHousehold,
          everydayMeeting, sharedPastime, pitiesOutcast, lostChildTraced, callsOnSickFriend, seesLostParentInChild,
          hostageCourtsOfficial, matchArranged, matchImposed, spousesDriftApart, unequalBetrothalChafes,
          stealsCreditForRescue, mistakenForRescuer, ministersClash, ministerBacksAlly, dangerousDuty,
          underminesColleague, writesLoveLetter, loversSpendNight, absenceCoolsLove, youthsBrawl, brideSubstituted,
          loversPledge, loversMeet, warPartsLovers, generalsInCamp, castsOffApprentice, loveTurnsBitter},
         {2, 4}},
        {{rulerAppoints, consortBroods, fallsIll, beatenForDebts, guardTakesOwnLife, consortCourtsRuler,
          tamperedMedicineOutcome, informantStudiesAlone, pupilPlaysTruant, trainsAtWork, loyalistCounselsRuler,
          audienceWithRuler, consortChatsWithMaid, palaceMiscarriage, rulerReceivesFavourite, sentToProvince,
          husbandFindsAbortifacient, endsPregnancy, practisesHobby, consortMissesHome, firstOfficialCallsOnProtector,
          guardOnDuty, physicianWinsRenown, physicianBlunders, physicianBeaten, physicianSeesPatients,
          physicianWritesTreatise, physicianGathersHerbs, physicianTendsPoor, accompaniesElder, servantChangesMaster,
          wandersOn, studiesAtAcademy, ambushedOnCampaign, meetsMishap, missingWalksHome, fellowPupilsBond,
          seeksPostNearPlayer, movesNearPlayer, entertainerPerforms, bastardBetraysArmy, musicPupilScolded,
          traderChildHelps, traderTreatsChild, traderMindsShop, youngMasterBullies, playsWithServant,
          masterRewardsServant, companionsDay, stewardKeepsAccounts, stewardRunsHousehold, noviceAtTemple, monkAtTemple,
          diesInChildbirth, diesOfIllness, isKilled, artistPinesForLove, busksInStreet, attendantAtWork, plansParty,
          offersEstate, entertainerServesMaster, entertainerWoosMaster, markedByIllness, diesOfLongIllness,
          miscarriesFromWeakness, movesToJoinKin, setsOutOnJourney, kindToStepchild, mistreatsStepchild,
          humiliatesOutcast, fleesInfamousRelative, memoryStirs, siblingsSquabble, passesOnMastery,
          betrothedToFosterSibling, giftForMentor, plansFeastForApprentice, colleaguesAtWork, fatherDoubtsChild,
          fatherLearnsChildNotHis, inLawWantsHeir, attendsInLaw, dotesOnWife, caresForSpouse, spousesSpendNight,
          sickensFromNeglect, defiesParent, taunted, hurtByColdSpouse, recoversFromIllness, slightedByBetrothed},
         {2}},
        {{becomesConsort, becomesEmpress, rulerRewardsGrandee, rulerSlightsEmpress, rulerFavoursConsort,
          rulerRewardsDistantGrandee, tutorAppointed, helpsFallenBenefactor, ladyEnnobled, firstTutorEngaged},
         {4}},
        {{jiltsForPlayer, loveAtSickbed, maidBetraysMistress, seeksToLeavePartner, seeksToLeaveForBeloved,
          swapUncovered, introducedToPatron, speaksUpForFriend, speaksIllOfFoe},
         {2, 4, 6}},
        {{savedFromMishap, creditsFalseRescuer, smittenAtParty, trueRescuerRevealed, rescuerFoundAtLast,
          believesFalseRescuer, mistakesRescuer},
         {2, 7}},
        {{losesHeartToEntertainer, consortBribesPhysician, sellsEstate, helpedInMishap, comesToStrangersAid,
          chanceAcquaintance},
         {2, 5}},
        {{rulerPlotsWithLoyalist, rulerBreaksOfficialsMatch}, {3, 5}},
        {{suspectsSwappedChild, warmsToSwappedChild}, {2, 5, 7, 9}},
        {{takenAsFellowPupil, matchForAcquittal}, {2, 6}},
        {{suspectsLostChild, warmsToLostChild}, {2, 5, 7}},
        {{recognisesMissingKin}, {2, 7, 9}},
        {{rulerBreaksChildsMatch}, {3, 6}},
        {{firstMeeting}, {3}},
        {{noticesGift}, {7}},
        {{takesServant}, {5, 7}},
    };
    // Callers get a span, which owns nothing, so the numbers have to outlive the call. That is why
    // each table is a static of its function: built at the first use, then shared and never
    // changed.
    return table;
}

/// Event-list indexes, as in the tables below, of what an event and its plan must share (`getrechecklist`, which
/// also gives the copied fields and the typed keys).
const SlotTable& matchKeys() {
    // Index 0 is the type. `movesToOffice` has its official in argument 2, so its key is 1; an
    // event that starts with a title code has its first person at index 2. `weddingNight` lists
    // both partners with {1, 2}, so a plan that shares just one of them does not match. The fewer
    // indexes a row has, the more plans can fit the event.
    static const SlotTable table{
        {{visitRequestAnswered, playerMeetsPair, noticesGift, takesServant, firstBirthdayPick, consortSuffersPlot,
          fallsIll, heartsickOverPlayer, tamperedMedicineOutcome, givesBirth, poisonedAtParty, servantCarriesNote,
          noteIntercepted, babiesSwapped, servantWritesPoem, miscarriesFromInjury, givesFineGift, youthsCompete,
          rivalsCompete, mannersJudged, friendsTalkAtParty, shieldsBeloved, peersBicker, meetsStranger, rivalsQuarrel,
          shieldsBelovedOverPartner, assassinStrikes, hurtInAttack, childLostAtParty, sickWithGrief, meetsMishap,
          savedFromMishap, hurtByGuest, creditsFalseRescuer, missingBroughtBack, missingWalksHome, horseMaddenedByEnemy,
          boltingHorseStopped, carriedOffByHorse, missingReturnsShamed, pregnantGuestFalls, diesInChildbirth,
          illAfterMiscarriage, diesAfterMiscarriage, consortsAffairExposed, rescuedByStranger,
          movesWithHousehold, smittenWithEntertainer, murdered, caseQuashed, brideSubstituted, admirerComesToParty,
          searchDue, lateReturnDue},
         {2}},
        {{pupilGraduates, movesToOffice, amnesiacSpurnsPartner, madeSlave, lostChildTurnsUp, captiveFlees, idleDay,
          trueFatherAcknowledges, trueFatherDenies, takenInByFathersHouse, refusedByFathersHouse, guardRetires,
          vanishesWithoutMemory, newLifeWithoutMemory, diesOfShame, fosterChildsBabyAcknowledged,
          refusesToLeaveFosterHome, swappedChildrenMeet, childDisowned},
         {1}},
        {{tauntAnswered, tauntsGuest, suspectsSwappedChild, warmsToSwappedChild, strikesRivalsServant,
          plotsAgainstPregnantGuest, plotsPoisoning, fallsForGuest, introducesFriend, suspectsLostChild,
          warmsToLostChild, recognisesMissingKin},
         {7}},
        {{strollsWithBeloved, showsLoveOpenly, trueRescuerRevealed, rescuerFoundAtLast, believesFalseRescuer,
          mistakesRescuer},
         {2, 7}},
        {{caseOpened, accusationDismissed, petitionIgnored, punishmentDemanded, punishedWithoutTrial}, {1, 5}},
        {{smittenByStarGuest, admiresStarGuest, coupleAtFestival, courtsAtFestival, palaceFeastAffair}, {2, 4}},
        // A triumph knows only its victor, so an admirer foretold to fall for him is matched by the victor.
        {{servantAbandonsChild, assassinTraced, assassinUnproven, keptAsFosterChild, smittenByVictor}, {4}},
        {{acquitted, sentenced, chargeFoundProved}, {1, 2, 6}},
        {{weddingNight, partnerLearnsOfAffair}, {1, 2}},
        {{wrongAvengedPrivately, wrongGoesUnavenged}, {1, 5, 7}},
        {{plotsMishap, applaudsPerformance}, {8}},
        {{partyHeld}, {1, 3}},
        {{parentBlamesSpouse}, {2, 4, 5}},
        {{losesPost}, {3}},
        {{kinMourns}, {3, 4}},
        {{smittenAtParty}, {3, 5}},
        {{helpsPoorGuest}, {3, 7}},
        {{friendMourns}, {4, 5}},
        {{foundAndRescued}, {5}},
        {{takenAsFellowPupil}, {6}},
    };
    return table;
}

/// The persons who must be at the party (`getrechecklist2`).
const SlotTable& partyGuests() {
    // Presence at the party is asked apart from identity. `suspectsSwappedChild` is matched by
    // index 7 alone, yet the persons at both 2 and 7 must be there. For `noticesGift` the match
    // looks at index 2, while the required guest is at 7.
    static const SlotTable table{
        {{suspectsSwappedChild, warmsToSwappedChild, suspectsLostChild, warmsToLostChild}, {2, 7}},
        {{noticesGift}, {7}},
        {{drawnTogetherAtParty}, {2, 4}},
    };
    return table;
}

/// What the event takes over from the plan.
const SlotTable& copiedFields() {
    // No index here is also a match key of the same type: a compared cell is equal already, and a
    // cell still to be copied cannot be compared. `suspectsSwappedChild` is found by index 7 and
    // then takes 2 from the plan. `merchantOffersItem` and `drawnTogetherAtParty` have no match
    // row at all, so for the latter even the two guests, at 2 and 4, come from the plan.
    static const SlotTable table{
        {{suspectsSwappedChild, warmsToSwappedChild, suspectsLostChild, warmsToLostChild}, {2}},
        {{noticesGift}, {7, 8}},
        {{believesFalseRescuer, mistakesRescuer}, {8, 9}},
        {{recognisesMissingKin, applaudsPerformance}, {10}},
        {{merchantOffersItem}, {1, 2}},
        {{drawnTogetherAtParty}, {2, 4, 5, 6, 7}},
    };
    return table;
}

/// What tells one party from another, and the person whose place is the party's (`getrechecklist3`).
const SlotTable& partyLocators() {
    // The order within a pair matters: the first index tells the party, the second leads to the
    // person. For `strollsWithBeloved`, {3, 5} means arguments 4 and 6. The pair moves with the
    // layout of the event, for instance to {8, 9} for `drawnTogetherAtParty`, where cells 2 and 4
    // to 7 are already used for what the plan supplies. A new party event therefore needs the pair
    // of its own layout, not the commonest one.
    static const SlotTable table{
        {{noticesGift, tauntAnswered, tauntsGuest, suspectsSwappedChild, warmsToSwappedChild, strikesRivalsServant,
          servantCarriesNote, noteIntercepted, plotsAgainstPregnantGuest, plotsPoisoning, plotsMishap,
          strollsWithBeloved, showsLoveOpenly, servantWritesPoem, fallsForGuest, givesFineGift, mannersJudged,
          meetsStranger, introducesFriend, rivalsQuarrel, assassinStrikes, meetsMishap, savedFromMishap,
          horseMaddenedByEnemy, boltingHorseStopped, carriedOffByHorse, pregnantGuestFalls, smittenWithEntertainer,
          suspectsLostChild, warmsToLostChild, recognisesMissingKin},
         {3, 5}},
        {{friendsTalkAtParty, peersBicker, admirerComesToParty}, {5, 7}},
        {{rivalsCompete}, {3, 10}},
        {{drawnTogetherAtParty}, {8, 9}},
    };
    return table;
}

/// What a typed search compares.
const SlotTable& typedMatchKeys() {
    // Here the two guests of `drawnTogetherAtParty` are compared, at indexes 2 and 4. The untyped
    // question has no keys for this type and takes the same two cells from the plan instead.
    static const SlotTable table{
        {{drawnTogetherAtParty}, {2, 4}},
    };
    return table;
}

/// What a typed fulfilment takes over.
const SlotTable& typedCopiedFields() {
    // Together with the typed keys {2, 4} these are the same five cells as the untyped copy, {2,
    // 4, 5, 6, 7}. The three rows have to change together, or a cell is left out of the typed way
    // or is copied after being compared.
    static const SlotTable table{
        {{drawnTogetherAtParty}, {5, 6, 7}},
    };
    return table;
}
// clang-format on

} // namespace

// A variant shares the argument layout of its base type and so finds the base's row. A type
// without a row gives an empty span, which means that it has no title code to bring up to date.
std::span<const int> reacthistory::rejobs(int type) { return titleCodes()[baseType(type)]; }

// `party` is one of the `PlanKey` values and picks the table; it does not name a party. An empty
// answer is ordinary: the type has no row for that question, the value of `party` is unknown, or
// the list has no type to look up.
std::span<const int> reacthistory::recheck(std::span<const int> eventList, int party) {
    if (eventList.empty()) return {};
    // The two types tested next must come ahead of the switch: `hurtByGuest` gives {2} and
    // `idleDay` gives {1} even for a value of `party` that the switch answers with nothing.
    // Neither has a row in the other plan tables, so without this step their other answers would
    // be empty.
    const int type = baseType(eventList[0]);
    // These two answer every question with their match keys.
    if (type == hurtByGuest || type == idleDay) return matchKeys()[type];
    // For `noticesGift` the answers are {2} for match, {7} for guests, {7, 8} for copied and {3,
    // 5} for the party locator, and both typed questions give nothing. Guests and copied overlap
    // there on purpose of the data: the person at 7 is taken from the plan and must also be
    // present.
    switch (party) {
    case PlanKey::match: return matchKeys()[type];
    case PlanKey::guests: return partyGuests()[type];
    case PlanKey::copied: return copiedFields()[type];
    case PlanKey::typedMatch: return typedMatchKeys()[type];
    case PlanKey::typedCopied: return typedCopiedFields()[type];
    case PlanKey::partyLocator: return partyLocators()[type];
    default: return {};
    }
}
