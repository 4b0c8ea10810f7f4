// The proofreader's checks by subject, as the table in proofreader.cpp lists them. Each says whether a line shows one
// class of fault; the watches read many lines before they count.
#pragma once

#include <memory>

#include "proofreading/proofreader.h"

namespace proofreading {

// How a line styles the persons it names by their titles (titles.cpp).
bool styledByATitleBorrowedFromOneNamed(const Line& line);
// The checks of single lines share the form bool(const Line&), so one table can hold them as plain
// function pointers. A check that needs anything besides the line does not fit that form.
bool styledByAHouseTitleOfOneNamed(const Line& line);
bool twoRelativesStyledByOneBorrowedTitle(const Line& line);
bool aTradesChildBesideTheParent(const Line& line);
bool thePlayersKinMetAsAStranger(const Line& line);
bool herConsortStyledAsHersBesideHer(const Line& line);
bool aKinWordOfAHostAside(const Line& line);
bool namesAHostTwice(const Line& line);
bool namesTheRulerBare(const Line& line);
bool aBorrowedTitleBesideAnotherHolder(const Line& line);
bool oneBorrowedTitleOnTwoStrangers(const Line& line);
bool aProvincialPostAlikeForTwoHolders(const Line& line);
bool doublesATitleWord(const Line& line);
bool dropsATitleWord(const Line& line);
bool titlesAChildAsGrownUp(const Line& line);
bool styledByAnothersTitle(const Line& line);
bool aTellingItsPersonsDoNotFit(const Line& line);

// Names as a court writes them (names.cpp).
bool aKinWordRunIntoAName(const Line& line);
bool aBorrowedTitleRunIntoAName(const Line& line);
bool aTitleOfAPlaceRunIntoAName(const Line& line);
bool aSchoolroomWordForTheThrone(const Line& line);
bool theEmperorByTitleAndName(const Line& line);
bool theDowagerAsMotherAndName(const Line& line);

// Kin words and spouses (kin.cpp).
bool aKinWordTiedToTheWrongPerson(const Line& line);
// What a check finds ends up as a count held against a baseline. One made stricter, so that it
// finds more, shows as a rise and needs an `--accept` when the baseline is written anew; one that
// finds less shows as a fall, which is not refused.
bool pointsBackAmbiguously(const Line& line);
bool selfAfterTwoPersons(const Line& line);
bool ownKinWordForAnothersKin(const Line& line);
bool callsOneNotWedASpouse(const Line& line);
bool meetsOwnFamilyForTheFirstTime(const Line& line);
bool anInfantToldOfAFriendsDeath(const Line& line);
bool aChildInTheWayOfEnemies(const Line& line);
bool anEstateSoldToOnesSpouse(const Line& line);
bool aSpousesBirthdayWithoutTheKinWord(const Line& line);
// This one weighs lines against each other, so it is a watch and not a yes or no about a single
// line. The unique_ptr hands it to the caller, who owns it and whatever it has gathered.
std::unique_ptr<Watch> marriagesReadAtTheEnd();

// English phrasing (english.cpp).
bool aTitleStandingBare(const Line& line);
bool twoPossessivesOnOneName(const Line& line);
bool aBareKinWordAfterThat(const Line& line);
bool twoArticlesBeforeOneTitle(const Line& line);
bool againBeforeAnAuxiliary(const Line& line);
bool anArticleForWhoseBody(const Line& line);
bool eachOtherAfterOnePerson(const Line& line);
bool aTradeCapitalisedAsAnOffice(const Line& line);
bool aNameWhereAPronounWouldDo(const Line& line);
bool aCallingCapitalisedAfterMere(const Line& line);
bool aStateBeforeABorrowedTitle(const Line& line);
bool aDanglingEither(const Line& line);
bool againTwice(const Line& line);
// The answer is a single bool, so a line that shows the fault in two places is no different from
// one that shows it once.
bool anEnglishWordTwice(const Line& line);
bool itForAPair(const Line& line);

// Chinese phrasing (chinese.cpp).
bool aMarkedWordTwice(const Line& line);
bool aWordTwiceInARow(const Line& line);
bool anOutingsEndingAtHome(const Line& line);
bool anEndingItsSceneContradicts(const Line& line);
bool aShowsEndingOnAQuietOuting(const Line& line);
bool ownSpouseAsANewLove(const Line& line);
bool aBetrothalOfTheMarried(const Line& line);
bool theEmperorCalledOnAtTheDoor(const Line& line);
bool aNameRunningIntoAnd(const Line& line);
bool aSuperiorReadAsASurname(const Line& line);
bool waitsOnBothSides(const Line& line);
bool aFathersCousinOfAnotherName(const Line& line);
bool westernDigitsInChinese(const Line& line);
bool drillForBookLearning(const Line& line);
bool onlookersSilentAfterASharedScene(const Line& line);
bool aConsortsWordBare(const Line& line);
bool aWishForTheOldToTheYoung(const Line& line);
bool aNameRepeatedWhereAPronounWould(const Line& line);
bool aDeedWithoutADoerAfterAMatter(const Line& line);
bool aPronounAfterTwoOfItsSex(const Line& line);
bool aPassiveAfterASceneSeen(const Line& line);

// The parts of day and the seasons (times.cpp).
bool contradictsTheTimeOfDay(const Line& line);
bool contradictsTheSeason(const Line& line);
// Unlike its neighbours, which judge a line by itself, this yields a watch, and the caller must
// keep it alive for as long as lines are read.
std::unique_ptr<Watch> wholeDaysBeforeAfternoons();

// Children (minors.cpp).
bool twoPersonsOfOneName(const Line& line);
bool romanceBesideAMinor(const Line& line);
bool aChildInAGrownUpsPart(const Line& line);
bool thePlayersKinAsAHost(const Line& line);
bool aChildOverTheWine(const Line& line);
bool aDebutPastYouth(const Line& line);
bool aSmallChildInAGrownUpsDeed(const Line& line);
bool aChildInAnEstatesSale(const Line& line);
bool aSmallChildSlandered(const Line& line);
bool aChildAsAGoodFriend(const Line& line);
bool lessonsOfAGrownUp(const Line& line);
bool anAdultFondOfTheYoungPrincess(const Line& line);
bool theYoungPrincessInGrownUpsWords(const Line& line);

// Occasions, dates and tellings (occasions.cpp).
bool aFuneralOfNobody(const Line& line);
bool aHostedPartyAsTheFestival(const Line& line);
bool aDeathOpenedByABareKinWord(const Line& line);
bool theTargetAsTheRescuer(const Line& line);
bool aFuneralWithAFeastsWords(const Line& line);
bool aFuneralAsAParty(const Line& line);
bool theHostsHouseholdAsAnother(const Line& line);
bool anIntroductionAtAFuneral(const Line& line);
bool aWeddingAsTheHostsOwn(const Line& line);
bool aDateInsideTheSentence(const Line& line);
bool aNameThrice(const Line& line);
bool datesTheBackstory(const Line& line);
bool breaksTheBackstorySentence(const Line& line);
bool sitsOverABodilyArt(const Line& line);
bool presentsKinAsAFriend(const Line& line);
bool aBirthFarFromHome(const Line& line);
// A watch among checks of single lines: it comes back as an owned object and cannot be listed as a
// bool function.
std::unique_ptr<Watch> wrongPhrases();

// Sentences that come back (repetition.cpp).
std::unique_ptr<Watch> sentencesOnPages();
// Everything in this group is a watch, since whether something comes back can be told only from
// what was read before. Two calls cannot share one object, so what one watch remembers should not
// be expected in another.
std::unique_ptr<Watch> sentencesWithoutAgain();
std::unique_ptr<Watch> framesWithinTenDays();
std::unique_ptr<Watch> sentencesOfAYearsFeed();
std::unique_ptr<Watch> rolesSwapped();
std::unique_ptr<Watch> pastimesRedressed();
std::unique_ptr<Watch> scenesToldAgainstEachOther();
std::unique_ptr<Watch> namelessLines();
std::unique_ptr<Watch> stockTails();

// The feed as the player reads it, and the epilogue (feed.cpp).
/// Whether a record's type tells a lesson, which the feed's measures count apart.
bool isLesson(int type);
// A class whose key begins with "feed: " is compared as a share of "measure: feed lines", one with
// "pages: " as a share of the lines on pages. A key without a known prefix is held to its plain
// count, so the choice of prefix decides how a rise is judged.
std::unique_ptr<Watch> feedSentences();
std::unique_ptr<Watch> commonestOfPages();
std::unique_ptr<Watch> feedOpenings();
std::unique_ptr<Watch> lessons();
std::unique_ptr<Watch> epilogue();

} // namespace proofreading
