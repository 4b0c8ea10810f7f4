/*
 * Carries a pregnancy from the chance of conceiving to its end in a birth or a loss. birth0 is the
 * way in: it takes up a foreseen plan if one is open, or else arranges a new birth, and both paths
 * lead to birth, which draws whatever the BirthPlan leaves open, settles who counts as the father
 * and records the event. Two mothers may be paired so that their children can be swapped once both
 * are born. The mother's flags and par0 have to last until birth has read them.
 */
#include "characters/pregnancy.h"

#include "base/random.h"
#include "characters/creation.h"
#include "characters/love.h"
#include "characters/status.h"
#include "families/swapped_children.h"
#include "offices/holders.h"
#include "player/treatment.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

constexpr int slotsOfRest = 90;

/// The cells of a foreseen birth.
namespace BirthCell {
// These follow the order in which birth hands its arguments to record, from titled(p) on, so the
// two have to change together.
constexpr int mother = 6, child = 7, secondChild = 8, kind = 9, goesWrong = 10, lies = 11, away = 12;
}

struct Paternity {
    int kind;
    int named;
    // Kept apart from named, because the man put forward need not be the father; named is -1 when
    // nobody is.
    int father;
};

void beginRest(person& mother) {
    mother.pregnum = dns::time() + slotsOfRest;
    mother.addflag(Flag::busy);
}

// par0 wins when it is set; at -1 the partner counts as the father.
int fatherOfChild(const person& mother) { return mother.par0 != -1 ? mother.par0 : mother.par(); }

/// Her child cannot be swapped: it is born in the inner palace or abroad.
bool isWatched(const person& mother) { return ishougong(mother) || isfori(mother, /*withpos=*/false); }

/// She loves a third man, and owes her husband little.
bool hasReasonToLie(const person& mother) {
    const int ruler = dns::kingid();
    return !oneOf(findlove(mother), {-1, mother.par0, mother.par(), ruler}) && (ruler == -1 || mother.par() != ruler) &&
           mother.getloyalty(mother.par()) <= 30;
}

int pastSexOf(int id) { return dns::persons_past.contains(id) ? who(id, /*ispast=*/true).sex() : -1; }

/// Records the aftermath of a lost pregnancy when it was foreseen.
bool comesAsForeseen(person& mother, int event, int physicianLevel, int eventnum) {
    const int plan = dns::checkhistory0(eventList(event, 0, mother.id));
    if (plan == -1) return false;
    const int offset = dns::setprehiend(plan);
    const int physician = dns::checkcanuse3003(physicianLevel, /*checkflag10=*/true);
    // The value from setprehiend is added to the event code, as temp1500 is in birth. A mother
    // found as her own physician is recorded as having none.
    recordUnder(eventnum, event + offset, titled(mother), physician == mother.id ? -1 : physician);
    return true;
}

// A fixed isdead of 0 or 1 is the risk itself. Otherwise two skills adding up to more than 8 take
// off 0.05: 0.16 becomes 0.11 for the frail, 0.06 becomes 0.01 for others.
float riskOfMiscarriage(const person& mother, int isdead) {
    if (isdead == 0 || isdead == 1) return static_cast<float>(isdead);
    const float risk = mother.has(Tag::frail) ? 0.16F : 0.06F;
    return mother.skill(Skill::martialArts) + mother.skill(Skill::riding) > 8 ? risk - 0.05F : risk;
}

/// Closes a foreseen birth and tells how it went before.
BirthPlan takeForeseenBirth(int key) {
    // A copy, made before setprehiend closes the plan, so the cells read after that call do not
    // depend on the stored entry.
    const Ints entry = dns::prehis[key];
    return {.cid = entry[BirthCell::child],
            .cid1 = entry[BirthCell::secondChild],
            .isout = entry[BirthCell::away],
            .temp1500 = dns::setprehiend(key),
            .tempsex = pastSexOf(entry[BirthCell::child]),
            .islier = entry[BirthCell::lies],
            .isdead = entry[BirthCell::goesWrong],
            .oldtype = entry[BirthCell::kind]};
}

