/*
 * Runs the single-line checks and the watches over the lines given to it and adds up what they
 * find. For each line, read first asks every check in the table and then hands the line to each
 * watch, all of them counting into one shared Tally. finish gives the watches a last chance to
 * count once the lines are through and returns the totals. Findings are kept by class name under a
 * population, "all" or "feed", and again by the type of the event.
 */
#include "proofreading/proofreader.h"

#include <algorithm>

#include "proofreading/checks.h"
#include "state/stores.h"

namespace proofreading {
namespace {

/// The checks of a single line, by subject, each with the class it counts.
constexpr Check table[] = {
    // The parts of day and the seasons.
    {"time of day contradicted by the words", contradictsTheTimeOfDay},
    {"season contradicted by the words", contradictsTheSeason},
    // Titles.
    {"child under 16 with a grown-up's title", titlesAChildAsGrownUp},
    {"a name styled by the title the record gives another", styledByAnothersTitle},
    {"a telling whose marks do not fit the persons of its record", aTellingItsPersonsDoNotFit},
    {"a borrowed title beside its owner", styledByATitleBorrowedFromOneNamed},
    {"a house title beside the head it is named after", styledByAHouseTitleOfOneNamed},
    {"two relatives styled by one borrowed title", twoRelativesStyledByOneBorrowedTitle},
    {"a trade's child beside the parent", aTradesChildBesideTheParent},
    {"the player's kin met as a stranger", thePlayersKinMetAsAStranger},
    {"her consort styled as the Princess Royal's beside her", herConsortStyledAsHersBesideHer},
    {"a kin word relative to a host named only at the party", aKinWordOfAHostAside},
    {"a party's host named twice", namesAHostTwice},
    {"the reigning ruler named bare", namesTheRulerBare},
    {"a borrowed title beside another holder of it", aBorrowedTitleBesideAnotherHolder},
    {"one borrowed title on two who are not kin", oneBorrowedTitleOnTwoStrangers},
    {"a provincial post named alike for two who hold it", aProvincialPostAlikeForTwoHolders},
    {"a composed title of one word twice", doublesATitleWord},
    {"a composed title that drops one of its two words", dropsATitleWord},
    // Names as a court writes them.
    {"a kin word run into the name after it, nobody's said", aKinWordRunIntoAName},
    {"a relation borrowed from a title run into the name after it", aBorrowedTitleRunIntoAName},
    {"a title of a place run into the name after it", aTitleOfAPlaceRunIntoAName},
    {"the Princess Royal or the Emperor as someone's fellow pupil", aSchoolroomWordForTheThrone},
    {"皇帝 and his name for the reigning Emperor", theEmperorByTitleAndName},
    {"母亲 and her name for the Empress Dowager", theDowagerAsMotherAndName},
    // Kin words and spouses.
    {"a kin word that belongs to someone other than the one a reader ties it to", aKinWordTiedToTheWrongPerson},
    {"其 for a relative after two persons are named", pointsBackAmbiguously},
    {"自己 after two persons who act together", selfAfterTwoPersons},
    {"自己的 before a relative who is not the subject's", ownKinWordForAnothersKin},
    {"a spouse's word for one not wed on the record's date", callsOneNotWedASpouse},
    {"the player's own family met for the first time", meetsOwnFamilyForTheFirstTime},
    {"an infant told of a friend's death", anInfantToldOfAFriendsDeath},
    {"a child in the way of an official's enemies", aChildInTheWayOfEnemies},
    {"an estate sold to one's own husband or wife", anEstateSoldToOnesSpouse},
    {"a husband's or wife's birthday at home without the kin word", aSpousesBirthdayWithoutTheKinWord},
    // English phrasing.
    {"a title standing bare where English wants an article", aTitleStandingBare},
    {"two possessives stacked on one name", twoPossessivesOnOneName},
    {"a bare kin word after \"that\"", aBareKinWordAfterThat},
    {"two articles before one title", twoArticlesBeforeOneTitle},
    {"again before an auxiliary", againBeforeAnAuxiliary},
    {"an article where English says whose body it is", anArticleForWhoseBody},
    {"each other after one person", eachOtherAfterOnePerson},
    {"a trade capitalised as an office", aTradeCapitalisedAsAnOffice},
    {"a name repeated where a pronoun would do", aNameWhereAPronounWouldDo},
    {"a calling capitalised after a mere", aCallingCapitalisedAfterMere},
    {"a word of state before a borrowed title", aStateBeforeABorrowedTitle},
    {"either closing a clause that answers nothing", aDanglingEither},
    {"again twice in one line", againTwice},
    {"it for a pair of things", itForAPair},
    // Chinese phrasing.
    {"a marked word said twice in one line", aMarkedWordTwice},
    {"a word said twice in a row", aWordTwiceInARow},
    {"an outing's ending on a scene at home", anOutingsEndingAtHome},
    {"an ending that its scene contradicts", anEndingItsSceneContradicts},
    {"a show's ending on an outing that had none", aShowsEndingOnAQuietOuting},
    {"one's own spouse met as a new love", ownSpouseAsANewLove},
    {"a private betrothal of someone married", aBetrothalOfTheMarried},
    {"the Emperor called on at the door or brought by family", theEmperorCalledOnAtTheDoor},
    {"和和", aNameRunningIntoAnd},
    {"上官 before a name, read as its surname", aSuperiorReadAsASurname},
    {"等 said on both sides of a name", waitsOnBothSides},
    {"a father's-side cousin of another family name", aFathersCousinOfAnotherName},
    {"Western digits in a Chinese line", westernDigitsInChinese},
    {"练 for book learning", drillForBookLearning},
    {"onlookers silent after a scene they shared", onlookersSilentAfterASharedScene},
    {"妃 bare before a name", aConsortsWordBare},
    {"a wish for the old to someone young", aWishForTheOldToTheYoung},
    {"a name said again where 他 or 她 would do", aNameRepeatedWhereAPronounWould},
    {"a deed with no one to do it after a matter made the subject", aDeedWithoutADoerAfterAMatter},
    {"他 or 她 opening a clause after two persons of that sex", aPronounAfterTwoOfItsSex},
    {"a passive after a scene seen, read as the one who saw", aPassiveAfterASceneSeen},
    // Children.
    {"two persons of one full name in a line", twoPersonsOfOneName},
    {"a scene with a romantic colour beside someone under 18", romanceBesideAMinor},
    {"a child in a grown-up's part, in a grown-up's words", aChildInAGrownUpsPart},
    {"the player's own kin met as a host to call on", thePlayersKinAsAHost},
    {"a child over the wine", aChildOverTheWine},
    {"a debut long past youth", aDebutPastYouth},
    {"a small child in a grown-up's deed", aSmallChildInAGrownUpsDeed},
    {"child in an estate's sale", aChildInAnEstatesSale},
    {"a child of 6 or under slandered by a grown-up", aSmallChildSlandered},
    {"a child under 10 as a grown-up's good friend", aChildAsAGoodFriend},
    {"lessons said of a grown-up who is no student", lessonsOfAGrownUp},
    {"a grown-up fond of the young princess", anAdultFondOfTheYoungPrincess},
    {"the young princess in a grown-up's deed", theYoungPrincessInGrownUpsWords},
    // Occasions, dates and tellings.
    {"funeral that names no dead", aFuneralOfNobody},
    {"party with a host held as 'the' party", aHostedPartyAsTheFestival},
    {"death opened by a bare kin word", aDeathOpenedByABareKinWord},
    {"assassin's target as the rescuer", theTargetAsTheRescuer},
    {"funeral told with a feast's words", aFuneralWithAFeastsWords},
    {"a funeral told as a party", aFuneralAsAParty},
    {"主家 for a household that the one who acts belongs to", theHostsHouseholdAsAnother},
    {"an introduction made at a funeral", anIntroductionAtAFuneral},
    {"a wedding feast named as its host's own", aWeddingAsTheHostsOwn},
    {"a date written inside the sentence", aDateInsideTheSentence},
    {"name said three times in one line", aNameThrice},
    {"a line from before the game with a date", datesTheBackstory},
    {"a backstory line that does not run on from its opening", breaksTheBackstorySentence},
    {"an art of the body sat over at a lesson", sitsOverABodilyArt},
    {"one's own kin presented as a friend", presentsKinAsAFriend},
    {"a birth away from the house told as far from home", aBirthFarFromHome},
};

} // namespace

// The span points at the constant table, so it stays valid for the whole run, and its order is the
// order in which read asks the checks.
std::span<const Check> checks() { return table; }

// A line of the feed is counted in both populations, so the "feed" figure of a class counted this
// way is a part of its "all" figure and the two must not be added together. This form also notes
// the class among those found in the current line.
void Tally::count(const Line& line, std::string_view name) {
    countIn("all", name, line.type);
    if (line.fed) countIn("feed", name, line.type);
}

// For a finding that is not tied to the line being read: the caller gives the type and whether it
// was fed, and ofLine is left alone.
void Tally::count(std::string_view name, int type, bool fed) {
    add("all", name, type, 1);
    if (fed) add("feed", name, type, 1);
}

// The amount is added at every call, but the name enters ofLine only once, which matters because a
// fed line comes through here twice for one finding. A watch that may meet the same class several
// times in a line has to merge the repeats itself if the line is to count once, as WrongPhrases
// does with its set.
void Tally::countIn(std::string_view population, std::string_view name, int type, int amount) {
    add(population, name, type, amount);
    if (std::ranges::find(ofLine, name) == ofLine.end()) ofLine.emplace_back(name);
}

// Each finding goes under two keys. For the class "和和" in a line of type 12, the population "all"
// gives "all: 和和" in counts and "all: 和和: type 12" in byType, so the per-type figures of a class
// add up to its total as long as both are written here together.
void Tally::add(std::string_view population, std::string_view name, int type, int amount) {
    findings.counts[keyOf(population, ": ", name)] += amount;
    findings.byType[keyOf(population, ": ", name, ": type ", type)] += amount;
}

// Takes the key as it stands, with no population and no type, for measures such as the number of
// lines read.
void Tally::add(const std::string& key, int amount) { findings.counts[key] += amount; }

// Keeps the largest value reported instead of a sum: 3, 7 and 5 under one key leave 7. A key
// should be fed either through here or through add, since mixing the two would give neither a
// maximum nor a total.
void Tally::atLeast(const std::string& key, int value) {
    int& count = findings.counts[key];
    count = std::max(count, value);
}

// A watch takes part only if its factory is named in this list, and the order here is the order in
// which the watches observe, read and finish. The factories must all have the same signature,
// because the loop deduces one pointer type for the whole list.
Proofreader::Proofreader() {
    for (auto* const make :
         {wrongPhrases, marriagesReadAtTheEnd, wholeDaysBeforeAfternoons, sentencesOnPages, sentencesWithoutAgain,
          framesWithinTenDays, sentencesOfAYearsFeed, rolesSwapped, pastimesRedressed, scenesToldAgainstEachOther,
          namelessLines, stockTails, feedSentences, commonestOfPages, feedOpenings, lessons, epilogue})
        watches_.push_back(make());
}

// Destroying the watches needs Watch as a complete type, which it is here.
Proofreader::~Proofreader() = default;

// No tally is passed on, so whatever a watch notes at this point can reach the findings only
// through a later read or finish.
void Proofreader::observe() {
    for (const auto& watch : watches_) watch->observe();
}

void Proofreader::read(const Line& line) {
    // Cleared before the test for an empty line, so that the classes found in the previous line do
    // not linger when this one is skipped.
    tally_.ofLine.clear();
    // Checks such as datesTheBackstory take the first segment without asking whether there is one,
    // so a line with no segments must not reach them. It is left out of the measure of lines as
    // well.
    if (line.segments.empty()) return;
    tally_.add("measure: lines");
    // A check only answers yes or no, so it counts a line once at most, however often the fault
    // occurs in it.
    for (const Check& check : table) {
        if (check.found(line)) tally_.count(line, check.name);
    }
    // The watches come after the table, so ofLine already holds the classes that the checks found
    // in this line when they run.
    for (const auto& watch : watches_) watch->read(line, tally_);
}

// To be called once, after the last line: the totals stay in the tally, and a second call would
// run each watch's finish over them again. ofLine is emptied first so that what is counted here
// does not mix with the classes of the last line read.
Findings Proofreader::finish() {
    tally_.ofLine.clear();
    for (const auto& watch : watches_) watch->finish(tally_);
    return tally_.findings;
}

} // namespace proofreading
