#include "sim/invariants.h"

#include "base/log.h"
#include "persistence/life_reader.h"
#include "persistence/save_values.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace sim {
namespace {

template <class Test>
bool allOf(const auto& list, Test test) {
    return std::all_of(std::begin(list), std::end(list), test);
}

bool linksNameRecords(const person& p) {
    return allOf(linksOf(p), [](int id) { return id == -1 || dns::persons.contains(id); });
}

// Archives and retired identities copy links one-sidedly, so these two hold only among those who are present.
bool listedByParents(const person& p) {
    if (p.has(Tag::adopted)) return true; // A foundling names those who took it in, but is not their heir.
    return !dns::checklive(p.id) ||
           allOf(std::array{p.fa, p.mo}, [&p](int id) { return !dns::checklive(id) || who(id).cds.contains(p.id); });
}

bool loveIsMirrored(const person& p) {
    return !dns::checklive(p.id) || allOf(p.love, [&p](const auto& love) {
        return !dns::checklive(love.first) || who(love.first).relove.get(p.id) == love.second;
    });
}

/// A change of loyalty that leaves a feeling as it is does not look at its mirror, so among the living each feeling
/// held must stand, with the same value, among those toward the one it is felt for.
bool loyaltyIsMirrored(const person& p) {
    if (!dns::checklive(p.id)) return true;
    bool mirrored = true;
    p.loyalty.forEach([&p, &mirrored](const auto& feeling) {
        const person* other = dns::persons.find(feeling.first);
        const int* back = other ? other->reloyalty.find(p.id) : nullptr;
        mirrored = mirrored && back && *back == feeling.second;
    });
    return mirrored;
}

bool loveIsInRange(const person& p) {
    return allOf(p.love, [&p](const auto& love) {
        return inRange(love.second, 0, 100) && dns::persons.contains(love.first) && who(love.first).sex() != p.sex();
    });
}

bool numbersAreInRange(const person& p) {
    for (int skill = 0; skill < person::skillCount; ++skill) {
        if (!inRange(p.e(skill), 0, 10300)) return false;
    }
    return p.pre() >= -100 && p.pre() <= 100;
}

bool childIsLeftAlone(const person& p) {
    if (isAdult(p) || !dns::checklive(p.id)) return true;
    const auto isNoLove = [](const auto& love) { return love.second == 0; };
    const auto isOpenToChildren = [](int code) {
        return !oneOf(code, {Office::musician, Office::singer, Office::dancer, Office::dowagerConsort, Office::empress,
                             Office::nobleConsort, Office::consort, Office::favourite});
    };
    return p.par() == -1 && allOf(p.love, isNoLove) && allOf(p.relove, isNoLove) &&
           allOf(std::array{p.job(), p.pjob, p.hjob}, isOpenToChildren);
}

} // namespace

void checkInvariants(Counts& violations) {
    // The loader refuses a save that breaks this.
    if (findMissingPerson(dns::persons) != -1) ++violations["kin, servants and feelings name records"];
    if (const std::string unfit = unfitValue(/*ispast=*/false);
        !unfit.empty() && ++violations["a save refuses a value"] == 1)
        logLine("a save refuses " + unfit);
    for (const int id : dns::persons.ids()) {
        const person& p = who(id);
        const auto require = [&](bool holds, const char* invariant) {
            if (!holds && ++violations[invariant] == 1)
                logLine(keyOf("slot ", dns::time(), ", person ", id, " breaks: ", invariant));
        };
        require(p.id == id && p.face[0] == id, "key, id and face agree");
        require(linksNameRecords(p), "every link names a record");
        require(listedByParents(p), "a child is listed by its parents");
        require(loveIsInRange(p), "love is 0..100 and between the sexes");
        require(loveIsMirrored(p), "love is mirrored");
        // Hundreds of feelings each, so once a year.
        if (dns::emon == 1) require(loyaltyIsMirrored(p), "loyalty held by the living is mirrored");
        require(!p.isPlayer() || (p.love.empty() && p.loyalty.empty()), "the player holds no feelings");
        require(numbersAreInRange(p), "prestige and skills are in range");
        require(childIsLeftAlone(p), "no one under 18 has love, a partner or an adult's office");
        const bool free = id >= 1 && !p.leave() && p.live && !p.has(Flag::busy) && p.age() >= 6;
        require(dns::persons.isFreeToTalk(id) == free, "who is free to talk is kept as the persons stand");
    }
}

} // namespace sim
