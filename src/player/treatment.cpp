/*
 * Settles what illness brings to a meeting between the player and one person. checkheal lets a
 * skilled friend cure the player first, then has a sick acquaintance cured, or sometimes only
 * comforted. The physician's id runs from checkcanuse3003 through cure to sub3003lo, with -1
 * standing for no physician.
 */
#include "player/treatment.h"

#include "offices/holders.h"
#include "player/encounter.h"

namespace {

/// The level of medicine that cures an illness met on an outing.
constexpr int healerLevel = 5;

/// `physician` is -1 when the player treats the patient herself.
void cure(person& patient, int physician) {
    record(Event::healsAcquaintance, titled(patient), physician);
    patient.removetag(Tag::sick);
    dns::sub3003lo(patient.id, physician);
    acquaint(patient);
    addRegard(patient, +10, personal);
    mayFallForPlayer(patient, +20);
    thePlayer().addPre(+1);
}

void comfort(person& patient) {
    record(Event::comfortsSickAcquaintance, titled(patient), -1);
    addRegard(patient, +3, personal);
    acquaint(patient);
    mayFallForPlayer(patient, +3, tentative);
}

} // namespace

bool dns::checkheal(int tid) {
    person& p = who(tid);
    person& player = thePlayer();
    if (player.has(Tag::sick) && regardOf(p) > 50 && p.skill(Skill::medicine) >= healerLevel) {
        record(Event::friendTendsSickPlayer, titled(p));
        player.removetag(Tag::sick);
        return true;
    }
    if (!isClose(p) || !p.has(Tag::sick)) return false;
    int physician = checkcanuse3003(healerLevel, /*checkflag10=*/true);
    // A sick physician cannot be called to his own bed.
    if (physician == tid) physician = -1;
    // The -1 is ambiguous: it comes back both when the player is skilled enough and when nobody
    // can be called, so her skill is tested again.
    if (physician != -1 || player.skill(Skill::medicine) >= healerLevel) {
        cure(p, physician);
        return true;
    }
    if (!chance(0.3F)) return false;
    comfort(p);
    return true;
}

int dns::checkcanuse3003(int lv, bool checkflag10) {
    if (thePlayer().skill(Skill::medicine) >= static_cast<float>(lv)) return -1;
    const int physician = rejobp(Office::courtPhysician);
    return checklive(physician, {.check10 = checkflag10}) && regardOf(who(physician)) >= 70 ? physician : -1;
}

void dns::sub3003lo(int id1, int id3003) {
    if (!checklive(id3003)) return;
    person& physician = who(id3003);
    addlo(who(id1), id3003, +10);
    physician.addPre(+3);
    // Unless he loves her, each call costs regard, which can take him below the 70 that
    // checkcanuse3003 demands.
    if (!lovesPlayer(physician)) addRegard(physician, -20, mild);
}