/// A lie of the past life is told again only when there is still a reason for it.
int repeatBirth(person& mother, BirthPlan plan) {
    // Only a 1 is looked at again, so a mother who told the truth then does not start to lie now.
    if (plan.islier == 1) plan.islier = hasReasonToLie(mother);
    return birth(mother, plan);
}

/// The key of the open plan, due now, in which `child` is born; -1 for none.
int foreseenBirthOf(int child) {
    for (const auto& [key, entry] : std::as_const(dns::prehisnow)) {
        const Ints& cells = *entry;
        if (cells[PendingCell::type] == Event::givesBirth && cells[BirthCell::child] == child &&
            dns::cando(cells[PendingCell::state])) {
            return key;
        }
    }
    return -1;
}

void maySwap(const person& secondMother, int child, int secondChild, int birthRecord) {
    if (dns::checklive(secondMother.id)) dns::changechilds(child, secondChild, birthRecord);
}

void giveForeseenBirth(person& mother, BirthPlan plan) {
    if (isWatched(mother)) plan.cid1 = -1;
    // The pair is given up when the second child already exists in this life or no open plan
    // brings it.
    const int secondKey = plan.cid1 == -1 || dns::persons.contains(plan.cid1) ? -1 : foreseenBirthOf(plan.cid1);
    if (secondKey == -1) return void(repeatBirth(mother, plan));

    // Has to be read before takeForeseenBirth closes that plan.
    const int secondMother = dns::prehis[secondKey][BirthCell::mother];
    BirthPlan second = takeForeseenBirth(secondKey);
    if (!dns::checklive(secondMother) || !canbirth(who(secondMother))) {
        plan.cid1 = -1;
        return void(repeatBirth(mother, plan));
    }
    // Each plan names the other's child. The swap waits until both births have made their
    // children, and is filed under the first birth.
    plan.isout = second.isout = 1;
    second.cid1 = plan.cid;
    const int birthRecord = repeatBirth(mother, plan);
    repeatBirth(who(secondMother), second);
    maySwap(who(secondMother), plan.cid, second.cid, birthRecord);
}

/// Once in a while another woman's time comes early, under the same roof.
person* findSecondMother(const person& mother) {
    // One birth in a hundred looks for a second mother at all. Each fitting woman is then taken
    // with a chance of one half, so of two the first is chosen in 50 and the second in 25 of 100
    // searches.
    if (!chance(0.01F) || isWatched(mother)) return nullptr;
    for (const int id : dns::liveperson) {
        person& other = who(id);
        if (other.pos != mother.pos || !canbirth(other) || isWatched(other) || dns::pregpersons.contains(id)) continue;
        if (fatherOfChild(other) != -1 && chance(0.5F)) return &other;
    }
    return nullptr;
}

int giveNewBirth(person& mother) {
    const int child = getcid();
    person* secondMother = findSecondMother(mother);
    if (!secondMother) {
        birth(mother, {.cid = child, .tempsex = pastSexOf(child)});
        return child;
    }
    // Reserved before either birth, as each plan has to name the other's child.
    const int secondChild = getcid();
    const int birthRecord = birth(mother, {.cid = child, .cid1 = secondChild, .isout = 1, .tempsex = pastSexOf(child)});
    birth(*secondMother, {.cid = secondChild, .cid1 = child, .isout = 1, .tempsex = pastSexOf(secondChild)});
    maySwap(*secondMother, child, secondChild, birthRecord);
    return child;
}

bool isOtherSelf(const person& p, int id) {
    return oneOf(id, {p.lostmemoryid, p.beforleaveid, p.beforlostmemoryid, p.beforlostid});
}

/// A husband and a father who are one man under two names count as the husband.
void mergeIdentities(person& mother) {
    // Once par0 equals the partner, settlePaternity treats the child as the partner's own.
    if (mother.par() == -1 || mother.par0 == -1 || mother.par() == mother.par0) return;
    if (isOtherSelf(who(mother.par()), mother.par0) || isOtherSelf(who(mother.par0), mother.par()))
        mother.par0 = mother.par();
}

