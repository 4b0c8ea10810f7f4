#include "player/pursuits.h"

#include "characters/kin.h"
#include "characters/status.h"
#include "flow/prompts.h"
#include "offices/holders.h"
#include "offices/titles.h"
#include "player/confidences.h"
#include "player/encounter.h"
#include "player/lessons.h"
#include "player/treatment.h"
#include "state/calendar.h"
#include "state/purse.h"
#include "state/texts.h"

namespace {

/// Someone who knew the player in the past life, and is devoted to her without having met her in this one.
bool greetsAsOldFriend(person& p) {
    if (!p.has(Flag::knowsPlayerFromPastLife) || p.has(Flag::metPlayer)) return false;
    if (!lovesPlayer(p) && regardOf(p) < 70) return false;
    record(Event::admirerIntroducesSelf, titled(p));
    acquaint(p);
    return true;
}

/// Whether the three weightiest supporters of a commander are all devoted to the player.
bool supportersAreWon(const person& commander) {
    struct Supporter {
        int id, weight;
    };
    std::vector<Supporter> supporters;
    for (const auto& [id, loyalty] : commander.reloyalty) {
        if (loyalty < 31 || !dns::checklive(id) || id == dns::kingid() || id == Cast::player) continue;
        if (!isfori(who(id), /*withpos=*/false))
            supporters.push_back({id, static_cast<int>(who(id)._jobeff1 * loyalty)});
    }
    std::ranges::stable_sort(supporters, std::greater(), &Supporter::weight);
    if (supporters.size() > 3) supporters.resize(3);
    return std::ranges::all_of(supporters, [](const Supporter& s) { return regardOf(who(s.id)) >= 100; });
}

/// A devoted commander offers his army to a player who is mighty and rich enough.
bool offersTally(person& p) {
    const int office = p.job();
    if (!oneOf(office, {Office::firstArmyCommander, Office::secondArmyCommander}) || regardOf(p) != 100) return false;
    if (thePlayer().eff <= rulerInfluence() || thePlayer().eff <= p.eff || root::money() < 300000) return false;
    if (p.has(Flag::tallyOffered) || dns::eday == 1) return false;
    if (dns::ints[office == Office::firstArmyCommander ? Holding::firstArmyTally : Holding::secondArmyTally] >= 1 ||
        !supportersAreWon(p))
        return false;
    dns::ints.set("suitor", p.id);
    root::showyn(Prompt::armyTally, {dns::rejobints(office), Segment::name(p.id), textOf("eventp90")});
    return true;
}

/// The hobby of `p` in which the player can impress, which she thereby comes to know; -1 for none.
int findTopic(person& p) {
    const auto opensUp = [&](Flag known) {
        if (!p.has(Flag::metPlayer) && regardOf(p) < 0 && !p.has(known)) return false;
        p.addflag(known);
        return true;
    };
    const float first = thePlayer().skill(p.hobby0());
    const float second = thePlayer().skill(p.hobby1);
    if (first >= 3 && first > p.hobby0l() && opensUp(Flag::firstHobbyKnown)) return p.hobby0();
    if (second > 3 && second > p.hobby1l() && opensUp(Flag::secondHobbyKnown)) return p.hobby1;
    return -1;
}

bool talksOfHobby(person& p) {
    if (!chance(0.3F)) return false;
    const int topic = findTopic(p);
    if (topic == -1) return false;
    if (!p.has(Flag::metPlayer)) {
        record(Event::hobbyWinsStranger, titled(p), topic);
        acquaint(p);
        addRegard(p, +30, personal);
        mayFallForPlayer(p, +30, tentative);
    } else if (!isDisliked(p) && regardOf(p) >= 0) {
        record(Event::hobbyShared, titled(p), topic);
        addRegard(p, +8, personal);
        mayFallForPlayer(p, +8, tentative);
    } else if (isClose(p)) {
        record(Event::hobbyThawsFavourite, titled(p), topic);
        addRegard(p, +8, personal);
    } else {
        return false;
    }
    return true;
}

bool givesPointers(person& p) {
    if (!chance(0.1F) || regardOf(p) < 70 || isDisliked(p)) return false;
    for (int skill = 0; skill < person::skillCount; ++skill) {
        if (p.e(skill) <= thePlayer().e(skill) || !chance(0.3F) || !canBeTaught(skill)) continue;
        record(Event::chanceLesson, titled(p), skill);
        dns::addhidskill(skill, lessonGain(p, skill));
        return true;
    }
    return false;
}

} // namespace

bool dns::checkhobby(int tid, int lo) {
    person& p = who(tid);
    return checkheal(tid) || checkskillev(tid) || greetsAsOldFriend(p) || offersTally(p) || talksOfHobby(p) ||
           givesPointers(p) || checksublo(tid, lo);
}

bool dns::checkfirstmeet(int tid, int lo) {
    person& p = who(tid);
    // Her grandparents, uncles, aunts and cousins she has known all her life, met or not at court.
    if (p.has(Flag::metPlayer) || ofOneFamily(thePlayer(), p) || regardOf(p) < -29) return false;
    record(Event::firstMeeting, lo, titled(p));
    return true;
}

bool dns::checkskillev(int tid) {
    person& p = who(tid);
    if (!isClose(p)) return false;
    const person& player = thePlayer();
    for (const int skill : {Skill::wine, Skill::riding, Skill::cooking, Skill::intrigue}) {
        if (!chance(0.05F) || !chance(0.01F) || player.skill(skill) < 4 || player.e(skill) <= p.e(skill)) continue;
        constexpr int officialBusiness = 14;
        const bool overBusiness =
            skill == Skill::intrigue && isworker(p, /*withgen=*/true, /*onlycenter=*/false) && chance(0.5F);
        record(Event::outdoesFavourite, titled(p), overBusiness ? officialBusiness : skill);
        acquaint(p);
        addRegard(p, +12, personal);
        mayFallForPlayer(p, +16);
        return true;
    }
    return false;
}
