/*
 * Keeps how much one person loves another as a number from 0 to 100 and decides who may fall for
 * whom. Changes run from `addlove` through `moveLove`, which settles rivals, to `setlove`, which
 * writes the value and its mirror in the other's `relove`. The questions begin with fixed bars
 * such as age, sex and kinship, then weigh an existing beloved and a partner. Some of them draw
 * lots, so asking twice can give two answers.
 */
#include "characters/love.h"

#include "base/random.h"
#include "families/barred_kin.h"
#include "offices/holders.h"
#include "pending/notices.h"
#include "state/recorder.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

// Love counts from 70. A feeling that must give way is set to 69, the highest value that no longer
// counts, so a small gain can rekindle it.
constexpr int inLove = 70, justShortOfLove = 69, utterLove = 100;

/// `p`'s heart is the player's alone, or kept for her.
bool isReservedForPlayer(const person& p) { return contains(dns::onlyyou, p.id); }

bool isBeloved(const person& p) { return p.onstar() == Star::beloved; }

bool hasOtherPartner(const person& p, int id0) { return p.par() != id0 && dns::checklive1(p.par()); }

/// Whether anything but chance, a rival or a partner keeps `p` from falling for `id0`.
bool isOpenTo(const person& p, int id0) {
    const person& other = who(id0);
    // Both adults: that also settles the age floors of 10 and 16, leaving only the gap of ten years.
    if (!bothAdults(p, other) || p.sex() == other.sex() || p.id == Cast::dowager || p.id == Cast::avenger) return false;
    // These bars close the heart to everyone but the player.
    if (!other.isPlayer() && (p.getlove(Cast::player) >= utterLove || p.mourning0 > 0 || isReservedForPlayer(p)))
        return false;
    if (std::abs(p.age() - other.age()) > 10 && !(other.isPlayer() && isBeloved(p))) return false;
    return checkcanlove(p, id0);
}

/// A rival whom `p` will not even weigh against `id0`.
bool rulesOutRival(const person& p, int id0, bool cantcover) {
    // `cantcover` is waived when `id0` is the player; the faithful hold to their beloved even
    // then.
    return (cantcover && id0 != Cast::player) || p.has(Tag::faithful);
}

bool isBoundTo(const person& p, int beloved) {
    return (beloved == Cast::player && p.has(Flag::playersLover)) || p.getlove(beloved) >= utterLove;
}

/// Draws whether a beloved or a partner holds `p` back from `id0`.
bool isHeldBack(const person& p, int id0, bool cantcover) {
    const int beloved = findlove(p, /*notleave=*/false);
    // A rival who is ruled out or to whom `p` is bound holds for certain, any other half the time.
    if (beloved != -1 && beloved != id0 && (rulesOutRival(p, id0, cantcover) || chance(0.5F) || isBoundTo(p, beloved)))
        return true;
    if (!hasOtherPartner(p, id0)) return false;
    if (p.has(Tag::faithful)) return true;
    // The `||` belongs to the last branch alone. With `waitm` at 1 or more the hold is an even
    // draw, even if the partner is the player; otherwise it is nine in ten, and certain for the
    // player.
    return p.waitm >= 1 ? chance(0.5F) : chance(0.9F) || p.par() == Cast::player;
}

void endForbiddenLove(person& lover, int beloved, int eventnum) {
    if (lover.getlove(beloved) < inLove) return;
    setlove(lover, beloved, justShortOfLove);
    recordUnder(eventnum, Event::loveEndedByKinship, lover.id, beloved);
}

} // namespace

// Refuses silently for the player as lover, for oneself, an unknown id, the same sex or a minor,
// so a caller that needs the outcome must read the value back, as `addlove` does. `love` and
// `relove` must be written together.
void setlove(person& p, int id0, int value) {
    person* other = dns::persons.find(id0);
    if (p.isPlayer() || id0 == p.id || !other || p.sex() == other->sex() || !bothAdults(p, *other)) return;
    value = std::clamp(value, 0, utterLove);
    p.love.set(id0, value);
    other->relove.set(p.id, value);
}

namespace {

/// The love of `p` for `id0` grows or wanes by about `add`, where rivals and the player's claim allow.
void moveLove(person& p, int id0, int add, LoveOptions options) {
    if (!bothAdults(p, id0) || add == 0 || p.isPlayer()) return;
    const person& other = who(id0);
    if (!other.isPlayer() && ((add >= 1 && p.getlove(Cast::player) >= utterLove) || isReservedForPlayer(p))) return;
    if (p.sex() == other.sex()) return;

    const int before = p.love.ensure(id0);
    // Only gains are scaled, and the cast drops the fraction: a gain of 8 becomes 4 toward the
    // plain and 11 toward the beautiful, while a gain of 1 toward the plain becomes 0.
    if (add >= 1 && other.has(Tag::plain)) {
        add = static_cast<int>(add * 0.6);
    } else if (add >= 1 && other.has(Tag::beautiful)) {
        add = static_cast<int>(add * 1.4);
    }
    const int after = before + add;
    if (after < inLove || p.has(Tag::fickle)) return setlove(p, id0, after);
    // This stands before the rival test, which would let the player through: someone wed to
    // another stops at 69.
    if (before < inLove && other.isPlayer() && hasOtherPartner(p, id0) && p.waitm == 0)
        return setlove(p, id0, justShortOfLove);

    // Passing -1 excludes nobody, so `id0` may itself be found, and then there is no rival to
    // settle.
    const int rival = findlovewithoutid(p, -1);
    if (rival == -1 || rival == id0) return setlove(p, id0, after);
    const bool rivalYields = rival != Cast::player || p.getlove(rival) < utterLove;
    // Say `p` loves one at 80 and another rises from 65 to 75. Without `lovecover` the newcomer
    // stops at 69 and the first stays at 80; with it the newcomer gets 75 and the first falls to
    // 69. The player as newcomer displaces the rival regardless, and the player as rival at 100
    // does not yield to others.
    if (other.isPlayer() || (rivalYields && (before >= inLove || options.lovecover))) {
        setlove(p, id0, after);
        setlove(p, rival, justShortOfLove);
    } else {
        setlove(p, id0, justShortOfLove);
    }
}

} // namespace

