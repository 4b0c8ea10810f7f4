#include "editor/model/validator.h"

#include <climits>
#include <map>
#include <set>

#include "characters/face_parts.h"
#include "characters/kin.h"
#include "characters/names.h"
#include "editor/model/generations.h"
#include "editor/model/names.h"
#include "editor/model/wording.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

using Faults = std::vector<std::string>;

constexpr int storyCast[] = {
    Cast::player,
    Cast::dynastyFounder,
    Cast::ruler,
    Cast::dowager,
    Cast::firstClanFounder,
    Cast::secondClanFounder,
    Cast::marquisClanFounder,
    Cast::chancellorClanFounder,
    Cast::oldChancellor,
    Cast::nextClanHead,
    Cast::chancellorKinsman,
    Cast::chancellorDaughter,
    Cast::commander,
    Cast::elderSon,
    Cast::youngGeneral,
    Cast::hiddenSon,
    Cast::tutor,
    Cast::firstElder,
    Cast::secondElder,
    Cast::zitherMaster,
    Cast::danceMaster,
    Cast::firstGrandee,
    Cast::secondGrandee,
    Cast::classmate,
    Cast::bestFriend,
    Cast::marshalSon,
    Cast::trueRescuer,
    Cast::falseRescuer,
    Cast::hostagePrince,
    Cast::falseHeiress,
    Cast::trueHeiress,
    Cast::heiressFather,
    Cast::heiressMother,
    Cast::firstPlaymate,
    Cast::secondPlaymate,
    Cast::stranger,
    Cast::informant,
    Cast::spymaster,
    Cast::avenger,
    Cast::attendant,
    Cast::protector,
    Cast::physician,
    Cast::futureGeneral,
    Cast::captive,
    Cast::firstMaidLover,
    Cast::firstMaid,
    Cast::secondMaidLover,
    Cast::secondMaid,
    Cast::smittenGuard,
    Cast::songstress,
    Cast::firstRetainer,
    Cast::secondRetainer,
    Cast::thirdRetainer,
};

/// Someone that a fault speaks of: the name that the designer knows, with the id beside it to find the record by.
/// One without a record, or without a name, is known by the id alone.
std::string personLabel(int id) {
    const std::string name = dns::persons.contains(id) ? dns::rename(id) : "";
    return name.empty() ? say("faultPersonNumber", id) : say("faultPerson", name, id);
}

/// An office that a fault speaks of, by its title where it has one.
std::string officeLabel(int code) {
    const std::string name = dns::rejobs(code);
    return name.empty() ? say("faultOffice", code) : name;
}

/// The fault of one person, headed by whom it concerns.
std::string faultOf(int id, const std::string& fault) { return say("fault", personLabel(id), fault); }

/// A link, and the set in which the linked person keeps its inverse.
struct Tie {
    std::string_view name;
    int person::*link;
    IntSet person::*inverse;
};

constexpr Tie ties[] = {
    {"ofFather", &person::fa, &person::cds},        {"ofMother", &person::mo, &person::cds},
    {"ofBirthFather", &person::fa0, &person::cds0}, {"ofBirthMother", &person::mo0, &person::cds0},
    {"ofMentor", &person::ma, &person::apps},       {"ofMaster", &person::master, &person::employee},
};

constexpr int person::*otherLinks[] = {
    &person::toid,         &person::nid,         &person::par0,
    &person::lostmemoryid, &person::beforlostid, &person::beforlostmemoryid,
    &person::beforleaveid, &person::rfa,         &person::lookinto,
    &person::fakeid,       &person::fakeid1,     &person::ben,
    &person::fakeben,      &person::changeid,    &person::target,
};

bool hasPartnerOrPregnancy(const person& p) {
    return p.par() != -1 || p.par0 != -1 || p.pregnum != 0 || p.has(Tag::pregnant) || !p.didwife.empty();
}

bool lovesOrIsLoved(const person& p) {
    const auto anyLove = [](const IntMap& love) {
        return std::any_of(love.begin(), love.end(), [](const auto& entry) { return entry.second > 0; });
    };
    return anyLove(p.love) || anyLove(p.relove) || p.has(Flag::playersLover) || p.has(Flag::attachment1);
}

