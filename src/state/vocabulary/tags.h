#pragma once

// Tags are the traits and conditions shown on a character's sheet. A record has room for 30; the last seven are spare.

/// A visible trait or condition of a character.
enum class Tag : int {
    reborn = 0, ///< The player's own mark: a soul that lives its life again.
    robust = 1, ///< Strong of body: ages, heals and conceives well, and learns the bodily skills faster.
    frail = 2, ///< Weak of body: falls ill and dies more easily, and learns the bodily skills slowly.
    beautiful = 3, ///< Others fall in love with this person more readily.
    plain = 4, ///< Others fall in love with this person less readily.
    likeable = 5, ///< Others warm to this person faster and cool more slowly.
    aloof = 6, ///< Slow to make friends, and slow to be befriended.
    clever = 7, ///< Learns every skill faster.
    dull = 8, ///< Learns every skill slowly.
    bornGeneral = 9, ///< Learns strategy twice as fast.
    bornSchemer = 10, ///< Learns intrigue twice as fast.
    faithful = 11, ///< Keeps to one love and mourns it long.
    fickle = 12, ///< Can love several persons at once.
    scarred = 13, ///< A disfigured face. Like the next three, it costs prestige and can be cured.
    maimedHand = 14, ///< A ruined hand: ends a musician's or a dancer's career.
    lame = 15, ///< A ruined leg: ends a dancer's career.
    mute = 16, ///< A lost voice: ends a singer's career.
    sick = 17, ///< Ill at present; `illmonth` counts the months.
    pregnant = 18, ///< Known to be with child.
    illegitimate = 19, ///< Born outside marriage and not acknowledged.
    amnesiac = 20, ///< Has lost all memory of life before an accident.
    adopted = 21, ///< Counted as a child of the family without being born to it.
    awakened = 22, ///< Remembers the past life.
    spare1 = 23, ///< No rule gives it.
    spare2 = 24, ///< No rule gives it.
    spare3 = 25, ///< No rule gives it.
    spare4 = 26, ///< No rule gives it.
    spare5 = 27, ///< No rule gives it.
    spare6 = 28, ///< No rule gives it.
    spare7 = 29, ///< No rule gives it.
};
