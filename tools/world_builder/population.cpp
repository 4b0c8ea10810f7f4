/*
 * Adds strangers, wives and children to dns::persons, while the Population keeps what must wait.
 * Sons queue up until growFamilies gives them their chance of a family, eldest first, and some
 * grown daughters wait as brides, whom findWife prefers to a stranger. Until finishAges the dead
 * carry the age they would have today, so that ages tell the order of birth; it therefore comes
 * after the last family is founded.
 */
#include "world_builder/population.h"

#include "base/random.h"
#include "characters/creation.h"
#include "characters/love.h"
#include "editor/model/adders.h"
#include "editor/model/working_files.h"

namespace {

/// The custom given name that the creation form overwrites with the player's own.
constexpr int playersGivenName = 2;

bool isElder(int first, int second) { return who(first).age() > who(second).age(); }

int nationOf(const person& p) {
    if (p.prov == Place::firstRealm) return Nation::firstRealm;
    return p.prov == Place::secondRealm ? Nation::secondRealm : Nation::home;
}

void sortByBirth(IntSet& children) {
    Ints sorted = children.items();
    std::stable_sort(sorted.begin(), sorted.end(), isElder);
    children.clear();
    for (const int child : sorted) children.add(child);
}

} // namespace

void setCustomText(const std::string& key, const Name& text) {
    dns::helps.set(key, text.chinese);
    addp::englishHelps.set(key, text.english);
}

void wed(person& man, person& wife) {
    man.setPar(wife.id);
    wife.setPar(man.id);
    if (man.par() != wife.id) fail("only adults marry: person", man.id);
    // Counts the years since the younger of the two came of age.
    man.marryyear = wife.marryyear = std::min(man.age(), wife.age()) - person::adultAge;
}

void train(person& p, int skill, int low, int high) {
    // Training never lowers a skill; the + 1 lets high itself be drawn.
    p.sete(skill, std::max(p.e(skill), addp::drawExperience(drawInt(low, high + 1))));
}

Ints eldestFirst() {
    Ints ids = dns::persons.ids();
    std::stable_sort(ids.begin(), ids.end(), isElder);
    return ids;
}

// These texts are shared by the whole program, so a Population has to be made before names are
// set.
Population::Population() { addp::englishHelps.clear(); }

int Population::freeId() {
    while (dns::persons.contains(++lastId_)) {
    }
    return lastId_;
}

person& Population::addStranger(int sex, int age, int place, int nation) {
    person& p = who(addp::creatperson(sex, nation, freeId()));
    p.setAge(age);
    p.pos = place;
    addp::randomskill(p.id);
    buryIfAncient(p);
    return p;
}

person& Population::addChild(person& father, int sex, int age, Breeding breeding) {
    person& child = who(addp::creatson(father.id, sex, freeId()));
    child.setAge(age);
    child.pos = father.pos;
    if (father.job() == Office::merchant) child.setJob(Office::merchant);
    addp::randomskill(child.id);
    buryIfAncient(child);
    if (sex == Sex::male) letGrow(child, breeding);
    // Children of common breeding, and the dead, are not listed as brides, youths or office
    // seekers.
    if (breeding == Breeding::common || !child.live) return child;
    if (sex == Sex::female) {
        if (age >= 22) brides_.push_back(child.id);
    } else {
        (age >= 24 ? officeSeekers : youths).push_back(child.id);
    }
    return child;
}

void Population::addChildren(person& father, int sons, int daughters, Breeding breeding) {
    if (father.par() == -1) findWife(father, breeding);
    const person& mother = who(father.par());
    const int oldest = std::min(father.age(), mother.age()) - 20;
    // Keeps the mother's age at a birth from 20 to 38 and has nobody born after a parent's death:
    // with a father of 50 and a mother of 45, both living, the ages run from 7 to 25. When the
    // range is empty, no child is added.
    const int youngest = std::max({mother.age() - 38, yearsDead(father), yearsDead(mother)});
    for (int child = 0; child < sons + daughters && youngest <= oldest; ++child) {
        addChild(father, child < sons ? Sex::male : Sex::female, drawInt(youngest, oldest + 1), breeding);
    }
}

void Population::findWife(person& man, Breeding breeding) {
    Ints matches;
    for (const int id : brides_) {
        const bool suits = breeding != Breeding::common && man.live && inRange(man.age() - who(id).age(), -1, 8);
        if (suits && checkcanlove(man, id)) matches.push_back(id);
    }
    if (matches.empty()) {
        const int age = std::max(man.age() - drawInt(0, 6), 19);
        matches.push_back(addStranger(Sex::female, age, man.pos, nationOf(man)).id);
    }
    person& wife = who(pick(matches));
    brides_.remove(wife.id);
    wife.pos = man.pos;
    wed(man, wife);
}

void Population::letGrow(const person& man, Breeding breeding) { growing_.emplace_back(man.id, breeding); }

void Population::growFamilies() {
    while (!growing_.empty()) {
        const auto eldest = std::min_element(growing_.begin(), growing_.end(),
                                             [](const auto& a, const auto& b) { return isElder(a.first, b.first); });
        // Copied before the erase, because the entry goes and foundFamily may queue new sons. The
        // loop ends, since sons are at least 20 years younger than their father and nobody under
        // 22 founds a family.
        const auto [id, breeding] = *eldest;
        growing_.erase(eldest);
        foundFamily(who(id), breeding);
    }
}

void Population::foundFamily(person& man, Breeding breeding) {
    const bool selfMade = breeding == Breeding::selfMade;
    if (man.par() != -1 || man.age() < 22 || !chance(man.age() < 28 ? 0.3F : selfMade ? 0.8F : 0.95F)) return;
    const int children = selfMade ? drawInt(0, 4) : drawInt(1, man.age() < 35 ? 3 : 4);
    int sons = 0;
    for (int child = 0; child < children; ++child) sons += chance(0.55F);
    // Called even for no children, because it also finds the wife.
    addChildren(man, sons, children - sons, breeding);
}

void Population::bury(person& p, int ageAtDeath) {
    p.live = false;
    agesAtDeath_.set(p.id, ageAtDeath);
}

void Population::buryIfAncient(person& p) {
    if (p.age() > 74) bury(p, drawInt(60, 75));
}

// A person of 80 who died at 65 gives 15; the living have no entry and give 0.
int Population::yearsDead(const person& p) const { return p.age() - agesAtDeath_.get(p.id, p.age()); }

void Population::finishAges() {
    // Sorted before the ages change: afterwards an elder child who died young could fall behind
    // the younger ones.
    for (person& p : dns::persons) sortByBirth(p.cds);
    for (const auto& [id, age] : agesAtDeath_) who(id).setAge(age);
}

void Population::setFamilyName(person& p, const Name& name) {
    // A name new to the map gets the count so far, 0 for the first, and people with the same
    // Chinese name share its number.
    p.namel = familyNames_.try_emplace(name.chinese, static_cast<int>(familyNames_.size())).first->second;
    p.namels = true;
    setCustomText(keyOf("hnamel", p.namel), name);
}

void Population::setGivenName(person& p, const Name& name) {
    if (givenNames_ == playersGivenName) ++givenNames_;
    p.namef = p.isPlayer() ? playersGivenName : givenNames_++;
    p.namefs = true;
    setCustomText(keyOf("hnamef", p.namef), name);
}
