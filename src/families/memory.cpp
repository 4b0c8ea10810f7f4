/*
 * Moves a character's past into an archive and later merges it back. lostmemory links the archive
 * through lostmemoryid and then wipes the live record; recovermemory follows that link and
 * combines both lives.
 */
#include "families/memory.h"

#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/pregnancy.h"
#include "families/second_self.h"
#include "state/persons.h"

void lostmemory(person& p, bool b1) {
    // The archive has to be made before the wiping below, or it would keep an emptied record.
    p.lostmemoryid = makeArchive(p, p.sex(), /*withlog=*/false);
    if (b1) return;
    for (const Flag flag : rememberedFlags) p.removeflag(flag);
    p.ben = p.fakeben = -1;
    p.onstartime = 0;
    if (checkpreg(p, /*c20=*/false, /*c3=*/true)) p.addflag(Flag::pregnantWhenLost);
    forgetFeelings(p);
    p.addtag(Tag::amnesiac);
    p.blacknum = 0;
}

void recovermemory(person& p, int eventnum) {
    if (p.lostmemoryid == -1) return;
    const person& archive = who(p.lostmemoryid);
    // -1 means that nothing is archived, so a second call returns at once.
    p.lostmemoryid = -1;
    p.removetag(Tag::amnesiac);
    p.blacknum = archive.blacknum;
    if (archive.onstartime != 0) p.onstartime = archive.onstartime;
    p.removeflag(Flag::pregnantWhenLost);
    if (p.ben == -1) p.ben = archive.ben;
    if (p.fakeben == -1) p.fakeben = archive.fakeben;
    carryFlags(rememberedFlags, archive, p);

    // Of two feelings with the same sign the stronger wins; against one of the other sign, the present one.
    for (const auto& [id, remembered] : IntMap(archive.loyalty)) {
        const int now = p.getloyalty(id);
        // Present 20 and remembered 50 give 50; present -10 and remembered 50 stay at -10.
        if (now == 0 || (now > 0 && remembered > now) || (now < 0 && remembered < now)) setloyalty0(p, id, remembered);
    }
    for (const auto& [id, remembered] : IntMap(archive.love)) {
        const int now = p.getlove(id);
        // The loyalties are merged by now, so someone known just from the archive counts as known
        // here.
        recordRekindling(p, id, remembered, now, /*known=*/p.getloyalty(id) != 0, eventnum);
        if (now < remembered || now == 0) setlove(p, id, remembered);
    }
    letOtherLovesFade(p);
}
