/*
 * Turns the numbers on a character's record, and the codes of places and realms, into words from
 * the text tables. The kin words and pronouns share one path: the id finds a record, and its sex
 * picks one of two text keys. A sheet's title line starts in reinfo2, which shows a lofty title
 * alone and leaves other cases to allTitles, where ispin decides which title gets a rank word.
 * Both renamef and reinfo2 can write a repair back into the person's record, so they are more than
 * lookups.
 */
#include "state/words.h"

#include "base/random.h"
#include "characters/titles.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace dns {
namespace {

// Searches the chosen life's table alone: an id missing there gets the male word, even where sex()
// would go on to find the person in `persons`.
std::string bySex(int id, bool ispast, std::string_view maleKey, std::string_view femaleKey) {
    const person* p = personsOf(ispast).find(id);
    return af[!p || p->sex() == Sex::male ? maleKey : femaleKey];
}

/// A title so high that the sheet shows nothing beside it.
bool standsAlone(int code) {
    return oneOf(code, {Office::firstRebelLeader, Office::secondRebelLeader, Office::firstRealmKing,
                        Office::secondRealmKing, Office::firstRealmQueen, Office::secondRealmQueen,
                        Office::empressDowager, Office::dowagerConsort, Office::ruler, Office::empress});
}

std::string titleName(int code, const person& wordsOf) { return reinfojobs(code, wordsOf.hjob0, wordsOf.hjob1); }

/// All of a person's offices and titles, highest first, with the rank word after the first graded one.
std::string allTitles(person& p, bool ispast) {
    struct Held {
        int code, level;
        bool throughSpouse;
    };
    std::vector<Held> held;
    // A job without a row in the office table is left out here. The other three titles are entered
    // unconditionally, and the loop below drops those that are none.
    if (const OfficeRow* row = findJobstate(rejobstate(p.job()))) held.push_back({p.job(), row->level, false});
    held.push_back({p.pjob, jobstate(p.pjob).level, false});
    held.push_back({p.mjob, jobstate(p.mjob).level, true});
    held.push_back({p.hjob, jobstate(p.hjob).level, false});
    // A lower level number is a higher rank. The sort must be stable so that titles of equal level
    // keep the order in which they were entered: job, pjob, mjob, hjob.
    std::stable_sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.level < b.level; });

    std::string line;
    bool ranked = false;
    const auto add = [&line](const std::string& entry) {
        line = line.empty() ? entry : typography::join(line, typography::literal("•"), entry);
    };
    for (const auto& [code, level, throughSpouse] : held) {
        if (code == Office::none) continue;
        add(titleName(code, throughSpouse ? who(p.par(), ispast) : p));
        // With levels 2, 4 and 6, of which only the last two pass ispin, the word "jobl" + 4
        // follows the second title and the third gets none.
        if (!ranked && ispin(code)) {
            add(textOf("jobl", level));
            ranked = true;
        }
    }
    return line.empty() ? ::rejobints(p, ispast) : line;
}

} // namespace

int sex(int id, bool ispast) {
    const person* p = personsOf(ispast).find(id);
    if (!p) p = persons.find(id);
    return p ? p->sex() : Sex::female;
}