void addlove(person& p, int id0, int add, LoveOptions options) {
    const int before = p.getlove(id0);
    moveLove(p, id0, add, options);
    // The player is told the change that happened: love at its height, or held back by a rival, moves less or not at
    // all.
    const int change = p.getlove(id0) - before;
    if (change != 0 && id0 == Cast::player) root::addchangelo({ChangeNotice::love, p.id, change});
}

bool checkfallin(const person& p, int id0, bool cantcover) {
    if (!isOpenTo(p, id0)) return false;
    if (p.getlove(id0) >= inLove) return true;
    const person& other = who(id0);
    const bool chosenByPlayer = other.isPlayer() && isBeloved(p);
    if (p.job() == Office::monk && chance(chosenByPlayer ? 0.6F : 0.9F)) return false;
    if (!p.has(Tag::fickle) && isHeldBack(p, id0, cantcover)) return false;
    // The odds are 1.0 for the beautiful, 0.7 for the ordinary and 0.4 for the plain. A player who
    // has not marked `p` as beloved gets a fifth of that, so 0.14 when ordinary.
    float appeal = other.has(Tag::beautiful) ? 1.0F : 0.7F;
    if (other.has(Tag::plain)) appeal -= 0.3F;
    return chance(other.isPlayer() && !chosenByPlayer ? appeal * 0.2F : appeal);
}

// The same question as `checkfallin` without the draws: it says yes wherever that one could,
// however slim the odds.
bool checkfallin0(const person& p, int id0, bool cantcover) {
    if (!isOpenTo(p, id0)) return false;
    if (p.getlove(id0) >= inLove || p.has(Tag::fickle)) return true;
    const int beloved = findlove(p, /*notleave=*/false);
    if (beloved != -1 && beloved != id0 && (rulesOutRival(p, id0, cantcover) || isBoundTo(p, beloved))) return false;
    if (!hasOtherPartner(p, id0)) return true;
    return !p.has(Tag::faithful) && (p.waitm != 0 || p.par() != Cast::player);
}

bool checkcoverlove(const person& p, int id0) {
    if (p.has(Tag::fickle)) return true;
    const int beloved = findlove(p, /*notleave=*/false);
    // Someone neither fickle nor faithful, with another beloved who is not the player and also a
    // partner, must pass both draws: 0.05 times 0.15, under one in a hundred.
    if (beloved != -1 && beloved != id0 && (beloved == Cast::player || chance(0.95F) || p.has(Tag::faithful)))
        return false;
    return !hasOtherPartner(p, id0) || !chance(p.has(Tag::faithful) ? 0.95F : 0.85F);
}

bool checkcanlove(const person& p, int id0, bool withlowlo, bool ispast) {
    // Love needs two adults of either sex, so one whose age cannot be known, not being in that life, is not loved.
    const person* other = dns::personsOf(ispast).find(id0);
    if (!other || id0 == p.id || !bothAdults(p, *other) || p.sex() == other->sex()) return false;
    if (!withlowlo && p.getloyalty(id0) < 0) return false;
    return dns::checkcanlovefami(p.id, id0, ispast || (p.has(Tag::awakened) && dns::persons_past.contains(id0)));
}

bool mayBePlayersBeloved(const person& p, bool ispast) {
    // The ruler's case rests on the story mark and on age alone, skipping the kinship test.
    if (!ispast && p.id == dns::kingid())
        return dns::flags[StoryMark::rulersLoveAccepted] && bothAdults(p.id, Cast::player);
    return checkcanlove(p, Cast::player, /*withlowlo=*/true, ispast);
}

bool checkcanlovewithage(const person& p, int id0, bool lowlo, int ages) {
    // A limit below 3 is raised to 3, so `ages` of 0 still admits a gap of three years.
    return std::abs(p.age() - who(id0).age()) <= std::max(ages, 3) && checkcanlove(p, id0, lowlo);
}

// Finds the deepest love of at least 70; between equals the first in the order of `love` stays.
int findlove(const person& p, bool notleave) {
    if (notleave && p.leave()) return -1;
    int beloved = -1, deepest = justShortOfLove;
    for (const auto& [id, love] : p.love) {
        if (love <= deepest || !dns::checklive1(id)) continue;
        beloved = id;
        deepest = love;
    }
    return beloved;
}

// Returns the first love found, not the deepest, so it can name someone other than `findlove`
// does.
int findlovewithoutid(const person& p, int pid) {
    for (const auto& [id, love] : p.love) {
        if (id != pid && love >= inLove && who(id).live) return id;
    }
    return -1;
}

// Also true when `p` is in love with nobody, provided the loyalty is not negative.
bool islove(const person& p, int pid) {
    return p.getloyalty(pid) >= 0 && (p.getlove(pid) >= inLove || findlovewithoutid(p, -1) == -1);
}

void checkilove(person& p, int eventnum) {
    if (!dns::checklive(p.id)) return;
    for (const int relative : dns::getfamicantlove(p.id, /*ispast=*/false, /*isblood=*/false)) {
        if (relative == dns::kingid() || !dns::checklive(relative)) continue;
        // Love may run one way only, so each direction is ended and recorded by itself.
        endForbiddenLove(p, relative, eventnum);
        endForbiddenLove(who(relative), p.id, eventnum);
    }
}
