/*
 * Changes a character's partner, father, mother, mentor or master and keeps the other side of the
 * link in step. setLink hands a partner to setPartner and the other three links to setElder. Both
 * make the change on trial, ask closesLoop about the result and take it back, so that a refusal
 * leaves the world as it was. Only then are the lasting links written, with the former holder's
 * side released first.
 */
#include "editor/model/links.h"

#include "characters/kin.h"
#include "characters/love.h"
#include "editor/model/generations.h"
#include "editor/model/person_form.h"
#include "editor/model/validator.h"
#include "editor/model/wording.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

/// A lesser consort is bound to the ruler on her side only.
bool isConsort(const person& p) { return p.job() == Office::nobleConsort || p.job() == Office::consort; }

// Anything but father or mother falls through to `ma`, a partner included, so callers must deal
// with Link::partner first.
int person::*elderOf(Link link) {
    return link == Link::father ? &person::fa : link == Link::mother ? &person::mo : &person::ma;
}

bool suits(const person& p, Link link, const person& other) {
    if (other.id == p.id) return false; // nobody is their own partner, parent or mentor
    switch (link) {
    case Link::partner:
        return isConsort(p) ? other.job() == Office::ruler : checkcanlove(p, other.id) && other.par() == -1;
    // A child of 15 is offered men from 35 up. Mothers are sifted by sex alone here; setElder
    // tests the age of either parent.
    case Link::father: return other.sex() == Sex::male && other.age() - 20 >= p.age();
    case Link::mother: return other.sex() == Sex::female;
    case Link::mentor: return other.age() >= 19 && other.sex() == p.sex();
    }
    return false;
}

void requireAdult(const person& p) {
    if (!isAdult(p)) refuse("adultPartner", rename1(p.id));
}

/// Tries the match and takes it back.
bool matchClosesLoop(person& p, person& partner) {
    const person before = p, partnerBefore = partner;
    p.setPar(partner.id);
    if (!isConsort(p)) partner.setPar(p.id);
    const bool loops = closesLoop(p.id) || closesLoop(partner.id);
    p = before;
    partner = partnerBefore;
    return loops;
}

void setPartner(person& p, person& partner) {
    requireAdult(p);
    requireAdult(partner);
    if (matchClosesLoop(p, partner)) refuse("loop", rename1(partner.id), rename1(p.id));
    // The former partner is freed only if bound in return: clearing one who has since married another would leave
    // that spouse tied to someone who no longer names them.
    if (person* former = dns::persons.find(p.par()); former && former->par() == p.id) former->setPar(-1);
    p.setPar(partner.id);
    if (!isConsort(p)) partner.setPar(p.id);
}

void setElder(person& p, Link link, person& elder) {
    const auto slot = elderOf(link);
    const auto juniors = link == Link::mentor ? &person::apps : &person::cds;
    // Only `p`'s own slot is changed for the trial; the juniors' lists wait until both checks have
    // passed.
    const int formerId = std::exchange(p.*slot, elder.id);
    const bool loops = closesLoop(p.id);
    p.*slot = formerId;
    if (loops) refuse("loop", rename1(elder.id), rename1(p.id));
    if (link != Link::mentor && isTooYoungAParent(elder, p)) refuse("adultParent", rename1(elder.id), rename1(p.id));

    // Removing comes before adding because the former elder may be the same person as the new one:
    // the other way round, `p` would vanish from that list.
    if (person* former = dns::persons.find(formerId)) (former->*juniors).remove(p.id);
    p.*slot = elder.id;
    (elder.*juniors).add(p.id);
}

} // namespace

int linked(const person& p, Link link) { return link == Link::partner ? p.par() : p.*elderOf(link); }

Ints candidatesFor(const person& p, Link link) {
    if (link == Link::partner) requireAdult(p);
    Ints ids;
    for (const person& other : dns::persons) {
        if (suits(p, link, other)) ids.push_back(other.id);
    }
    return ids;
}

void setLink(person& p, Link link, int id) {
    if (link == Link::partner) return setPartner(p, who(id));
    setElder(p, link, who(id));
}

void changeMaster(person& p, int id) {
    if (id != -1 && !dns::persons.contains(id)) refuse("nobody", id);
    if (id == p.id) refuse("ownMaster");
    // Both refusals come before this, so a bad id leaves `p` with the old master.
    removemaster(p);
    setmaster(p, id);
}

} // namespace addp
