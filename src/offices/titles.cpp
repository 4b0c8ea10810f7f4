#include "offices/titles.h"

#include <algorithm>
#include <cctype>

#include "characters/status.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/relations.h"

namespace {

constexpr int firstRelationTitle = 10000;
constexpr int firstNamedTitle = Office::princess * 10000;
constexpr int lastNamedTitle = 10 * firstNamedTitle - 1;

/// The person whose two title words name the title `job` when `bearer` holds it, or null.
const person* namesake(int job, const person& bearer, const PersonTable& life) {
    if (job == Office::princess || job == Office::grandPrincess ||
        inRange(job, Office::commanderyPrincess, Office::lifeMarquis)) {
        return &bearer;
    }
    if (!inRange(job, Office::housePrince, Office::earlWidow)) return nullptr;
    switch (Office::housePrince + job % 100) { // The four ranks of house have the same five titles.
    case Office::housePrince: return &bearer;
    case Office::housePrinceSpouse:
    case Office::housePrinceWidow: return life.find(bearer.par());
    case Office::housePrinceHeir: return life.find(bearer.fa);
    case Office::housePrinceHeirSpouse: {
        const person* heir = life.find(bearer.par());
        return heir ? life.find(heir->fa) : nullptr;
    }
    default: return nullptr;
    }
}

bool isArmyPost(int job) { return inRange(job, Office::firstArmyCommander, Office::secondArmyCommander + 99); }

/// A post of an army or a province, after the name of that army or province.
std::string postText(int job) {
    const bool army = isArmyPost(job);
    const int unit = (job - (army ? Office::firstArmyCommander : Office::governor)) / 100;
    return typography::join(textOf(army ? "army" : "province", unit), textOf("job", job - 100 * unit));
}

/// The name of a place that a title or a seat is named after: its two words, or one where the two are the same.
std::string placeName(int firstWord, int secondWord) {
    std::string name = at(dns::aname0, firstWord);
    // One word twice makes a nickname, not a title: "庆庆县君" is "庆县君".
    if (!dns::oneTitleWord(firstWord, secondWord)) name += at(dns::aname1, secondWord);
    return name;
}

/// A title with its name, which is one word made of one or two syllables. Chinese puts the name first ("定和侯"),
/// English after the title ("Marquis of Dinghe").
std::string namedText(int job, int firstWord, int secondWord, bool firstWordOnly) {
    const std::string name = firstWordOnly ? at(dns::aname0, firstWord) : placeName(firstWord, secondWord);
    const std::string of = dns::af.get("typography.titleof");
    return of.empty() ? typography::join(name, textOf("job", job))
                      : typography::join(typography::join(textOf("job", job), of), name);
}

} // namespace

bool dns::oneTitleWord(int firstWord, int secondWord) {
    const std::string pair = ',' + std::to_string(firstWord) + ':' + std::to_string(secondWord) + ',';
    return (',' + af["anamesame"] + ',').find(pair) != std::string::npos;
}

int dns::jobtoi(person& p0, bool ispast) { return jobtoi0(tjob(p0), p0, ispast); }

int dns::jobtoi0(int job, const person& p0, bool ispast) {
    const person* named = namesake(job, p0, personsOf(ispast));
    return named ? job * 10000 + named->hjob0 * 100 + named->hjob1 : job;
}

std::string dns::rejobs(int job) {
    if (isArmyPost(job) || inRange(job, Office::firstGovernor, Office::lastProvincial)) return postText(job);
    if (job < firstNamedTitle) return af.get(keyOf("job", job));
    const int office = job / 10000;
    return namedText(office, job % 10000 / 100, job % 100, /*firstWordOnly=*/office == Office::stateLady);
}

std::string dns::reinfojobs(int job, int hjob0, int hjob1) {
    if (isArmyPost(job) || inRange(job, Office::governor, Office::lastProvincial)) return postText(job);
    if (job == Office::royalPrincess || job == Office::princess ||
        inRange(job, Office::elderPrincess, Office::grandPrincessSpouse) ||
        inRange(job, Office::housePrince, Office::earlWidow)) {
        return namedText(job, hjob0, hjob1, /*firstWordOnly=*/oneOf(job, {Office::stateLady, Office::commanderyLady}));
    }
    return textOf("job", job);
}

