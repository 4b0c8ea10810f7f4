/*
 * Decides whether an encounter of two people conceives a child and, as a separate step, writes the
 * pregnancy into the mother. checkpregran answers without changing either person, while getpreg
 * sets the mother's fields. Both tell father from mother by the sex of the first person, so a
 * couple may be passed in either order.
 */
#include "parties/conception.h"

#include "base/random.h"
#include "characters/pregnancy.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

constexpr int slotsOfPregnancy = 1080;

/// The story keeps some from having children: those who live for the player, and two whose fates are written.
bool staysChildless(const person& p) {
    return !isAdult(p) || p.isPlayer() || p.getlove(Cast::player) > 99 || p.id == Cast::youngGeneral ||
           (p.id == Cast::chancellorDaughter && p.par() == Cast::elderSon && !p.has(Tag::awakened));
}

/// An awakened mother keeps the father to herself.
bool carriesLoversChild(person& mother, const person& father) {
    if (mother.has(Tag::awakened)) return false;
    mother.addflag(Flag::illicitPregnancy);
    mother.par0 = father.id;
    return true;
}

} // namespace

bool dns::checkpregran(person& p1, person& p2) {
    if (!chance(0.2F) || !bothAdults(p1, p2)) return false;
    const person& father = p1.sex() == Sex::male ? p1 : p2;
    const person& mother = p1.sex() == Sex::male ? p2 : p1;
    if (father.getlove(Cast::player) > 69 || checkpreg(mother, /*c20=*/true, /*c3=*/true)) return false;
    // With waitm above 0 on either side only one try in five goes on. Together with the first draw
    // that leaves 0.2 * 0.2 = 0.04, before pregran is asked.
    if ((p1.waitm > 0 || p2.waitm > 0) && chance(0.8F)) return false;
    return chance(pregran(mother));
}

bool dns::getpreg(person& p1, person& p2, int type) {
    const person& father = p1.sex() == Sex::male ? p1 : p2;
    person& mother = p1.sex() == Sex::male ? p2 : p1;
    if (staysChildless(p1) || staysChildless(p2) || checkpreg(mother, /*c20=*/true, /*c3=*/true)) return false;
    mother.par0 = -1;
    // This is written before the child's origin is settled, so a false from carriesLoversChild
    // below still leaves the mother pregnant.
    mother.pregnum = time() + slotsOfPregnancy;
    if (type == 1 && !carriesLoversChild(mother, father)) return false;
    if (mother.par() != father.id || mother.waitm > 0) return carriesLoversChild(mother, father);
    // With type 1 and the husband as father, his id has just been put into par0. It is cleared
    // again here, while illicitPregnancy stays set.
    mother.par0 = -1;
    return true;
}
