// Love, from 0 to 100, is kept on both sides of a pair of adults. From 70 a character is in love, and as a rule with
// one living person only: a new love either displaces the old one, which drops to 69, or is itself held at 69.
//
// DEFAULT: lovecover = TRUE.    addlove(p, target, +10);    addlove(p, target, +10, {.lovecover = false});
#pragma once

class person;

/// How a change of love is applied.
struct LoveOptions {
    bool lovecover = true; ///< The new love may displace the present beloved
};

/// Stores a love, within 0 to 100. Refused for the player as holder, within one sex, and unless both are adults.
void setlove(person& p, int id0, int value);
/// Changes `p`'s love toward `id0`.
void addlove(person& p, int id0, int add, LoveOptions options = {});
/// Draws whether `p` falls for `id0` now. With `cantcover` a present beloved rules out everyone but the player.
bool checkfallin(const person& p, int id0, bool cantcover = false);
/// Whether `p` could love `id0`; draws nothing.
bool checkfallin0(const person& p, int id0, bool cantcover = false);
/// Draws whether a love for `id0` may push out the present beloved or partner.
bool checkcoverlove(const person& p, int id0);
/// Age, sex, kinship and (unless `withlowlo`) the lack of hostility allow love between the two.
bool checkcanlove(const person& p, int id0, bool withlowlo = false, bool ispast = false);
/// Whether the player may take `p` for her beloved: love must be possible between them, and with the ruler only
/// after the turn of his story.
bool mayBePlayersBeloved(const person& p, bool ispast = false);
/// `checkcanlove` for two whose ages differ by at most `ages`.
bool checkcanlovewithage(const person& p, int id0, bool lowlo = false, int ages = 10);
/// The living person `p` is most in love with; -1 for none, and with `notleave` when `p` has left.
int findlove(const person& p, bool notleave = true);
/// The first living person other than `pid` that `p` is in love with; -1 for none.
int findlovewithoutid(const person& p, int pid);
/// `p` is not hostile to `pid`, and is in love with `pid` or with nobody.
bool islove(const person& p, int pid);
/// Ends the loves that a change of family has made forbidden.
void checkilove(person& p, int eventnum);

/// `p`'s affair with `id0` (-1: unnamed) comes out, and the partner answers it. `type` is 0 or 1.
void cheat(person& p, int type, int id0, int eventnum);
/// The affair between `p` and `id0` ends; either partner may hear of it.
void loveevend(person& p, int id0, int eventnum);