std::array<int, 4> officesOf(const person& p) { return {p.job(), p.pjob, p.mjob, p.hjob}; }

/// A number of the record that the rules read only within its range.
struct Range {
    std::string_view field;
    int (*value)(const person&);
    int lowest, highest;
};

/// Charm is one of four grades and ambition runs from 1 to 10 (0 for someone who was never given one); infamy and
/// the wedding slot never go below 0, and nobody lives past 120.
constexpr Range ranges[] = {
    {"age", [](const person& p) { return p.age(); }, 0, 120},
    {"charm", [](const person& p) { return p.cha(); }, 0, 3},
    {"infamy", [](const person& p) { return p.blacknum; }, 0, 100},
    {"desire", [](const person& p) { return p.desire; }, 0, 10},
    {"weddingSlot", [](const person& p) { return p.waitm; }, 0, INT_MAX},
};

/// Checks one character.
class Inspection {
public:
    Inspection(const person& p, Faults& faults) : p_(p), faults_(faults) {}

    void run() {
        checkTies();
        checkInverseSets();
        checkPartner();
        checkMirror("faultLoyalty", p_.loyalty, &person::reloyalty);
        checkMirror("faultReceivedLoyalty", p_.reloyalty, &person::loyalty);
        checkMirror("faultLove", p_.love, &person::relove);
        checkMirror("faultReceivedLove", p_.relove, &person::love);
        checkLoops();
        checkFace();
        checkSchedule();
        checkOffices();
        checkRanges();
        checkNames();
        checkAdultsOnly();
    }

private:
    void report(std::string_view key, const auto&... details) {
        faults_.push_back(faultOf(p_.id, say(key, details...)));
    }

    /// The person behind a link; a link that names no record is reported.
    const person* follow(std::string_view link, int id) {
        const person* other = dns::persons.find(id);
        if (!other && id != -1) report("faultNoRecord", say(link), id);
        return other;
    }

    void checkTies() {
        for (const Tie& tie : ties) {
            const person* other = follow(tie.name, p_.*tie.link);
            if (!other) continue;
            if (!(other->*tie.inverse).contains(p_.id)) report("faultNotListed", say(tie.name), personLabel(other->id));
            const bool isParent = tie.inverse == &person::cds || tie.inverse == &person::cds0;
            if (isParent && isTooYoungAParent(*other, p_))
                report("faultTooYoung", say(tie.name), personLabel(other->id));
        }
        for (const auto link : otherLinks) follow("ofLinkedPerson", p_.*link);
        for (const int id : p_.didwife) follow("ofFormerPartner", id);
        for (const int id : p_.didsave) follow("ofRescuedPerson", id);
    }

    void checkInverseSets() {
        for (const auto set : {&person::cds, &person::cds0, &person::apps, &person::employee}) {
            for (const int id : p_.*set) {
                const person* other = follow("ofListedPerson", id);
                const auto pointsBack = [&](const Tie& tie) { return tie.inverse == set && other->*tie.link == p_.id; };
                if (other && std::ranges::none_of(ties, pointsBack)) report("faultNoLinkBack", personLabel(id));
            }
        }
    }

    /// A ruler's lesser consorts are bound on their side only, and the widowed may have married again.
    void checkPartner() {
        const person* partner = follow("ofPartner", p_.par());
        if (!partner || partner->par() == p_.id || partner->job() == Office::ruler || !p_.live || !partner->live)
            return;
        report("faultPartnerUnbound", personLabel(partner->id));
    }

    void checkMirror(std::string_view key, const IntMap& feelings, IntMap person::*mirror) {
        for (const auto& [id, value] : feelings) {
            const person* other = follow("ofLinkedPerson", id);
            const int* mirrored = other ? (other->*mirror).find(p_.id) : nullptr;
            if (other && (!mirrored || *mirrored != value)) report(key, personLabel(id));
        }
    }

