#include "editor/model/validator.h"

#include "characters/face_parts.h"
#include "editor/model/generations.h"
#include "offices/office_table.h"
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

/// A link, and the set in which the linked person keeps its inverse.
struct Tie {
    std::string_view name;
    int person::*link;
    IntSet person::*inverse;
};

constexpr Tie ties[] = {
    {"father", &person::fa, &person::cds},         {"mother", &person::mo, &person::cds},
    {"birth father", &person::fa0, &person::cds0}, {"birth mother", &person::mo0, &person::cds0},
    {"mentor", &person::ma, &person::apps},        {"master", &person::master, &person::employee},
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

/// Checks one character.
class Inspection {
public:
    Inspection(const person& p, Faults& faults) : p_(p), faults_(faults) {}

    void run() {
        checkTies();
        checkInverseSets();
        checkPartner();
        checkMirror("loyalty", p_.loyalty, &person::reloyalty);
        checkMirror("received loyalty", p_.reloyalty, &person::loyalty);
        checkMirror("love", p_.love, &person::relove);
        checkMirror("received love", p_.relove, &person::love);
        checkLoops();
        checkFace();
        checkSchedule();
        checkOffices();
        checkAdultsOnly();
    }

private:
    void report(const auto&... words) { faults_.push_back(keyOf("person ", p_.id, ": ", words...)); }

    /// The person behind a link; a link that names no record is reported.
    const person* follow(std::string_view name, int id) {
        const person* other = dns::persons.find(id);
        if (!other && id != -1) report(name, " ", id, " has no record");
        return other;
    }

    void checkTies() {
        for (const Tie& tie : ties) {
            const person* other = follow(tie.name, p_.*tie.link);
            if (!other) continue;
            if (!(other->*tie.inverse).contains(p_.id)) report(tie.name, " ", other->id, " does not list them");
            const bool isParent = tie.inverse == &person::cds || tie.inverse == &person::cds0;
            if (isParent && isTooYoungAParent(*other, p_)) report(tie.name, " ", other->id, " is too young");
        }
        for (const auto link : otherLinks) follow("linked person", p_.*link);
        for (const int id : p_.didwife) follow("former partner", id);
        for (const int id : p_.didsave) follow("rescued person", id);
    }

    void checkInverseSets() {
        for (const auto set : {&person::cds, &person::cds0, &person::apps, &person::employee}) {
            for (const int id : p_.*set) {
                const person* other = follow("listed person", id);
                const auto pointsBack = [&](const Tie& tie) { return tie.inverse == set && other->*tie.link == p_.id; };
                if (other && std::ranges::none_of(ties, pointsBack)) report("lists ", id, ", who has no link back");
            }
        }
    }

    /// A ruler's lesser consorts are bound on their side only, and the widowed may have married again.
    void checkPartner() {
        const person* partner = follow("partner", p_.par());
        if (!partner || partner->par() == p_.id || partner->job() == Office::ruler || !p_.live || !partner->live)
            return;
        report("partner ", partner->id, " has no link back");
    }

    void checkMirror(std::string_view name, const IntMap& feelings, IntMap person::*mirror) {
        for (const auto& [id, value] : feelings) {
            const person* other = follow(name, id);
            const int* mirrored = other ? (other->*mirror).find(p_.id) : nullptr;
            if (other && (!mirrored || *mirrored != value)) report(name, " with ", id, " is not mirrored");
        }
    }

    void checkLoops() {
        try {
            regen(p_.id);
        } catch (const Failure& failure) {
            report("has no generation: ", failure.what());
        }
    }

    void checkFace() {
        if (p_.face.count() != FaceCell::count || p_.face[FaceCell::id] != p_.id ||
            !inRange(p_.sex(), Sex::male, Sex::female)) {
            return report("the face has a wrong length, id or sex");
        }
        const auto checkCell = [&](int cell, int highest) {
            if (!inRange(p_.face[cell], 0, highest)) report("face cell ", cell, " is out of range");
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
        if (!p_.schedule) return report("has no schedule");
        for (int period = 0; period < Schedule::periods; ++period) {
            const int first = p_.time0(period), second = p_.time1(period);
            if (first == second || !inRange(first, 0, 9) || !inRange(second, 0, 9))
                return report("bad schedule in period ", period);
        }
    }

    void checkOffices() {
        for (const int code : {dns::rejobstate(p_.job()), p_.pjob, p_.mjob, p_.hjob}) {
            if (!dns::findJobstate(code)) report("office ", code, " has no row");
        }
    }

    void checkAdultsOnly() {
        if (isAdult(p_)) return;
        if (hasPartnerOrPregnancy(p_)) report("is under 18 and has a partner or a pregnancy");
        if (lovesOrIsLoved(p_)) report("is under 18 and loves or is loved");
        for (const int code : officesOf(p_)) {
            if (isAdultsOnlyOffice(code)) report("is under 18 and holds office ", code);
        }
    }

    const person& p_;
    Faults& faults_;
};

} // namespace

bool isAdultsOnlyOffice(int code) {
    using namespace Office;
    return inRange(code, musician, dancer) || inRange(code, empress, consort) || code == dowagerConsort ||
           code == favourite;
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
            faults.push_back(keyOf("person ", p.id, ": the partner is under 18"));
    }
    for (const int id : storyCast) {
        if (!dns::persons.contains(id)) faults.push_back(keyOf("person ", id, ": is missing from the story cast"));
    }
    return faults;
}

} // namespace addp
