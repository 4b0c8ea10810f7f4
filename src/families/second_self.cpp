/*
 * Carries skills, looks, feelings and the player's mark between the records of one life, and
 * freezes a copy of a record as an archive. The functions work directly on the `person` they are
 * given. A love counts from 70 up, both when an old love is recorded as rekindled and when other
 * loves fade.
 */
#include "families/second_self.h"

#include "characters/creation.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "state/recorder.h"
#include "state/tables.h"

void copySkills(const person& from, person& to) {
    for (int skill = 0; skill < dns::elength; ++skill) to.sete(skill, from.e(skill));
}

void takeFace(person& p, Ints face) {
    p.face = std::move(face);
    // The list must not be empty, since its first entry is overwritten with the id.
    p.face[0] = p.id;
    dns::savenewface(p.id);
}

int makeArchive(const person& p, int sex, bool withlog) {
    person& archive = who(dns::creatperson(sex, Nation::home, /*age=*/-1));
    p.copyto(archive, withlog);
    // Set after `copyto`, so that nothing copied from `p` can undo it.
    archive.live = false;
    archive.addflag(Flag::archived);
    dns::savedead.add(archive.id);
    return archive.id;
}

void forgetFeelings(person& p) {
    for (const int id : p.loyalty.keys()) setloyalty0(p, id, 0);
    for (const int id : p.love.keys()) setlove(p, id, 0);
}

void recordRekindling(const person& p, int beloved, int remembered, int recent, bool known, int eventnum) {
    if (remembered < 70) return;
    if (recent >= 70) {
        recordUnder(eventnum, Event::lovedInBothLives, p.id, beloved);
    } else if (known) {
        recordUnder(eventnum, Event::oldLoveRemembered, p.id, beloved);
    }
}

void letOtherLovesFade(person& p) {
    if (p.getlove(dns::hid) < 70 || p.has(Tag::fickle)) return;
    // Walks a copy, because `setlove` changes `p.love`. A love of 85 drops to 69, just under the
    // mark.
    for (const auto& [id, love] : IntMap(p.love)) {
        if (love < 70 || id == dns::hid || !dns::checklive1(id)) continue;
        record(Event::oldLoveFadesForPlayer, p.id, id);
        setlove(p, id, 69);
    }
}

void takeStar(person& from, person& to) {
    const int star = from.onstar();
    from.setOnstar(Star::none);
    to.setOnstar(star);
}
