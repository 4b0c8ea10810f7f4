/*
 * Moves one person's loyalty toward another and keeps the entry mirrored on the other side at the
 * same value. Ordinary changes enter through `addlo` or `addlo0`, are scaled by influence and
 * traits, and pass through `setloyalty` into `moveLoyalty`, which applies the stop before enmity
 * and the bounds. `setloyalty0` bypasses those rules and stores or removes an exact value. `addlo`
 * may then call `spreadLoyalty`, whose shares return through `shiftLoyalty` and so spread no
 * further. Recognition by a father and the stance of elders build on the same entries.
 */
#include "characters/loyalty.h"

#include <limits>

#include "base/random.h"
#include "characters/creation.h"
#include "characters/influence.h"
#include "characters/kin.h"
#include "characters/loyalty_spread.h"
#include "characters/office_changes.h"
#include "characters/strong_feelings.h"
#include "families/households.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "pending/notices.h"
#include "state/persons.h"
#include "state/vocabulary.h"

namespace {

/// The lowest loyalty that a loss without heat reaches.
constexpr int lastStopBeforeEnmity = -29;

/// The mighty, and the hostile, are slow to warm to the player.
int scaledByInfluence(const person& p, int gain) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    const int playerInfluence = thePlayer().eff;
    float ratio = p.eff >= 0 ? infinite : -infinite;
    if (playerInfluence != 0) ratio = static_cast<float>(p.eff) / static_cast<float>(playerInfluence);
    // With 50 against the player's 100 the ratio is 0.5, so a gain of 10 becomes 6; a holder
    // hostile to her then keeps 3.
    if (ratio >= 0.3F) gain = static_cast<int>(gain * (ratio < 0.8F ? 0.67 : 0.34));
    if (p.getloyalty(Cast::player) < 0) gain = shareOf(gain, 0.5F);
    // Rounding may wipe out a small gain. A holder with less influence than the player still gives
    // 1, while at a ratio of 1 or more a gain of 1 ends as 0.
    return gain <= 0 && ratio < 1 ? 1 : gain;
}

// The traits read here are those of the person the feeling is for; the holder's own aloofness is
// applied in `moveLoyalty`. For a target with both traits a gain of 10 becomes 12, then 9.
int scaledByTraits(const person& target, int change) {
    if (target.has(Tag::likeable)) change = shareOf(change, change > 0 ? 1.2F : 0.8F);
    if (target.has(Tag::aloof) && change > 0) change = shareOf(change, 0.8F);
    return change;
}

/// The protector warms to nobody but the player, and the devoted never cool toward her.
bool isUnmoved(const person& p, int id0, int add) {
    if (id0 == Cast::player) return add < 0 && p.has(Flag::devoted);
    return p.id == Cast::protector && add >= 1;
}

/// Those who remember the past life have no love left for the ruler.
bool distrustsRuler(const person& p, int id0, int add) {
    return add >= 1 && p.has(Tag::awakened) && id0 == dns::kingid();
}

/// Tells the player how far `p`'s loyalty toward her moved: the change that happened, which a loyalty at its bound
/// cuts short, and not the one that was asked.
void notifyPlayer(const person& p, int id0, int before) {
    const int change = p.getloyalty(id0) - before;
    if (change != 0 && id0 == Cast::player && dns::checklive(p.id))
        root::addchangelo({ChangeNotice::loyalty, p.id, change});
}

/// Moves `p`'s loyalty to the value that `aim` makes of the present one.
void moveLoyalty(person& p, int id0, bool oncreat, bool canheat, auto aim) {
    if (id0 == -1 || id0 == p.id || p.isPlayer() || (!oncreat && !dns::checklive(p.id))) return;
    // Looked up before the entry is made: a loyalty toward someone missing fails whole, never half written.
    person& target = who(id0);
    const FeelingWrite write(p, Feelings::loyalty, id0);
    int& loyalty = p.loyalty.ensure(id0);
    const int before = loyalty;
    int value = aim(loyalty);
    // Only a fall from -30 or above to below -30 is stopped: -20 less 15 ends at -29. A holder
    // already at -31 goes on falling.
    if (!canheat && loyalty >= -30 && value < -30) value = lastStopBeforeEnmity;
    int change = value - loyalty;
    // This also shortens a plain `setloyalty`: an aloof holder sent from 0 to 15 arrives at 10, so
    // callers can't count on the exact value.
    if (change >= 1 && p.has(Tag::aloof) && id0 != Cast::player) change = shareOf(change, 0.7F);
    loyalty = std::clamp(loyalty + change, -100, 100);
    write.written(before, loyalty);
    mirrorLoyalty(target, p.id, loyalty);
}