bool keepsFatherSecret(const person& mother, const BirthPlan& plan) {
    const auto isRulersSpouse = [](int id) { return dns::kingid() != -1 && who(id).par() == dns::kingid(); };
    // par0 is a real id wherever this asks for it: with islier at 0 and no par0, settlePaternity
    // has already returned.
    if (plan.islier == 0 &&
        (mother.cha() == 0 || chance(0.3F) || (isRulersSpouse(mother.par0) && mother.blacknum < 60)))
        return true;
    return isfori(mother, /*withpos=*/true) && !dns::checklive(mother.par()) && mother.waitm <= 0;
}

/// The child of an affair, or of a mother who lies.
Paternity doubtfulPaternity(const person& mother, const BirthPlan& plan, int father, int beloved) {
    using namespace BirthKind;
    const bool namesBeloved = plan.islier == 1 && beloved != -1;
    // A repeated birth keeps its old kind and skips the draws below.
    if (plan.oldtype == fatherUnnamed || plan.oldtype == passedOffAsHusbands) return {plan.oldtype, father, father};
    if (plan.oldtype == loverNamed) return {loverNamed, namesBeloved ? beloved : father, father};
    if (keepsFatherSecret(mother, plan)) return {fatherUnnamed, -1, mother.par0};
    const int lover = namesBeloved ? beloved : mother.par0;
    // The lover is named when she lies, when waitm is above 0 or when no living husband could be
    // given out as the father; otherwise only once in a hundred.
    if (lover != -1 && (chance(0.01F) || mother.waitm > 0 || plan.islier == 1 || !dns::checklive(mother.par()))) {
        return {loverNamed, lover, father};
    }
    return {passedOffAsHusbands, mother.par(), mother.par0};
}

// The order of the tests matters. A forgotten father outranks everything; then come births with
// neither a lie nor the illicit flag, then the partner's own children despite that flag, and only
// the rest are doubtful. islier must already be 0 or 1.
Paternity settlePaternity(const person& mother, const BirthPlan& plan, int father) {
    using namespace BirthKind;
    const int partner = mother.par();
    const bool isPartners = mother.par0 == partner || mother.par0 == -1;
    if (mother.has(Flag::pregnantWhenLost)) return {fatherForgotten, -1, father};
    if (plan.islier != 1 && !mother.has(Flag::illicitPregnancy)) {
        if (isPartners && dns::checklive1(partner)) return {lawful, partner, partner};
        return {dns::checklive1(father) ? formerHusbands : posthumous, father, father};
    }
    if (isPartners && plan.islier == 0) {
        return {mother.waitm >= 1 || dns::checklive(partner) ? beforeTheWedding : fatherless, partner, partner};
    }
    return doubtfulPaternity(mother, plan, father, findlove(mother));
}

} // namespace

// A robust woman of 39 has 1 - 0.1 * 3 + 0.3 = 1.0, which makes a chance of 0.1. A minor's -10
// stays below zero whatever the tags add.
float pregran(const person& p) {
    float fertility = 1;
    if (!isAdult(p)) fertility = -10;
    if (p.age() >= 37) fertility = 1 - 0.1F * static_cast<float>(p.age() - 36);
    if (p.has(Tag::frail)) fertility -= 0.3F;
    if (p.has(Tag::robust)) fertility += 0.3F;
    if (p.has(Tag::sick)) fertility -= 0.3F;
    if (p.cds0.size() >= 4) fertility -= 0.9F;
    return 0.1F * fertility;
}

// With 900 slots left only c3 lets it count, with 500 it counts whatever the switches say, and
// with 60 only c20 does.
bool checkpreg(const person& p, bool c20, bool c3) {
    if (p.pregnum < 1) return false;
    const int slotsLeft = p.pregnum - dns::time();
    return (c3 || slotsLeft <= 810) && (c20 || slotsLeft > slotsOfRest);
}

