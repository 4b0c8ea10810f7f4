/*
 * Answers, for a list of an event's type and arguments, whether it is romantic and whether a
 * member of its couple is a minor. One table drives both answers: having a row makes a type
 * romantic, and the row's numbers lead to the persons whose ages are tested. The player's time
 * with someone is judged by a separate list of scenes, because there the type alone does not
 * decide; that check reports the courting and tests no ages. Types are reduced to their base type
 * before each lookup, so variants share one row.
 */
#include "events/adults_only.h"

#include "events/slot_table.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

/// Members of a couple whom no argument names.
constexpr int thePlayer = -1, theRuler = -2;

/// The romantic event types, each with the argument numbers of its couple. A variant has its base type's.
const SlotTable& couples() {
    using namespace Event;
    // clang-format off
    static const SlotTable table{
        {{heartsickOverPlayer, attendantLongsForPlayer, attendantConfides, seeksPostNearPlayer, movesNearPlayer,
          admirerAttendsPlayer, admirerWatchedByGuest, admirersCollide, admirerComesToParty, admirerSpendsAllOnGift,
          enviesGiftToBeloved, outingMeetsRival, playerAnswersProposal, playerAnswersFavourite, playerElopesWithPrince,
          playerWedsForeignKing, playerRefusesForeignMatch, rulerRefusesForeignMatch, playerWedsExile,
          jealousInTheMorning, jealousByDay, rulerRefusesSuitor, playerAnswersCompanion, lessonWithLover,
          tutorDistractedByLove, attachmentStirs, attachmentMissesPlayer, attachmentRekindled, attachmentComplete,
          diesOfSpurnedLove, smittenByColdness, rulerStaysTheNight, nightWithAttendant, cooksForBelovedAttendant,
          dayWithBeloved, nightWithEstrangedHusband, nightWithHusband, nightWithRetainer, resentfulAdmirer, doteAtHome,
          rulerCourtsPlayer, admirerLamentsMatch, admirerLingers, admirerMeetsRival, entertainerCharmsPlayer,
          monasticIsTroubled, strollsWithAdmirer, protectorsEvening, receivesLoveToken, companionsEvening,
          longsForPlayer, informantBaresHeart, rivalsWithFamilyHead, admirerShowsArt, familyHeadOpposesSuit,
          outingEndsTenderly, foreignLoveEpilogue, resentfulServantsEvening, formerPartnerLamentsMatch},
         {3, thePlayer}},
        {{losesHeartToEntertainer}, {3, 6}},
        {{eveningAtMusicHouse, becomesConsort, becomesEmpress, jiltsForPlayer, elopersBetrothed, rulerFavoursConsort,
          palaceManAdmires, palaceTryst, palaceEncounter, smittenByStarGuest, coupleCaught, partyTryst, loveAtSickbed,
          coupleAtFestival, courtsAtFestival, winsDowagersMaid, palaceFeastAffair, suitRefused, elopes,
          proposesMarriage, fallsForFamilyFriend, traderWinsCustomer, smittenByVictor, palaceFlirtation,
          entertainerMeetsBeloved, entertainerReceivesGuest, snubbedByBeloved, seeksToLeaveForBeloved,
          consortsAffairExposed, betrothedToFosterSibling, spousesDriftApart, unequalBetrothalChafes, writesLoveLetter,
          loversSpendNight, absenceCoolsLove, loversPledge, loversMeet, warPartsLovers, loveTurnsBitter, quietWedding,
          consortPinesForGuest, hastyWedding, givesEntertainerAway},
         {3, 5}},
        {{debtsForgiven, artistPinesForLove}, {3}},
        {{consortCourtsRuler, entertainerWoosMaster, drawnToFosterChild, dotesOnWife, caresForSpouse, spousesSpendNight,
          sickensFromNeglect, hurtByColdSpouse, slightedByBetrothed},
         {3, 4}},
        {{acceptsRulersLove, refusesRulersLove, rulerDeclaresLove}, {thePlayer, theRuler}},
        {{playersAdmirersQuarrel, spouseQuarrelsWithAdmirer}, {3, 5, thePlayer}},
        {{rescuedFromPond, strollsWithBeloved, showsLoveOpenly, fallsForGuest, smittenWithEntertainer, smittenAtParty},
         {3, 8}},
        {{reputationCompromised}, {2}},
        {{schemerSetsTrap}, {8, 10}},
        {{servantCarriesNote, noteIntercepted, matchForAcquittal}, {3, 9}},
        {{betrothedToRescuer, weddingNight, marryForChildsSake, betrothedToSaveFace, makesLoveToken, vieForBeloved,
          partnerLearnsOfAffair, partnerTakesAffairBadly, turnsDownForAnother, fosterKinMayWed},
         {2, 3}},
        {{shieldsBeloved, shieldsBelovedOverPartner}, {3, 7}},
        {{matchArranged, matchImposed}, {6, 7}},
        {{brideSubstituted, resentsPartnersAdmirer}, {5, 7}},
        {{smittenAtFirstSight}, {3, 5}},
        {{seenWithBeloved, rulerForbidsSuit}, {5, thePlayer}},
        {{informerTellsOfAffair}, {6, 8}},
        {{noticesPartnerStraying}, {4, 6}},
        {{tenderMomentWithAttendant, frailRivalFaints, oldLoveFadesForPlayer, leavesPartnerForPlayer}, {2, thePlayer}},
    };
    // clang-format on
    return table;
}