void changeTowardLiving(person& p, int id, int change) {
    if (dns::checklive(id)) shiftLoyalty(p, id, change, /*canheat=*/true);
}

/// A consort who bears the mother no goodwill may question whose child it is.
void mayQuestionPaternity(const person& child, int eventnum) {
    const bool isRulersChild = child.fa0 == -1 || child.fa0 == dns::kingid();
    for (const int consort : dns::getallwife(/*checkleave=*/true)) {
        if (consort == child.mo) continue;
        // The draw comes before the loyalty test, so a consort uses up a random number whatever
        // she feels. At most one petition results.
        const bool dares = chance(isRulersChild ? 0.01F : 0.15F);
        if (!dares || who(consort).getloyalty(child.mo) >= 1) continue;
        dns::addapply0({PetitionKind::harem, eventnum, HaremOffence::conspiracy, consort, child.mo,
                        isRulersChild ? 0 : 1, child.id});
        return;
    }
}

/// The stance of `p`'s living parents toward `pid`; the mother counts half beside the father.
int stanceOfParents(const person& p, int pid) {
    const bool father = dns::checklive(p.fa), mother = dns::checklive(p.mo);
    // The sum can leave the usual range: 100 from each parent gives 150. A sole living parent
    // counts in full.
    if (father && mother) return who(p.fa).getloyalty(pid) + who(p.mo).getloyalty(pid) / 2;
    return father || mother ? who(father ? p.fa : p.mo).getloyalty(pid) : noFamilyStance;
}

} // namespace

void setloyalty0(person& p, int id0, int value) {
    person* target = dns::persons.find(id0);
    if (p.isPlayer() || !target || id0 == p.id) return;
    const FeelingWrite write(p, Feelings::loyalty, id0);
    const int before = p.loyalty.get(id0);
    // Zero removes the entry on both sides, unlike `moveLoyalty`, which keeps an entry whose value
    // is 0.
    if (value == 0) {
        p.loyalty.remove(id0);
        write.removed(before);
        const FeelingWrite mirror(*target, Feelings::reloyalty, p.id);
        const int mirrored = target->reloyalty.get(p.id);
        target->reloyalty.remove(p.id);
        mirror.removed(mirrored);
    } else {
        p.loyalty.set(id0, value);
        write.written(before, value);
        mirrorLoyalty(*target, p.id, value);
    }
}

void setloyalty(person& p, int id0, int value, bool oncreat, bool canheat) {
    moveLoyalty(p, id0, oncreat, canheat, [value](int) { return value; });
}

void shiftLoyalty(person& p, int id0, int change, bool canheat) {
    moveLoyalty(p, id0, /*oncreat=*/false, canheat, [change](int loyalty) { return loyalty + change; });
}

// Influence always slows a gain toward the player here, and nothing is spread. The staged
// attachment is given the change before any scaling.
void addlo0(person& p, int id0, int add, LoyaltyOptions options) {
    const person* target = dns::persons.find(id0);
    if (!target || id0 == p.id || isUnmoved(p, id0, add) || distrustsRuler(p, id0, add)) return;
    if (options.check47 && p.live) checkflag47(p, id0, add);
    if (add >= 1 && id0 == Cast::player) add = scaledByInfluence(p, add);
    const int change = scaledByTraits(*target, add), before = p.getloyalty(id0);
    setloyalty(p, id0, before + change, /*oncreat=*/false, options.canheat);
    notifyPlayer(p, id0, before);
}

void addlo(person& p, int id0, int add, LoyaltyOptions options) {
    const person* target = dns::persons.find(id0);
    if (!target || add == 0 || id0 == p.id || isUnmoved(p, id0, add)) return;
    const bool towardPlayer = id0 == Cast::player;
    if (towardPlayer && p.id == Cast::dowager && inRange(add, -5, -1)) return;
    if (towardPlayer && add == 3 && p.onstar() < Star::followed) add = 1;
    // Must stay ahead of the influence scaling, so that the attachment is judged by the change
    // asked for and not by what is left of it.
    if (options.check47 && p.live) checkflag47(p, id0, add);
    if (options.checkeff && add >= 1 && towardPlayer) add = scaledByInfluence(p, add);
    if (distrustsRuler(p, id0, add)) return;

    const int before = p.getloyalty(id0);
    // From -30 down the stop no longer applies. Without the last test, a further loss at exactly
    // -30 would be turned into -29 by `moveLoyalty`. The same flag decides whether relatives may
    // be driven into enmity.
    const bool heat = add > 0 || options.canheat || before < lastStopBeforeEnmity;
    const int change = scaledByTraits(*target, add);
    // A sum of exactly 0 is replaced by 1, so 5 less 5 leaves 1.
    setloyalty(p, id0, before + change == 0 ? 1 : before + change, /*oncreat=*/false, heat);
    notifyPlayer(p, id0, before);
    // What spreads is the change after traits, not the distance actually moved: a holder who is
    // dead, or already at the bound, still passes it on. Losses spread from -1, gains from 2, or
    // from 4 toward the player.
    if ((change < 0 || change >= (towardPlayer ? 4 : 2)) && p.id != dns::kingid()) spreadLoyalty(p, id0, change, heat);
}