// The child is due 180 slots before pregnum, so 181 to 269 covers the 89 slots leading up to that.
bool canbirth(const person& p) {
    return p.pregnum > 0 && inRange(p.pregnum - dns::time(), 181, 269) && dns::checklive(p.id);
}

bool dispreg(person& p, int eventnum, bool withlog, bool pasthappend, int isdead) {
    p.removeflag(Flag::illicitPregnancy);
    dns::pregpersons.set(p.id, -1);
    beginRest(p);
    p.par0 = -1;
    if (withlog) eventnum = recordUnder(eventnum, Event::pregnancyLost, titled(p));
    // What was foreseen comes before chance: a foreseen death ends the matter, and a foreseen
    // illness rules out both draws below.
    if (comesAsForeseen(p, Event::diesAfterMiscarriage, 7, eventnum)) return true;
    if (comesAsForeseen(p, Event::illAfterMiscarriage, 4, eventnum) || pasthappend) return false;
    const float risk = riskOfMiscarriage(p, isdead);
    // Two separate draws share one risk: at 0.06 she dies in 6 of 100 cases and falls ill in about
    // 6 of 100 of the others.
    if (chance(risk)) {
        recordUnder(eventnum, Event::diesAfterMiscarriage, titled(p), -1);
        return true;
    }
    if (chance(risk)) recordUnder(eventnum, Event::illAfterMiscarriage, titled(p), -1);
    return false;
}

// Belongs after birth, since settlePaternity reads both flags and par0.
void birthend(person& p) {
    beginRest(p);
    p.removeflag(Flag::pregnantWhenLost);
    p.removeflag(Flag::illicitPregnancy);
    p.removetag(Tag::pregnant);
    p.par0 = -1;
}

int birth0(person& p) {
    beginRest(p);
    if (fatherOfChild(p) == -1) {
        dispreg(p, -1, /*withlog=*/true, /*pasthappend=*/false, /*isdead=*/-1);
        return -1;
    }
    if (const int key = dns::checkhistory0(eventList(Event::givesBirth, 0, p.id)); key != -1) {
        const BirthPlan plan = takeForeseenBirth(key);
        // A child who already exists in this life cannot be born again; the plan is used up and a
        // new child comes instead.
        if (!dns::persons.contains(plan.cid)) {
            giveForeseenBirth(p, plan);
            return plan.cid;
        }
    }
    return giveNewBirth(p);
}

int birth(person& p, BirthPlan plan) {
    // May change par0, so it has to come before fatherOfChild.
    mergeIdentities(p);
    const int father = fatherOfChild(p);
    const int sex = plan.tempsex != -1 ? plan.tempsex : chance(0.5F) ? Sex::female : Sex::male;
    who(dns::creatperson(sex, Nation::home, 0, plan.cid)).tagsClear();
    // The past self is brought in after the fresh record's tags are cleared and before creatson is
    // given this life's parents.
    if (dns::persons_past.contains(plan.cid)) dns::copypastperson(plan.cid);
    dns::creatson(father, p.id, plan.cid);

    // Matters still at -1 are drawn here, ahead of settlePaternity, which reads islier.
    if (plan.isout == -1) plan.isout = chance(0.2F) && !ishougong(p);
    // From 0.05 for a mother neither sick nor frail up to 0.25 + 0.2 = 0.45 for one who is both.
    if (plan.isdead == -1) plan.isdead = chance((p.has(Tag::sick) ? 0.25F : 0.05F) + (p.has(Tag::frail) ? 0.2F : 0.0F));
    // A reason alone is not enough: with blacknum 60 the draw times 100 must also fall below 30.
    if (plan.islier == -1) plan.islier = hasReasonToLie(p) && static_cast<float>(p.blacknum) * 0.5F > 100 * draw();
    const Paternity paternity = settlePaternity(p, plan, father);
    return record(Event::givesBirth + plan.temp1500, titled(p), plan.cid, plan.cid1, paternity.kind, plan.isdead,
                  plan.islier, plan.isout, paternity.named, paternity.father);
}

int getcid() {
    person& unborn = dns::persons.create(dns::getapersonid());
    unborn.live = false;
    return unborn.id;
}