// The numbers in the "srela" keys are Relation codes, male word first: 6 is the father, 7 the
// mother. Renumbering a relation means changing its key here too.
std::string muqin(int id, bool ispast) { return bySex(id, ispast, "srela6", "srela7"); }
std::string nver(int id, bool ispast) { return bySex(id, ispast, "srela14", "srela15"); }
std::string nvzi(int id, bool ispast) { return bySex(id, ispast, "snvzi3", "snvzi4"); }
// The male key still comes first, though its code is the higher: sonsSon is 21, sonsDaughter 20.
std::string sunnv(int id, bool ispast) { return bySex(id, ispast, "srela21", "srela20"); }
std::string waisunnv(int id, bool ispast) { return bySex(id, ispast, "srela23", "srela22"); }
std::string jiemei(int id, bool ispast) { return bySex(id, ispast, "srela50", "srela49"); }
std::string qizi(int id, bool ispast) { return bySex(id, ispast, "srela17", "srela12"); }
std::string jimu(int id, bool ispast) { return bySex(id, ispast, "srela52", "srela51"); }
std::string jizi(int id, bool ispast) { return bySex(id, ispast, "srela54", "srela53"); }
std::string weihunqi(int id, bool ispast) { return bySex(id, ispast, "srela18", "srela13"); }
std::string xinniang(int id, bool ispast) { return bySex(id, ispast, "sbride3", "sbride4"); }
std::string ta(int id, bool ispast) { return bySex(id, ispast, "stype3", "stype4"); }
std::string zi(int id, bool ispast) { return bySex(id, ispast, "szi3", "szi4"); }
// Goes through sex(), so an id found in neither table gets the female form, unlike the words
// above.
std::string keqi(int id, bool ispast) { return textOf("skeqi", sex(id, ispast)); }

std::string repos(int pos) {
    if (pos == Place::firstRealm) return af["kingdom0"];
    if (pos == Place::secondRealm) return af["kingdom1"];
    return textOf("province", pos);
}

std::string reposs(int pos) {
    if (pos <= Place::lastProvince || pos == Place::firstRealm || pos == Place::secondRealm) return repos(pos);
    return pos == Place::farRealm ? af["kingdom2"] : typography::literal("未知之地");
}

std::string relocations(int pos) {
    if (pos == Outing::home && isAdult(thePlayer())) return af["location1_1"];
    return inRange(pos, Outing::home, Outing::treasureShop) ? textOf("location", pos) : "";
}

std::string rekingdomname(int id) {
    return id == -1 ? typography::join(af.get("articlethe"), helps["dname"], af["dname0"]) : textOf("kingdom", id);
}

int getprov(int id, bool ispast) {
    const person* p = personsOf(ispast).find(id);
    return p ? p->prov : 0;
}

std::string repjob(int pjob, int /*sex*/) { return textOf("job", pjob); }

std::string renamef(int id, bool ispast) {
    person* p = persons.find(id);
    if (!p) return {};
    if (p->namefs) return helps[keyOf("hnamef", p->namef)];
    const auto& names = sex(id, ispast) == Sex::male ? namef3 : namef4;
    // The drawn index is stored, so later calls give the same name. The upper bound of drawInt is
    // exclusive, which keeps the draw inside the list.
    if (p->namef >= std::ssize(names)) p->namef = drawInt(0, static_cast<int>(names.size()));
    return at(names, p->namef);
}

bool ispin(int job) {
    return inRange(job, Office::premier, Office::lastDepartmentOffice) || job == Office::academyHead ||
           inRange(job, Office::householdHead, Office::householdAide) ||
           inRange(job, Office::regent, Office::secondArmyCaptain) ||
           inRange(job, Office::civilHonour + 3, Office::lastHonour) ||
           inRange(job, Office::firstDignity, Office::lastDignity) ||
           inRange(job, Office::commanderyPrincess, Office::lifeMarquis) ||
           inRange(job, Office::housePrince, Office::earlWidow);
}

std::string reinfo2(person& p0, bool ispast) {
    std::string line;
    if (standsAlone(p0.job())) {
        if (swallow("sheet title", [&] { line = titleName(p0.job(), p0); })) return line;
        // Clearing the title that failed keeps the next call from trying it again; this call falls
        // through to the text for no office.
        p0.setJob(Office::none);
    } else if (standsAlone(p0.mjob)) {
        if (swallow("sheet title", [&] { line = titleName(p0.mjob, who(p0.par(), ispast)); })) return line;
        p0.mjob = Office::none;
    } else {
        return allTitles(p0, ispast);
    }
    return af["job0"];
}

} // namespace dns