    void checkLoops() {
        if (!findGeneration(p_.id)) report("faultNoGeneration");
        // A servant's master may have a master of his own, but the line must end.
        IntSet masters{p_.id};
        for (const person* above = dns::persons.find(p_.master); above; above = dns::persons.find(above->master)) {
            if (above->id == p_.id) return report("faultMasterLoop");
            if (masters.contains(above->id)) return; // a loop above, which its own members report
            masters.add(above->id);
        }
    }

    void checkFace() {
        if (p_.face.count() != FaceCell::count || p_.face[FaceCell::id] != p_.id ||
            !inRange(p_.sex(), Sex::male, Sex::female)) {
            return report("faultFace");
        }
        const auto checkCell = [&](int cell, int highest) {
            if (!inRange(p_.face[cell], 0, highest)) report("faultFaceCell", cell);
        };
        const int grown = p_.sex() - 1, young = p_.sex() - 3;
        checkCell(FaceCell::body, dns::c_bodyn[grown]);
        checkCell(FaceCell::ear, 1);
        checkCell(FaceCell::brow, dns::c_brown[grown]);
        checkCell(FaceCell::eye, dns::c_eyen[grown]);
        checkCell(FaceCell::mouth, dns::c_moun[grown]);
        checkCell(FaceCell::backHair, dns::c_bhairn[grown]);
        checkCell(FaceCell::frontHair, dns::c_fhairn[grown]);
        checkCell(FaceCell::youngBackHair, dns::c_bhairn[young]);
        checkCell(FaceCell::youngFrontHair, dns::c_fhairn[young]);
        for (const dns::StyleCount& style : dns::styleCounts) checkCell(style.cell, style.highest[young]);
    }

    void checkSchedule() {
        if (!p_.schedule) return report("faultNoSchedule");
        for (int period = 0; period < Schedule::periods; ++period) {
            const int first = p_.time0(period), second = p_.time1(period);
            if (first == second || !inRange(first, 0, 9) || !inRange(second, 0, 9))
                return report("faultSchedule", period);
        }
    }

    void checkOffices() {
        for (const int code : {dns::rejobstate(p_.job()), p_.pjob, p_.mjob, p_.hjob}) {
            if (!dns::findJobstate(code)) report("faultNoOffice", code);
        }
        for (const int code : {p_.job(), p_.pjob, p_.hjob}) {
            const int sex = dns::sexOfOffice(code);
            if (sex != 0 && sex != p_.sex())
                report(sex == Sex::male ? "faultMensOffice" : "faultWomensOffice", officeLabel(code));
        }
    }

    void checkRanges() {
        for (const Range& range : ranges) {
            const int value = range.value(p_);
            if (!inRange(value, range.lowest, range.highest))
                report(range.highest == INT_MAX ? "faultBelowZero" : "faultRange", say(range.field), value,
                       range.lowest, range.highest);
        }
        if (p_.waitm > 0 && p_.par() == -1) report("faultWeddingAlone");
    }

    void checkNames() {
        for (const int language : {0, 1}) {
            if (familyNameIn(p_, language).empty() || givenNameIn(p_, language).empty())
                report(language == 0 ? "faultUnnamedZh" : "faultUnnamedEn");
        }
    }

    void checkAdultsOnly() {
        if (isAdult(p_)) return;
        if (hasPartnerOrPregnancy(p_)) report("faultChildPartner");
        if (lovesOrIsLoved(p_)) report("faultChildLove");
        for (const int code : officesOf(p_)) {
            if (isAdultsOnlyOffice(code)) report("faultChildOffice", officeLabel(code));
        }
    }

    const person& p_;
    Faults& faults_;
};

/// Offices with a fixed number of seats hold no more of the living than that; the throne has one.
void checkSeats(Faults& faults) {
    OrderedMap<int, Ints> holders;
    for (const person& p : dns::persons) {
        if (!p.live) continue;
        for (const int code : {p.job(), p.pjob, p.hjob}) {
            if (code != Office::none) holders.ensure(code).push_back(p.id);
        }
    }
    for (const auto& [code, ids] : holders) {
        const OfficeRow* row = dns::findJobstate(dns::rejobstate(code));
        if (!row || row->capacity == 0 || std::ssize(ids) <= row->capacity) continue;
        const std::string fault =
            say(row->capacity == 1 ? "faultSeat" : "faultSeats", officeLabel(code), ids.size(), row->capacity);
        for (const int id : ids) faults.push_back(faultOf(id, fault));
    }
}