bool dns::hasSeats(int job) {
    return inRange(job, Office::firstGovernor, Office::lastProvincial) &&
           inRange(Office::governor + job % 100, Office::prefect, Office::countyClerk);
}

std::string dns::seatedPost(int job, int firstWord, int secondWord) {
    const int province = (job - Office::governor) / 100;
    const std::string seat = placeName(firstWord, secondWord);
    const std::string post = textOf("seatjob", Office::governor + job % 100);
    const std::string of = af.get("typography.titleof");
    // Chinese names the province, the seat and the post in that order; English the post of the seat, in the province.
    if (of.empty()) return textOf("province", province) + seat + post;
    return typography::join(typography::join(typography::join(post, of), seat),
                            typography::join(af.get("typography.seatin"), textOf("province", province)));
}

std::string dns::titleInLine(int job) {
    if (borrowedRelation(job) < 0) return rejobints(job);
    return typography::join(af.get("typography.borrowedtitle"), rejobints(job));
}

int dns::officeOfTitle(int job) {
    if (inRange(job, firstNamedTitle, lastNamedTitle)) return job / 10000;
    return job < firstRelationTitle ? job : -1;
}

int dns::houseRelation(int job, int sex) {
    if (!inRange(job, firstNamedTitle, lastNamedTitle)) return -1;
    const int office = job / 10000;
    if (!inRange(office, Office::housePrince, Office::earlWidow)) return -1;
    switch (Office::housePrince + office % 100) {
    case Office::housePrinceSpouse:
    case Office::housePrinceWidow: return sex == Sex::male ? 5 : 0;
    case Office::housePrinceHeir: return sex;
    default: return -1;
    }
}

int dns::borrowedRelation(int job) {
    if (job < firstRelationTitle || inRange(job, firstNamedTitle, lastNamedTitle)) return -1;
    return (job - firstRelationTitle) % 10;
}

int dns::lentTitle(int job) { return borrowedRelation(job) >= 0 ? (job - firstRelationTitle) / 10 : -1; }

bool dns::borrowFromOneTitle(int job, int other) {
    if (borrowedRelation(job) >= 0 && borrowedRelation(other) >= 0)
        return (job - firstRelationTitle) / 10 == (other - firstRelationTitle) / 10;
    // A house's titles share its two name words; the relation says which of its titles each one is.
    const auto ofHouse = [](int code) { return houseRelation(code, Sex::female) >= 0; };
    return ofHouse(job) && ofHouse(other) && job % 10000 == other % 10000;
}

std::optional<bool> dns::lentBySpouse(int job, int lender) {
    if (const int relation = borrowedRelation(job); relation == 0 || relation == 5)
        return (job - firstRelationTitle) / 10 == lender;
    // The head of a house holds the first of its offices, and shares its two name words with his wife. He may be styled
    // by an office of his own, or by a second house's title, and then the codes cannot tell.
    const int office = job / 10000;
    if (houseRelation(job, Sex::female) == 0 && inRange(lender, firstNamedTitle, lastNamedTitle) &&
        lender / 10000 == office - office % 100 && lender % 10000 == job % 10000)
        return true;
    return std::nullopt;
}

std::string dns::rejobints(int job, int /*sex*/) {
    if (job < firstRelationTitle || inRange(job, firstNamedTitle, lastNamedTitle)) return rejobs(job);
    const int relation = job - firstRelationTitle;
    // A trade is a common noun, not an office: its kin are "the tavern keeper's son", as a servant's child is.
    const std::string* trade = af.find(keyOf("jobtrade", relation / 10));
    const std::string title = trade ? *trade : rejobs(relation / 10);
    std::string kin = textOf("fjobs", relation % 10);
    // An English title that ends in a plural takes the bare apostrophe: "Minister of Works' wife".
    const bool endsInPlural = title.ends_with('s') && !title.ends_with("ss") && !title.ends_with("is");
    if (endsInPlural && kin.starts_with("'s ")) kin.erase(1, 1);
    return typography::join(title, kin);
}
