// Everyone who holds no office of state.
#include "base/random.h"
#include "characters/kin.h"
#include "characters/status.h"
#include "editor/model/adders.h"
#include "world_builder/steps.h"

using namespace Office;

namespace {

/// Some people of one calling in the capital.
struct Calling {
    int job, count, sex, youngest, oldest;
    // The least level that train aims at; addFollowers allows one more. Someone drawn with a
    // higher skill keeps it.
    int skill, skillLevel;
};

constexpr Calling callings[] = {
    {palaceDoctor, 4, Sex::male, 30, 62, Skill::medicine, 6},   {doctor, 3, Sex::male, 28, 60, Skill::medicine, 5},
    {palaceMaid, 14, Sex::female, 15, 34, Skill::cooking, 2},   {eunuch, 7, Sex::male, 18, 55, Skill::intrigue, 3},
    {palaceGuard, 7, Sex::male, 19, 32, Skill::martialArts, 4}, {monk, 3, Sex::male, 22, 66, Skill::divination, 4},
    {monk, 2, Sex::female, 22, 60, Skill::divination, 4},       {musician, 2, Sex::male, 19, 30, Skill::music, 5},
    {musician, 2, Sex::female, 19, 30, Skill::music, 5},        {singer, 2, Sex::female, 19, 28, Skill::music, 5},
    {dancer, 3, Sex::female, 19, 26, Skill::dance, 5},          {musicPupil, 1, Sex::male, 11, 16, Skill::music, 2},
    {singingPupil, 1, Sex::female, 11, 16, Skill::music, 2},    {dancePupil, 1, Sex::female, 11, 16, Skill::dance, 2},
};

void addFollowers(Population& people, const Calling& calling, int place) {
    for (int made = 0; made < calling.count; ++made) {
        // The upper end of drawInt is left out of the draw, so the + 1 lets the oldest age occur
        // as well.
        person& p = people.addStranger(calling.sex, drawInt(calling.youngest, calling.oldest + 1), place);
        p.setJob(calling.job);
        train(p, calling.skill, calling.skillLevel, calling.skillLevel + 1);
    }
}

void addCommonFamily(Population& people, int place, int job) {
    person& father = people.addStranger(Sex::male, drawInt(32, 56), place);
    father.prov = place;
    father.setJob(job);
    // Drawn in a statement of their own because C++ does not fix the order in which arguments are
    // evaluated. Inside the call below, the same seed could give different families under
    // different compilers.
    const int sons = drawInt(1, 3), daughters = drawInt(1, 3);
    // This also finds the father a wife. The numbers are upper limits, since a child that the
    // parents' ages rule out is left out.
    people.addChildren(father, sons, daughters, Breeding::common);
}

} // namespace

// One run puts 52 people of the listed callings into the capital. buildWorld repeats it for larger
// worlds: a multiple of 2 makes six runs, and so 312 of them.
void addTownsfolk(Population& people) {
    for (const Calling& calling : callings) addFollowers(people, calling, Place::capital);
    // Families 0 to 3 are merchants, and 4 to 11 have no job.
    for (int family = 0; family < 12; ++family) addCommonFamily(people, Place::capital, family < 4 ? merchant : none);
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        for (const int job : {none, merchant}) addCommonFamily(people, province, job);
        addFollowers(people, {monk, 1, Sex::male, 25, 70, Skill::divination, 3}, province);
    }
    for (const auto& [place, nation, job] : {std::array{Place::firstRealm, Nation::firstRealm, firstRealmOfficer},
                                             {Place::secondRealm, Nation::secondRealm, secondRealmOfficer}}) {
        for (int made = 0; made < 2; ++made) {
            person& officer = people.addStranger(Sex::male, drawInt(24, 45), place, nation);
            officer.setJob(job);
            train(officer, Skill::strategy, 4, 6);
        }
    }
}

// Must run after growFamilies, so that the children born there can get servants too. Someone who
// already employs anybody gets no further servant.
void addServants(Population& people) {
    for (person& p : dns::persons) {
        if (!p.live || !p.employee.empty() || isfori(p, /*withpos=*/true) || isro0(p)) continue;
        const bool headsHouse = oneOf(p.pjob, {housePrince, duke, marquis, earl});
        // The test for -1 comes before who(p.fa), so a person without a known father is never
        // looked up by that id. A father at level 6 qualifies the child, one at level 7 does not.
        const bool isYoungLordOrLady = inRange(p.age(), 9, 22) && p.fa != -1 && tjobl(who(p.fa)) <= 6;
        // The servant is placed where the employer is, which need not be the capital.
        if (headsHouse || isYoungLordOrLady) who(addp::createmploy(p.id, people.freeId())).pos = p.pos;
    }
}
