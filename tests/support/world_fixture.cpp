/*
 * Gives each test a world of its own out of the global `dns` state: the constructor clears it,
 * loads the texts, and sets the clock and the first three persons. Tests then shape it with `add`,
 * `wed` and `setDate`, run the rules, and read the chronicle back through `recordedTypes` and
 * `argumentsOf`. Whatever the rules show goes to `shown` until the destructor stops the routines
 * and unhooks it.
 */
#include "support/world_fixture.h"

#include "base/routine.h"
#include "state/reset.h"
#include "state/texts.h"

WorldFixture::WorldFixture() {
    dns::resetAll();
    // Set before `init`, so that the texts are loaded in this language.
    dns::sf.set("lan", "1");
    dns::init();
    dns::root0 = &shown;
    seedRandom(1);
    setDate(1, 1, 1);
    add({.id = Cast::player, .age = 20, .sex = Sex::female, .job = Office::royalPrincess});
    add({.id = Cast::ruler, .age = 20, .job = Office::ruler});
    add({.id = Cast::informant, .age = 20});
    clearSwallowedFailures();
}

WorldFixture::~WorldFixture() {
    routines::stopAll();
    dns::root0 = nullptr;
}

person& WorldFixture::add(PersonSketch sketch) {
    if (sketch.id == -1) {
        sketch.id = 2000;
        while (dns::persons.contains(sketch.id)) ++sketch.id;
    }
    person& p = dns::persons.create(sketch.id);
    p.setAge(sketch.age);
    p.setSex(sketch.sex);
    p.setJob(sketch.job);
    p.pos = sketch.pos;
    p.fa = sketch.fa;
    p.mo = sketch.mo;
    // A child takes the father's family name, so the father must exist already. Without one, id
    // 2000 gets 2000 % 90 = 20.
    p.namel = p.fa == -1 ? p.id % 90 : who(p.fa).namel;
    p.namef = p.id % 400;
    // Not drawn, so that adding a person leaves scripted draws alone.
    p.schedule = std::make_shared<Schedule>();
    p.schedule->days.fill({1, 2});
    for (const int parent : {p.fa, p.mo}) {
        if (parent != -1) who(parent).cds.add(p.id);
    }
    dns::cliveperson();
    return p;
}

void WorldFixture::wed(person& first, person& second) {
    first.setPar(second.id);
    second.setPar(first.id);
}

void WorldFixture::setDate(int year, int month, int day, int part) {
    const int firstSlot = std::max(1, dns::gettimestartandend(year, month)[0]);
    // With three slots to a day, parts 1, 2 and 0 fall on offsets 0, 1 and 2.
    dns::setTime(firstSlot + (day - 1) * slotsPerDay + (part + 2) % slotsPerDay);
    dns::refreshDate();
}

void WorldFixture::useLanguage(int language) {
    dns::sf.set("lan", std::to_string(language));
    dns::setlan();
}

Ints WorldFixture::recordedTypes() {
    Ints types;
    for (int number = 0; number < dns::allhistory.Count(); ++number)
        types.push_back(dns::allhistory.st(number)[RecordCell::type]);
    return types;
}

Ints WorldFixture::argumentsOf(int type) {
    // Searches backwards, so the latest record wins.
    for (int number = dns::allhistory.Count() - 1; number >= 0; --number) {
        const IntSpan stored = dns::allhistory.st(number);
        if (withoutParty(stored[RecordCell::type]) == withoutParty(type))
            return Ints(stored.subspan(RecordCell::firstArgument));
    }
    fail("nothing recorded of type", type);
}
