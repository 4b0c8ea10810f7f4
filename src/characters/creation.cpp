/*
 * Builds characters in three ways: from random draws, from two parents, or from a record of the
 * past life. Each way fills in a person already registered in the table, because the face
 * functions look the character up by id. Order matters throughout: traits are drawn before the
 * face is made beautiful or plain, age before talents, and family ties before a newborn's face and
 * name. Finished random and restored faces are marked for saving.
 */
#include "characters/creation.h"

#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/marriage.h"
#include "characters/names.h"
#include "state/calendar.h"
#include "state/recorder.h"
#include "state/tables.h"
#include "state/texts.h"

namespace {

/// The list of family names ends with those of the three foreign realms.
constexpr int foreignNames = 3;

// The upper bound of drawInt() is excluded, so the size itself is never drawn; leftOut also keeps
// that many entries at the end of the list out of reach.
int drawIndex(const std::vector<std::string>& list, int leftOut = 0) {
    return drawInt(0, static_cast<int>(list.size()) - leftOut);
}

void drawOrigins(person& p, int nation) {
    p.birthm = drawInt(1, 13);
    // Days run from 1 to 28, so the date exists in every month.
    p.birthd = drawInt(1, 29);
    if (nation == Nation::firstRealm) {
        p.prov = Place::firstRealm;
    } else {
        p.prov = nation == Nation::secondRealm ? Place::secondRealm : drawInt(0, 10);
    }
    p.desire = drawInt(1, 11);
    p.hjob0 = drawIndex(dns::aname0);
    p.hjob1 = drawIndex(dns::aname1);
    p.namel = drawIndex(dns::namel, foreignNames);
    p.namef = drawIndex(p.sex() == Sex::male ? dns::namef3 : dns::namef4);
}

// Looks only at traits already held, so the order in which drawCharacter() tries the tags matters.
bool isRuledOut(const person& p, Tag tag) {
    switch (tag) {
    case Tag::frail: return p.has(Tag::robust);
    case Tag::plain: return p.has(Tag::beautiful);
    case Tag::aloof: return p.has(Tag::likeable);
    case Tag::dull: return p.has(Tag::clever);
    case Tag::bornGeneral:
    case Tag::bornSchemer: return p.has(Tag::clever) || p.has(Tag::dull);
    case Tag::fickle: return p.has(Tag::faithful);
    default: return false;
    }
}

void drawCharacter(person& p) {
    p.setCha(drawInt(0, 3));
    if (chance(0.05F)) p.setCha(3);
    if (p.cha() == 0 && chance(0.05F)) p.addtag(Tag::aloof);
    if (p.cha() == 2 && chance(0.05F)) p.addtag(Tag::likeable);
    p.blacknum = static_cast<int>(50 * draw());
    // One in a hundred draws again, 50 higher: a draw of 0.5 gives 25 on the line above and 75
    // here.
    if (chance(0.01F)) p.blacknum = static_cast<int>(50 * draw()) + 50;
    // The count is checked before each try, so the loop adds nothing more once three tags are
    // held; an aloof or likeable drawn above uses up one of them.
    for (int number = 1; number < std::ssize(dns::tag_r) && p.tagsCount() <= 2; ++number) {
        const auto tag = static_cast<Tag>(number);
        if (chance(dns::tag_r[number]) && !isRuledOut(p, tag)) p.addtag(tag);
    }
}

void makeForeign(person& p, int nation) {
    // With 100 family names this is 97, so the three realms take 97, 98 and 99, the entries that
    // drawOrigins() leaves out.
    const int firstForeignName = static_cast<int>(dns::namel.size()) - foreignNames;
    if (nation == Nation::firstRealm) p.namel = firstForeignName;
    if (nation == Nation::secondRealm) p.namel = firstForeignName + 1;
    if (nation != Nation::farRealm) return;
    p.removetag(Tag::plain);
    // creatperson() may already have called ugly(), so dropping the tag is not enough: the plain
    // eyes or mouth must be replaced as well.
    dns::beauty(p.id);
    p.pjob = Office::farForeigner;
    p.namel = firstForeignName + 2;
}

} // namespace

void drawTalents(person& p, float maturity) {
    std::array<int, 2> talents{};
    for (int& skill : talents) {
        skill = drawInt(0, dns::elength);
        // The level is 2 to 7. A span of 100 gives 90 to 189 points before maturity scales them.
        const int span = dns::sexp[drawInt(1, 7) + 1];
        p.adde(skill, span + drawInt(0, span) - 10);
    }
    for (const int skill : talents) p.sete(skill, static_cast<int>(maturity * static_cast<float>(p.e(skill))));
}

void drawSecondHobby(person& p) {
    p.hobby1 = drawInt(0, dns::elength);
    p.setHobby1l(drawInt(0, 10));
}

