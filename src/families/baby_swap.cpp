// The swap in the cradle.
#include "families/swapped_children.h"

#include <algorithm>
#include <utility>

#include "characters/kin.h"
#include "families/recognition.h"
#include "families/second_self.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

// The greater eff of the mother and her partner counts; with no partner it is her own.
int householdInfluence(const person& mother) {
    return mother.par() == -1 ? mother.eff : std::max(mother.eff, who(mother.par()).eff);
}

bool holdsOffice(const person& p) { return p.job() >= 1 && p.job() != Office::servant; }

/// An infamous mother of a humble house swaps her baby on purpose with that of a far greater one.
bool swapsOnPurpose(const person& mother, const person& victim) {
    if (holdsOffice(mother) || (mother.par() != -1 && holdsOffice(who(mother.par())))) return false;
    // Both limits are inclusive: houses of 350 and 150 differ by 200 and pass, while 350 and 151
    // do not.
    return householdInfluence(victim) - householdInfluence(mother) >= 200 && mother.blacknum >= 50;
}

/// Exchanges the birth fathers or the birth mothers; both babies may have the same one.
void exchangeBirthParents(person& a, person& b, int person::*birthParent, int parentOfA, int parentOfB) {
    a.*birthParent = parentOfB;
    b.*birthParent = parentOfA;
    // Both removals come before both additions because the babies may share this parent. Adding b
    // first and removing it afterwards would lose b from the shared list.
    if (parentOfA != -1) who(parentOfA).cds0.remove(a.id);
    if (parentOfB != -1) who(parentOfB).cds0.remove(b.id);
    if (parentOfA != -1) who(parentOfA).cds0.add(b.id);
    if (parentOfB != -1) who(parentOfB).cds0.add(a.id);
}

void exchangeInbornTraits(person& a, person& b) {
    // Covers the tags numbered from 0 to mute, so a tag's number decides whether it is exchanged
    // here.
    for (int number = 0; number <= static_cast<int>(Tag::mute); ++number) {
        const Tag tag{number};
        const bool onA = a.has(tag);
        a.mark(tag, b.has(tag));
        b.mark(tag, onA);
    }
    std::swap(a.blacknum, b.blacknum);
    std::swap(a.desire, b.desire);
    // Both levels are read before either is set; otherwise the second setter would pass on a level
    // already replaced.
    const int levelOfA = a.hobby1l(), levelOfB = b.hobby1l();
    std::swap(a.hobby1, b.hobby1);
    a.setHobby1l(levelOfB);
    b.setHobby1l(levelOfA);
}

} // namespace

namespace dns {

// Only records the swap; dochangechilds carries it out. The mother of cid0 is the one who may act
// on purpose, with the mother of cid as her victim.
void changechilds(int cid, int cid0, int eventnum) {
    person &first = who(who(cid).mo), &second = who(who(cid0).mo);
    const bool onPurpose = swapsOnPurpose(second, first);
    const int plan = checkhistory0(eventList(Event::babiesSwapped, 0, first.id));
    // An awakened first mother always prevents the swap, an awakened second mother only when she
    // doesn't intend it.
    if (plan == -1 || first.has(Tag::awakened) || (second.has(Tag::awakened) && !onPurpose)) return;

    int type = Event::babiesSwapped + setprehiend(plan);
    // A watcher is sought only if setprehiend left the type unchanged; otherwise -1 is recorded.
    const int watcher = type == Event::babiesSwapped ? gettag22fami(first.id, 2) : -1;
    if (watcher != -1) type = awakened(type);
    recordUnder(eventnum, type, titled(first), titled(second), onPurpose, cid, cid0, watcher);
}

void dochangechilds(int id1, int id2, int num1) {
    person &a = who(id1), &b = who(id2);
    a.changeid = id2;
    b.changeid = id1;
    // This has to be a copy, since the next call overwrites the face of a.
    const Ints faceOfA = a.face;
    takeFace(a, b.face);
    takeFace(b, faceOfA);
    std::swap(a.schedule, b.schedule);
    // The parents are looked up as arguments, before the exchange writes either field.
    exchangeBirthParents(a, b, &person::fa0, getfa(a), getfa(b));
    exchangeBirthParents(a, b, &person::mo0, getmo(a), getmo(b));
    exchangeInbornTraits(a, b);
    // With num1 = 1 only b is flagged; with any other value both children are flagged as swapped
    // by mistake.
    if (num1 == 1) {
        b.addflag(Flag::swappedByDesign);
    } else {
        a.addflag(Flag::swappedByMistake);
        b.addflag(Flag::swappedByMistake);
    }
}

} // namespace dns
