// The words in which the conditions of pending events are written. They take person ids, as a record holds them. All
// but the tests of who is there fail for an id that names nobody in this life.
#pragma once

#include "base/random.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "families/recognition.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "offices/throne.h"
#include "pending/plan.h"
#include "state/persons.h"
#include "state/stores.h"

namespace planned {

constexpr int player = Cast::player;

// Who is there.
inline bool known(int id) { return dns::persons.contains(id); }
/// All are alive and have not left.
inline bool live(auto... ids) { return (dns::checklive(ids) && ...); }
/// Live and not busy in this slot.
inline bool atLeisure(int id) { return dns::checklive(id, {.check10 = true}); }
/// Both live, and at one place.
inline bool together(int one, int other) { return live(one, other) && who(one).pos == who(other).pos; }
/// Both live, and at one workplace.
inline bool workTogether(int one, int other) { return live(one, other) && dns::issameworkpos(one, other); }
/// All are live consorts.
inline bool liveConsorts(auto... ids) { return live(ids...) && (ishougong(who(ids)) && ...); }

// Where they are.
/// All live in the capital.
inline bool atHome(auto... ids) { return ((who(ids).pos == Place::capital) && ...); }
inline bool inPalace(int id) { return inhougong(who(id), /*withjob5=*/false); }
inline bool sameSideOfPalaceWall(int one, int other) { return inPalace(one) == inPalace(other); }
inline bool mayMove(int id) { return canmove(who(id), /*withoutfori=*/true); }

// What they are.
inline bool has(int id, auto mark) { return who(id).has(mark); }
/// One of them remembers the past life.
inline bool awake(auto... ids) { return (has(ids, Tag::awakened) || ...); }
inline bool sick(int id) { return has(id, Tag::sick); }
inline bool male(int id) { return who(id).sex() == Sex::male; }
inline bool female(int id) { return who(id).sex() == Sex::female; }
inline int age(int id) { return who(id).age(); }
inline bool aged(int id, int from, int to) { return inRange(age(id), from, to); }
inline int infamy(int id) { return who(id).blacknum; }
/// With child, and it shows.
inline bool pregnant(int id) { return checkpreg(who(id), /*c20=*/false, /*c3=*/false); }
/// With child, whether or not it shows.
inline bool hasConceived(int id) { return checkpreg(who(id), /*c20=*/false, /*c3=*/true); }
/// Whether `one` has more experience in a skill.
inline bool betterAt(int skill, int one, int other) { return who(one).e(skill) > who(other).e(skill); }

// Their standing.
inline int job(int id) { return who(id).job(); }
inline int eff(int id) { return who(id).eff; }
inline int department(int id) { return dns::getjobt(job(id)); }
/// The level of the highest office or title; lower is higher.
inline int rankLevel(int id) { return dns::getjobl(tjob(who(id))); }
inline bool servesState(int id) { return isworker(who(id), /*withgen=*/true, /*onlycenter=*/false); }
inline bool wealthy(int id) { return dns::checkrich(id, 0); }
/// Wealthy by an office or a title of the court.
inline bool noble(int id) { return dns::checkrich(id, 2); }
inline bool lowborn(int id) { return isjian(who(id)); }
inline bool entertainer(int id) { return isjian(who(id), /*onlysinger=*/true); }
inline bool religious(int id) { return ismonk(who(id)); }
inline bool condemned(int id) { return oneOf(job(id), {Office::convict, Office::bondservant}); }
inline bool courtArtist(int id) { return oneOf(job(id), {Office::hanlinZitherMaster, Office::hanlinDanceMaster}); }
inline bool isHostage(int id) { return oneOf(job(id), {Office::firstRealmHostage, Office::secondRealmHostage}); }

// What they are to each other.
inline int loyalty(int id, int toward) { return who(id).getloyalty(toward); }
inline int love(int id, int toward) { return who(id).getlove(toward); }
inline bool inLove(int id, int with) { return love(id, with) >= 70; }
/// The one they love most; -1 for none.
inline int belovedOf(int id) { return findlove(who(id), /*notleave=*/true); }
inline int partner(int id) { return who(id).par(); }
inline bool engaged(int id) { return who(id).waitm > 0; }
inline bool married(int id) { return ismarried(who(id), /*withpre=*/false); }
/// `other` is the partner of `one`, whose wedding is past.
inline bool wedTo(int one, int other) { return partner(one) == other && !engaged(one); }
inline bool freeToMarry(auto... ids) { return (canmarry(who(ids)) && ...); }
inline bool isParent(int parent, int child) { return parent != -1 && oneOf(parent, {who(child).fa, who(child).mo}); }
inline bool shareParent(int one, int other) {
    const person &a = who(one), &b = who(other);
    return (a.fa != -1 && a.fa == b.fa) || (a.mo != -1 && a.mo == b.mo);
}
inline int mentorOf(int id) { return who(id).ma; }
inline int masterOf(int id) { return who(id).master; }
/// A servant at hand; -1 for none.
inline int servantOf(int id) { return get3006(who(id), /*only3006=*/false); }
/// A relative at hand who remembers the past life, by the given reach of the search; -1 for none.
inline int awakenedKin(int id, int reach) { return dns::gettag22fami(id, reach); }

// The player.
inline float playerSkill(int skill) { return thePlayer().skill(skill); }
inline bool metPlayer(int id) { return has(id, Flag::metPlayer); }
inline int star(int id) { return who(id).onstar(); }
inline bool disliked(int id) { return star(id) == Star::disliked; }
inline bool dearToPlayer(int id) { return star(id) > Star::followed || loyalty(id, player) > 0; }
/// The ruler does as she wishes.
inline bool swaysRuler() { return dns::cancontrlking(/*withmo=*/false); }
/// The ruler or the dowager does.
inline bool swaysCourt() { return dns::cancontrlking(/*withmo=*/true); }

// The court.
inline int ruler() { return dns::kingid(); }
/// The official at this rank of influence.
inline int mightiest(int rank = 0) { return dns::powerp[rank]; }
inline bool isMighty(int id) { return dns::powerp.contains(id); }
/// Whether a story flag is set.
inline bool story(std::string_view flag) { return dns::flags[flag]; }

} // namespace planned