/// The living members of a family never share one full name: "gave a stern lecture to younger brother Zheng Jiaping"
/// from Zheng Jiaping cannot be read. Uncles, cousins and fathers are kept apart as well as brothers; namesakes who are
/// strangers stay.
void checkNamesakes(Faults& faults) {
    std::set<std::pair<int, int>> told;
    for (const int language : {0, 1}) {
        std::map<std::string, Ints> bearers;
        for (const person& p : dns::persons) {
            if (p.live) bearers[familyNameIn(p, language) + '|' + givenNameIn(p, language)].push_back(p.id);
        }
        for (const auto& [name, ids] : bearers) {
            for (std::size_t second = 1; second < ids.size(); ++second) {
                for (std::size_t first = 0; first < second; ++first) {
                    if (ofOneFamily(who(ids[first]), who(ids[second])) && told.emplace(ids[first], ids[second]).second)
                        faults.push_back(faultOf(ids[second], say("faultKinOneName", personLabel(ids[first]))));
                }
            }
        }
    }
}

/// The player begins the game alive and present; like everyone, named in both languages.
void checkPlayer(Faults& faults) {
    const person* player = dns::persons.find(Cast::player);
    if (!player) return;
    if (!player->live || player->leave()) faults.push_back(faultOf(Cast::player, say("faultPlayerGone")));
}

/// Many rules need a ruler, and they know him by his number: he must begin on the throne, alive and present. A life
/// without one runs with rules that fail at every turn they reach for him.
void checkRuler(Faults& faults) {
    const person* ruler = dns::persons.find(Cast::ruler);
    if (!ruler) return;
    if (ruler->job() != Office::ruler || !ruler->live || ruler->leave())
        faults.push_back(faultOf(Cast::ruler, say("faultNoRuler")));
}

} // namespace

bool isAdultsOnlyOffice(int code) { return dns::officeIs(code, OfficeClass::adultsOnly); }

bool isStoryCast(int id) { return std::ranges::find(storyCast, id) != std::end(storyCast); }

std::pair<int, int> rangeOf(std::string_view field) {
    const auto range = std::ranges::find(ranges, field, &Range::field);
    if (range == std::end(ranges)) fail("no range for " + std::string(field));
    return {range->lowest, range->highest};
}

std::vector<std::string> castNamesakes(const person& p) {
    std::vector<std::string> lines;
    const auto fullName = [](const person& q, int language) {
        return familyNameIn(q, language) + '|' + givenNameIn(q, language);
    };
    const bool ofTheCast = isStoryCast(p.id);
    for (const person& other : dns::persons) {
        if (other.id == p.id || !other.live || (!ofTheCast && !isStoryCast(other.id))) continue;
        if (fullName(other, 0) == fullName(p, 0) || fullName(other, 1) == fullName(p, 1))
            lines.push_back(faultOf(p.id, say("castNamesake", personLabel(other.id))));
    }
    return lines;
}

bool isTooYoungAParent(const person& parent, const person& child) {
    return parent.age() - (parent.live ? child.age() : 0) < person::adultAge;
}

bool hasAdultTies(const person& p) {
    return hasPartnerOrPregnancy(p) || lovesOrIsLoved(p) || !p.cds.empty() || !p.cds0.empty() ||
           std::ranges::any_of(officesOf(p), isAdultsOnlyOffice);
}

std::vector<std::string> validateWorld() {
    Faults faults;
    for (const person& p : dns::persons) {
        Inspection(p, faults).run();
        if (dns::persons.contains(p.par()) && !isAdult(p.par()))
            faults.push_back(faultOf(p.id, say("faultPartnerChild")));
    }
    checkSeats(faults);
    checkNamesakes(faults);
    checkPlayer(faults);
    checkRuler(faults);
    for (const int id : storyCast) {
        if (!dns::persons.contains(id)) faults.push_back(faultOf(id, say("faultMissingCast")));
    }
    return faults;
}

} // namespace addp