// Numbers count from 1 with the type as number 1, so 3 reads `eventList[2]`. For a row {3, 5} and
// a list of four cells, 3 gives the person and 5 gives -1 instead of a read past the end. The two
// negative markers must be handled first, since they would pass the length test and index before
// the start of the list.
int memberOfCouple(int slot, std::span<const int> eventList) {
    if (slot == thePlayer) return Cast::player;
    if (slot == theRuler) return Cast::ruler;
    return slot <= std::ssize(eventList) ? eventList[slot - 1] : -1;
}

/// The scenes of the player with someone that read as courting, by type and scene; some only with the other sex.
constexpr struct {
    // The scene is compared with the list's fourth cell. Its number has a meaning only together
    // with the type: 1 is listed for two types, and for one of them it depends on the sexes.
    int type, scene;
    bool otherSexOnly;
} courtingScenes[] = {
    {Event::timeWithFavourite, 23, false},    {Event::timeWithFavourite, 1004, false},
    {Event::timeWithFavourite, 605, false},   {Event::timeWithFavourite, 1005, true},
    {Event::timeWithFavourite, 606, true},    {Event::devotedFriendAttends, 6, false},
    {Event::devotedFriendAttends, 8, false},  {Event::devotedFriendAttends, 9, false},
    {Event::devotedFriendAttends, 14, false}, {Event::playerSeeksOutFavourite, 1, false},
    {Event::rebuffsDevotedPerson, 1, true},
};

} // namespace

// Needs four cells, because the scene is the fourth. Both persons must be found even for scenes
// that ignore the sexes. Scene 1005 of `timeWithFavourite` counts when the two differ in sex,
// while 1004 counts either way.
bool readsAsCourting(std::span<const int> eventList) {
    if (eventList.size() < 4) return false;
    const person* other = dns::persons.find(eventList[2]);
    const person* player = dns::persons.find(Cast::player);
    if (!other || !player) return false;
    const int type = baseType(eventList[0]);
    return std::ranges::any_of(courtingScenes, [&](const auto& scene) {
        return scene.type == type && scene.scene == eventList[3] &&
               (!scene.otherSexOnly || other->sex() != player->sex());
    });
}

// A row with a single number, such as {2} for `reputationCompromised`, is enough, so adding a type
// to `couples()` also makes it romantic here.
bool isRomantic(int type) { return !couples()[baseType(type)].empty(); }

// One minor suffices. For `playersAdmirersQuarrel` the row {3, 5, thePlayer} tests `eventList[2]`,
// `eventList[4]` and the player. A member who is not found does not count as a minor, so the
// answer then rests on the others.
bool breaksAdultsOnly(std::span<const int> eventList) {
    if (eventList.empty()) return false;
    return std::ranges::any_of(couples()[baseType(eventList[0])], [&](int slot) {
        const person* member = dns::persons.find(memberOfCouple(slot, eventList));
        return member && !isAdult(*member);
    });
}
