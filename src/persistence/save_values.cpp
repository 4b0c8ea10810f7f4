#include "persistence/save_values.h"

#include <algorithm>
#include <cmath>

#include "base/parallel.h"

#include "state/history_list.h"
#include "state/persons.h"
#include "state/stores.h"

namespace {

/// No rule makes a number of a person larger than this: the largest are slots of the time, some 20,000 in a life.
/// Below it, a sum of one number over every person, or a product of two small ones, stays within an int.
constexpr int largestNumber = 100'000;
static_assert(PersonTable::idLimit - 1 <= largestNumber, "a person's id is one of its numbers");
/// Most rules keep loyalty within -100..100 and a few push it somewhat past; love is kept within 0..100.
constexpr int strongestLoyalty = 1'000, utterLove = 100;
/// The counters of the stores hold record numbers, a few million in a life, and sums of money, which the purse caps.
constexpr int largestCounter = 1'000'000'000;
/// Experience never grows past this.
constexpr int mostExperience = 10'300;

bool isId(int id) { return inRange(id, 1, PersonTable::idLimit - 1); }
bool isLink(int id) { return id == -1 || isId(id); }

/// Collects the first unfit value, with what it was.
class Finding {
public:
    explicit operator bool() const { return !found_.empty(); }
    const std::string& text() const { return found_; }

    /// `what` and `of` say where the value stands: the kind of number and whose it is.
    void require(bool fit, std::string_view what, long long of, long long value) {
        if (!fit && found_.empty()) found_ = keyOf(what, "_", of, "=", value);
    }

private:
    std::string found_;
};

void checkFeelings(const person& p, Finding& finding) {
    const auto check = [&](const IntMap& feelings, std::string_view name, int least, int most) {
        feelings.forEach([&](const std::pair<int, int>& feeling) {
            finding.require(isId(feeling.first), name, p.id, feeling.first);
            finding.require(inRange(feeling.second, least, most), name, p.id, feeling.second);
        });
    };
    check(p.loyalty, "loyalty", -strongestLoyalty, strongestLoyalty);
    check(p.reloyalty, "reloyalty", -strongestLoyalty, strongestLoyalty);
    check(p.love, "love", 0, utterLove);
    check(p.relove, "relove", 0, utterLove);
}

void checkPerson(const person& p, Finding& finding) {
    const int who = p.id;
    finding.require(isId(p.id), "id", who, p.id);
    for (const int link : linksOf(p)) finding.require(isLink(link), "link", who, link);
    for (const IntSet* set : {&p.cds, &p.cds0, &p.apps, &p.employee, &p.didwife})
        for (const int member : *set) finding.require(isId(member), "member", who, member);
    for (const int saved : p.didsave) finding.require(isId(saved), "didsave", who, saved);
    for (const int cell : p.ni()) finding.require(std::abs(cell) <= largestNumber, "cell", who, cell);
    for (const int cell : p.face) finding.require(std::abs(cell) <= largestNumber, "face", who, cell);
    for (int skill = 0; skill < person::skillCount; ++skill) {
        const int experience = p.plainExperience(skill);
        finding.require(inRange(experience, 0, mostExperience), "skill", who, experience);
    }
    finding.require(p.pre() >= -100 && p.pre() <= 100, "prestige", who, std::lround(p.pre()));
    checkFeelings(p, finding);
}

void checkStores(bool ispast, Finding& finding) {
    for (const auto& [key, value] : (ispast ? dns::ints_past : dns::ints).re) {
        if (std::abs(static_cast<long long>(value)) > largestCounter) finding.require(false, "ints_" + key, 0, value);
    }
    if (ispast) return;
    for (const auto& [key, value] : dns::floats.re) {
        if (!std::isfinite(value) || std::abs(value) > largestCounter)
            finding.require(false, "floats_" + key, 0, std::isfinite(value) ? std::llround(value) : 0);
    }
}

/// The shape of the chronicle was checked as it was read: each record starts within the content, with its time.
void checkChronicle(const myhislist& chronicle, Finding& finding) {
    for (int record = 0; record < chronicle.Count(); ++record) {
        const int time = chronicle.gettime(record);
        const int readable = chronicle.readableOf(record);
        if (inRange(time, 0, largestNumber) && inRange(readable, Readable::known, Readable::informantOnly)) continue;
        finding.require(inRange(time, 0, largestNumber), "recordtime", record, time);
        finding.require(false, "readable", record, readable);
        return;
    }
}

} // namespace

std::array<int, 22> linksOf(const person& p) {
    return {p.fa,          p.mo,      p.fa0,    p.mo0,      p.rfa,          p.ma,          p.master,
            p.par(),       p.par0,    p.toid,   p.nid,      p.changeid,     p.ben,         p.fakeben,
            p.fakeid,      p.fakeid1, p.target, p.lookinto, p.lostmemoryid, p.beforlostid, p.beforlostmemoryid,
            p.beforleaveid};
}

std::string unfitValue(bool ispast) {
    // A late life has some thousands of persons with hundreds of feelings each: they are checked side by side, and
    // the first unfit value in their order is the one told.
    const PersonTable& persons = dns::personsOf(ispast);
    constexpr int perPiece = 256;
    const std::vector<std::string> found =
        inParallel((persons.size() + perPiece - 1) / perPiece, [&persons](int piece) {
            Finding finding;
            const IntSpan ids = IntSpan(persons.ids()).subspan(piece * perPiece);
            for (const int id : ids.first(std::min<std::size_t>(perPiece, ids.size()))) {
                checkPerson(persons.at(id), finding);
                if (finding) break;
            }
            return finding.text();
        });
    for (const std::string& text : found) {
        if (!text.empty()) return text;
    }
    Finding finding;
    checkStores(ispast, finding);
    checkChronicle(ispast ? dns::allhistory_past : dns::allhistory, finding);
    return finding.text();
}
