// The men who serve the state: the lesser houses, the officers, the apprentices, and who gets which seat.
#include "base/random.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "editor/model/adders.h"
#include "editor/model/generations.h"
#include "editor/model/office_lists.h"
#include "offices/office_table.h"
#include "world_builder/steps.h"

using namespace Office;

namespace {

/// The lowest level that the office generator leaves with its holder.
constexpr int seniorLevel = 6;

int placeOf(int job) { return inRange(job, governor, lastProvincial) ? (job - governor) / 100 : Place::capital; }

int vacancies(int job) {
    int seats = dns::officeRow(job).capacity;
    for (const person& p : dns::persons) seats -= p.live && p.job() == job;
    return seats;
}

/// A self-made man for a post; the higher the post, the older he is.
void appointStranger(Population& people, int job) {
    person& officer = people.addStranger(Sex::male, 48 - dns::getjobl(job) * 4 / 5 + drawInt(-3, 7), placeOf(job));
    officer.setJob(job);
    people.letGrow(officer, Breeding::selfMade);
}

int countCandidates(const Population& people) {
    return static_cast<int>(std::ranges::count_if(
        people.officeSeekers, [](int id) { return who(id).job() == none && addp::regen(id) >= 2; }));
}

/// A civil official, or one about to be, who is old enough to have taught a grown man and has room for another.
bool canTakeApprentice(const Population& people, const person& p) {
    if (!p.live || p.age() < 36 || p.apps.size() >= (p.age() < 50 ? 3 : 5) || isgen(p) || addp::regen(p.id) < 1)
        return false;
    return people.officeSeekers.contains(p.id) ||
           (isworker(p, /*withgen=*/false, /*onlycenter=*/false) && dns::getjobl(p.job()) <= seniorLevel);
}

/// Runs the office generator on the office seekers alone: everyone else hides behind a post that it ignores.
void seatOfficeSeekers(const Population& people) {
    IntMap ownJobs;
    for (person& p : dns::persons) {
        const bool seeks = p.job() == none && people.officeSeekers.contains(p.id);
        if (seeks || p.job() < none || dns::getjobl(p.job()) <= seniorLevel) continue;
        ownJobs.set(p.id, p.job());
        p.setJob(courtAide);
    }
    addp::setjob();
    for (const auto& [id, job] : ownJobs) who(id).setJob(job);
}

/// Influence alone would seat young heirs above grey heads: a man too young for his post changes with the next older one.
void deferToAge(Ints seated) {
    const auto level = [](int id) { return dns::getjobl(who(id).job()); };
    std::stable_sort(seated.begin(), seated.end(), [&](int a, int b) { return level(a) < level(b); });
    for (auto holder = seated.begin(); holder != seated.end() && who(*holder).job() != none; ++holder) {
        const auto elder =
            std::find_if(holder, seated.end(), [&](int id) { return who(id).age() >= 44 - level(*holder); });
        if (elder == seated.end()) continue;
        const int job = who(*holder).job();
        who(*holder).setJob(who(*elder).job());
        who(*elder).setJob(job);
        std::iter_swap(holder, elder);
    }
}

/// Wives, dependent children and servants live where the man of the house does.
void followHead(person& p) {
    if (!p.live) return;
    if (isworker(p, /*withgen=*/true, /*onlycenter=*/false) || isstudent(p, /*with180=*/true)) {
        p.pos = placeOf(p.job());
    } else if (p.sex() == Sex::female && p.par() != -1) {
        p.pos = who(p.par()).pos;
    } else if (p.master != -1) {
        p.pos = who(p.master).pos;
    } else if (p.par() == -1 && dns::checklive(p.fa) && getfori(p) == Nation::home) {
        p.pos = who(p.fa).pos;
    }
}

} // namespace

void addHouse(Population& people, const HouseRow& house) {
    const int age = drawInt(50, 64);
    person& founder = people.addStranger(Sex::male, age + drawInt(25, 30), placeOf(house.office));
    people.setFamilyName(founder, house.family);
    people.findWife(founder, Breeding::common);

    person& elder = people.addChild(founder, Sex::male, age, Breeding::common);
    elder.setJob(house.office);
    elder.pjob = house.rank;
    train(elder, Skill::literature, 6, 8);
    people.addChildren(elder, 3, 2, Breeding::great);
    if (house.rank != none) {
        const auto older = [](int a, int b) {
            return std::pair(who(a).sex(), -who(a).age()) < std::pair(who(b).sex(), -who(b).age());
        };
        who(*std::min_element(elder.cds.begin(), elder.cds.end(), older)).pjob = house.rank + (dukeHeir - duke);
    }

    person& brother = people.addChild(founder, Sex::male, age - drawInt(2, 7), Breeding::common);
    brother.setJob(civilHonour + drawInt(15, 27));
    people.addChildren(brother, 1, 1, Breeding::great);
}

void addOfficers(Population& people) {
    Ints posts = dns::getalljob(Department::guards);
    posts.push_back(householdAide);
    for (const int job : posts) {
        for (int seats = vacancies(job); seats > 0; --seats) appointStranger(people, job);
    }
    for (const int commander : {firstArmyCommander, secondArmyCommander}) {
        for (const int post : {1, 2, 2, 3, 3, 3}) appointStranger(people, commander + post);
    }
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        for (const int post : {magistrate, deputyMagistrate, countyClerk})
            appointStranger(people, 100 * province + post);
    }
}

void addApprentices(Population& people) {
    int seats = 0;
    for (const int job : addp::jobs) {
        if (addp::isGeneratedOffice(job)) seats += vacancies(job);
    }
    Ints mentors = dns::persons.ids();
    while (countCandidates(people) < seats) {
        std::erase_if(mentors, [&](int id) { return !canTakeApprentice(people, who(id)); });
        person& apprentice = who(addp::creatapp(pick(mentors), people.freeId()));
        apprentice.setAge(std::max(apprentice.age(), drawInt(22, 28)));
        people.officeSeekers.push_back(apprentice.id);
        mentors.push_back(apprentice.id);
        people.letGrow(apprentice, Breeding::selfMade);
        people.growFamilies();
    }
}

void fillOffices(const Population& people) {
    seatOfficeSeekers(people);
    deferToAge(people.officeSeekers);
    for (const int id : people.youths) {
        const int school = inRange(who(id).age(), 10, 20) ? schoolOf(who(id)) : 0;
        if (school != 0) who(id).setJob(firstGradeStudent + school - 1);
    }
    // Twice, since a wife or a servant may be older than the man they follow.
    for (int pass = 0; pass < 2; ++pass) {
        for (const int id : eldestFirst()) followHead(who(id));
    }
    for (person& p : dns::persons) setmjob(p, /*onedit=*/true);
}

void trainOfficeHolders() {
    for (person& p : dns::persons) {
        const int department = dns::getjobt(p.job());
        if (isgen(p)) {
            train(p, Skill::strategy, 3, 6);
            train(p, Skill::martialArts, 4, 7);
            train(p, Skill::riding, 4, 6);
        } else if (isworker(p, /*withgen=*/false, /*onlycenter=*/false) && !ishanlin(p)) {
            // A court finds the truth only as often as its officials are able.
            const bool judges = oneOf(department, {Department::stateAffairs, Department::secretariat,
                                                   Department::chancellery, Department::justice});
            train(p, Skill::intrigue, judges ? 7 : 3, judges ? 8 : 6);
            train(p, Skill::literature, 4, 7);
            if (department == Department::highCourt) train(p, Skill::riding, 6, 8);
        }
    }
}