namespace dns {

int getapersonid(bool save) {
    const auto taken = [](int id) { return persons.contains(id) || persons_past.contains(id) || usedid.contains(id); };
    // With 40 people the search starts at 41, past the ids most likely in use, and goes back to 1
    // only on reaching the limit.
    int id = persons.size() + 1;
    while (id < PersonTable::idLimit && taken(id)) ++id;
    // Past the largest id that a save can hold, the first free one: two lives of the largest court leave many.
    for (id = id < PersonTable::idLimit ? id : 1; id < PersonTable::idLimit && taken(id);) ++id;
    if (id >= PersonTable::idLimit) fail("every person id is taken:", id);
    // Without save nothing is reserved, so a second call returns the same id unless the first has
    // been registered meanwhile; creatperson() registers it at once.
    if (save) usedid.add(id);
    return id;
}

int creatperson(int sex, int nation, int age, int id) {
    if (id == -1) id = getapersonid();
    if (sex == -1) sex = chance(0.5F) ? Sex::male : Sex::female;
    person& p = persons.create(id);
    p.drawSchedule();
    p.setSex(sex);
    drawOrigins(p, nation);
    creatface(id, sex, nation);
    drawCharacter(p);
    p.setAge(age == -1 ? drawInt(10, 40) : age);
    // The factor is 0.5 at age 20 and 1.0 at 40, and stays at 1.2 from 48 on.
    drawTalents(p, std::min(0.025F * static_cast<float>(p.age()), 1.2F));
    drawSecondHobby(p);
    if (p.has(Tag::beautiful)) beauty(id);
    if (p.has(Tag::plain)) ugly(id);
    // Runs after the other draws because it overrides the family name and may rework the finished
    // face.
    makeForeign(p, nation);
    savenewface(id);
    return id;
}

void nameApartFromSiblings(person& child) {
    if (child.age() > 0 || persons_past.contains(child.id) || child.namefs) return;
    const auto sharesName = [&] {
        for (const int parent : {child.fa, child.mo, child.fa0, child.mo0}) {
            const person* p = persons.find(parent);
            if (!p) continue;
            // A son is never named after his father, nor a daughter after her mother.
            if (rename(parent) == rename(child.id)) return true;
            for (const IntSet* children : {&p->cds, &p->cds0}) {
                for (const int id : *children) {
                    // Only living siblings count, so a dead child's name may be used again.
                    if (id != child.id && checklive(id) && rename(id) == rename(child.id)) return true;
                }
            }
        }
        return false;
    };
    const int count = static_cast<int>((child.sex() == Sex::male ? namef3 : namef4).size());
    // Steps through the list and wraps at its end. The limit on tries ends the loop even when
    // every name is taken; the last one tried then stays.
    for (int tries = 1; tries < count && sharesName(); ++tries) child.namef = (child.namef + 1) % count;
}

int creatson(int fa, int mo, int cid) {
    person &child = who(cid), &father = who(fa), &mother = who(mo);
    child.setAge(0);
    child.mo = child.mo0 = mo;
    child.fa0 = fa;
    mother.cds.add(cid);
    mother.cds0.add(cid);
    father.cds0.add(cid);
    // Needs the parent links set above, since it finds both parents through the child.
    creatsonface(cid);
    child.namel = mother.namel;
    child.namels = mother.namels;
    child.pos = mother.pos;
    child.prov = mother.prov;
    child.birthm = emon;
    child.birthd = eday;
    for (int skill = 0; skill < elength; ++skill) child.sete(skill, 0);
    child.setPre(0);

    for (const auto& [id, loyalty] : mother.loyalty) {
        // Halving drops the fraction: the mother's 75 toward someone becomes the child's 37, and 1
        // becomes 0. The next loop does the same for what others feel toward her.
        if (checklive(id)) setloyalty0(child, id, loyalty / 2);
    }
    for (const auto& [id, loyalty] : mother.reloyalty) {
        if (checklive(id)) setloyalty0(who(id), cid, loyalty / 2);
    }
    bondParentAndChild(mother, child);
    if (isdefo(child)) child.addPre(-20);
    // Compares full names, so the family name and the parents' lists of children must be set by
    // now.
    nameApartFromSiblings(child);
    record(Event::newcomerAppears, child.pos, cid);
    return cid;
}

void creatpastperson(int pid, int age) {
    if (persons.contains(pid)) return;
    person& p = persons.create(pid);
    copypastperson(pid);
    p.setAge(age);
}

void copypastperson(int pid) {
    person& p = who(pid);
    const person& past = who(pid, /*ispast=*/true);
    p.face = past.face;
    if (past.schedule) {
        // A schedule of its own, not a shared pointer, so that changes in this life leave the past
        // record as it was.
        p.schedule = std::make_shared<Schedule>(*past.schedule);
    } else {
        p.drawSchedule();
    }
    savenewface(pid);
    p.tagsClear();
    // Only tags numbered from robust to fickle carry over; a past tag outside that range is
    // dropped.
    for (int number = static_cast<int>(Tag::robust); number <= static_cast<int>(Tag::fickle); ++number) {
        if (past.has(static_cast<Tag>(number))) p.addtag(static_cast<Tag>(number));
    }
    p.live = true;
    for (const auto field : {&person::namel, &person::namef, &person::birthm, &person::birthd, &person::prov,
                             &person::hjob0, &person::hjob1, &person::desire, &person::hobby1}) {
        p.*field = past.*field;
    }
    p.namels = past.namels;
    p.namefs = past.namefs;
    p.setHobby1l(past.hobby1l());
    for (const Flag known : {Flag::firstHobbyKnown, Flag::secondHobbyKnown}) {
        if (past.has(known)) p.addflag(known, /*withoutact=*/true);
    }
}

} // namespace dns