void addfamilo(person& p, int id0, int add) {
    const person* target = dns::persons.find(id0);
    if (!target) return;
    // The traits of `id0` scale the change although it goes to the relatives: 10 gives each living
    // parent 10 and the wider kin 6.
    const int change = scaledByTraits(*target, add), share = shareOf(change, 0.6F);
    for (const int parentId : {target->fa, target->mo}) {
        if (parentId == -1) continue;
        const person& parent = who(parentId);
        changeTowardLiving(p, parentId, change);
        // Grandparents and siblings are reached only through a parent who shares the target's
        // `namel`. That parent may be dead, since only the receivers must be living.
        if (parent.namel != target->namel) continue;
        changeTowardLiving(p, parent.fa, share);
        changeTowardLiving(p, parent.mo, share);
        for (const int sibling : parent.cds) {
            if (sibling != id0) changeTowardLiving(p, sibling, share);
        }
    }
}

void setfalo(person& p, int faid, int eventnum, bool checkapply, bool addlo) {
    person& father = who(faid);
    father.cds.add(p.id);
    p.fa = faid;
    // `getfalo` and `addfamilo` compare `namel` to find the family line, so from here on the child
    // belongs to the father's.
    p.namel = father.namel;
    p.namels = father.namels;
    dns::nameApartFromSiblings(p);
    // From 20 toward 80 gives 50. From 0 toward 1 the half is cut to 0, which makes `setloyalty0`
    // forget the pair.
    const auto halfway = [](int from, int to) { return from + (to - from) / 2; };
    // The loops write to the child's maps and to those of the third person, not to the father's
    // map being walked. An entry for the child itself is refused by `setloyalty0`.
    for (const auto& [id, loyalty] : father.loyalty) {
        if (dns::checklive(id)) setloyalty0(p, id, halfway(p.loyalty.get(id), loyalty));
    }
    for (const auto& [id, loyalty] : father.reloyalty) {
        if (dns::checklive(id)) setloyalty0(who(id), p.id, halfway(p.reloyalty.get(id), loyalty));
    }
    if (addlo) bondParentAndChild(father, p);
    setchildpjob(p);
    if (checkapply && faid == dns::kingid()) mayQuestionPaternity(p, eventnum);
}

// `oncreat` lets a dead parent be bound too. The two strengths are drawn separately, and the
// player's own side is left unset because `moveLoyalty` refuses her as holder.
void bondParentAndChild(person& parent, person& child) {
    setloyalty(child, parent.id, drawInt(80, 100), /*oncreat=*/true);
    setloyalty(parent, child.id, drawInt(80, 100), /*oncreat=*/true);
}

int getfalo(const person& p, int pid) {
    if (const int stance = stanceOfParents(p, pid); stance != noFamilyStance) return stance;
    const auto gaveName = [&](int parent) { return parent != -1 && who(parent).namel == p.namel; };
    // Reached only when neither parent is living. The parent who shares `namel`, the father first,
    // then leads to the grandparents, and failing them to the first living older sibling in that
    // parent's list.
    if (!gaveName(p.fa) && !gaveName(p.mo)) return noFamilyStance;
    const person& parent = who(gaveName(p.fa) ? p.fa : p.mo);
    if (const int stance = stanceOfParents(parent, pid); stance != noFamilyStance) return stance;
    for (const int sibling : parent.cds) {
        if (dns::checklive(sibling) && isoldthan(who(sibling), p.id)) return who(sibling).getloyalty(pid);
    }
    return noFamilyStance;
}

int hassamehobby(const person& p, int id0) {
    const person& other = who(id0);
    const int otherHobby = other.hobby0();
    // When two hobbies are shared, the answer is `p`'s `hobby0()`, because it is tried first.
    for (const int hobby : {p.hobby0(), p.hobby1}) {
        if (hobby == otherHobby || hobby == other.hobby1) return hobby;
    }
    return -1;
}
