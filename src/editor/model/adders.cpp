/*
 * Creates characters for the editor and fits them to those they are attached to. Each routine
 * makes a bare person through creatperson, then sets age, standing and ties. Age comes first,
 * because prestige and skills are scaled by it, and the links to parents or mentor must be in
 * place before randomskill looks for someone to take after.
 */
#include "editor/model/adders.h"

#include "base/log.h"
#include "base/random.h"
#include "characters/creation.h"
#include "characters/kin.h"
#include "editor/model/person_form.h"
#include "editor/model/wording.h"
#include "state/persons.h"
#include "state/tables.h"

namespace addp {
namespace {

/// The young have earned only a part of the standing they are born or taught to.
void inheritPrestige(person& p, float standing) {
    // Full standing is reached at 50. At 25, with a standing of 300 and a draw of 5, half of 305
    // is cut to 152.
    const float earned = std::min(static_cast<float>(p.age()) / 50, 1.0F);
    p.setPre(static_cast<float>(static_cast<int>(earned * (standing + static_cast<float>(drawInt(-10, 10))))));
}

/// A child younger than the last one, born when both parents were adults: the younger parent's years past 18 bound
/// it, which a child of 1 born to parents of 18 would pass.
int ageOfNextChild(const person& parent, const person& partner) {
    // Takes the last entry of cds as the youngest child. Parents of 30 and 26 whose last child is
    // 5 get, on a draw of 3, a child of 2.
    const int age = parent.cds.empty() ? std::min(parent.age(), partner.age()) - drawInt(18, 22)
                                       : who(parent.cds.items().back()).age() - drawInt(2, 5);
    return std::min(age < 0 ? 1 : age, std::min(parent.age(), partner.age()) - person::adultAge);
}

int experienceOf(int id, int skill) { return id == -1 ? 0 : who(id).e(skill); }

} // namespace

int creatperson(int sex, int nation, int id) {
    if (dns::persons.contains(id)) fail("there is already a person", id);
    return dns::creatperson(sex, nation, -1, id);
}

int creatson(int parentId, int sex, int id) {
    traceLine("creatson");
    person& parent = who(parentId);
    if (parent.par() == -1) return -1;
    person& partner = who(parent.par());
    // Checked before anything is created, so a refusal leaves no half-made child behind.
    for (const person* each : {&parent, &partner}) {
        if (each->age() < person::adultAge) refuse("childOfMinor", rename1(each->id));
    }
    person& child = who(creatperson(sex, Nation::home, id));
    // Must run before the child joins cds, or ageOfNextChild would take the newcomer for its own
    // elder sibling.
    child.setAge(ageOfNextChild(parent, partner));
    inheritPrestige(child, (parent.pre() + partner.pre()) / 2);
    parent.cds.add(child.id);
    partner.cds.add(child.id);
    const bool parentIsFather = parent.sex() == Sex::male;
    const person& father = parentIsFather ? parent : partner;
    child.fa = father.id;
    child.mo = parentIsFather ? partner.id : parent.id;
    child.namel = father.namel;
    child.namels = father.namels;
    child.prov = father.prov;
    dns::creatsonface(child.id);
    randomskill(child.id);
    return child.id;
}

int creatapp(int mentorId, int id) {
    person& mentor = who(mentorId);
    person& pupil = who(creatperson(Sex::male, Nation::home, id));
    const int youngest = std::max(mentor.age() - 30, 18);
    // The upper bound is exclusive. A mentor of 50 gets a pupil of 20 to 39.
    pupil.setAge(drawInt(youngest, std::max(youngest, mentor.age() - 11) + 1));
    inheritPrestige(pupil, mentor.pre());
    pupil.ma = mentorId;
    mentor.apps.add(pupil.id);
    randomskill(pupil.id);
    return pupil.id;
}

int createmploy(int mid, int id) {
    const person& master = who(mid);
    person& servant = who(creatperson(master.sex(), Nation::home, id));
    servant.setAge(std::max(master.age() + drawInt(-2, 3), 1));
    servant.setPre(0);
    servant.setJob(Office::servant);
    setmaster(servant, mid);
    return servant.id;
}

void randomskill(int id) {
    person& p = who(id);
    // Nothing is known up to the age of 10 and everything from 50; at 30 the factor is 0.5.
    const float maturity = std::clamp(static_cast<float>(p.age() - 10) / 40, 0.0F, 1.0F);
    for (int skill = 0; skill < dns::elength; ++skill) {
        // Takes the better of two elders, with a mentor standing in for the mother. From 400 and
        // 300, a draw of 80 gives 320, which at the age of 30 becomes 160.
        int experience = std::max({experienceOf(p.fa, skill), experienceOf(p.ma != -1 ? p.ma : p.mo, skill), 0});
        if (experience > 0)
            experience = static_cast<int>(static_cast<float>(drawInt(50, 110)) / 100 * static_cast<float>(experience));
        p.sete(skill, static_cast<int>(maturity * static_cast<float>(experience)));
    }
    // Without elders the loop has set every skill to 0, so talents are drawn instead.
    if (p.fa == -1 && p.mo == -1 && p.ma == -1) drawTalents(p, maturity);
    drawSecondHobby(p);
}

int drawExperience(int level) {
    // Returns early because level - 1 would otherwise index before the table.
    if (level == 0) return 0;
    const int reached = 2 * at(dns::sexp, level - 1);
    return level == 10 ? reached : reached - 10 + drawInt(0, dns::sexp[level]);
}

} // namespace addp
