#pragma once

// One life can be spread over several records: an archive of what was forgotten, a new identity, the old one that is
// resumed. These are the pieces that pass between such records.

#include <array>

#include "state/person.h"

/// What an amnesiac forgets of the player, and remembers again.
inline constexpr std::array rememberedFlags = {Flag::metPlayer,   Flag::playersLover, Flag::attachment1,
                                               Flag::attachment2, Flag::attachment3,  Flag::attachment4,
                                               Flag::attachment5, Flag::devoted};

/// The marks of a life as it is being lived, which follow the person from record to record.
inline constexpr std::array livedFlags = {Flag::metPlayer,       Flag::illicitPregnancy,   Flag::playersLover,
                                          Flag::firstHobbyKnown, Flag::secondHobbyKnown,   Flag::deliveryHandled,
                                          Flag::titleBlocked,    Flag::betrothalContested, Flag::calledToAudience,
                                          Flag::marriageActUsed, Flag::slotMark,           Flag::fateUnknown,
                                          Flag::foundAtParty,    Flag::hasProposed,        Flag::claimedOwnPlace,
                                          Flag::movedThisYear,   Flag::sentImpostor,       Flag::deceivedWarmly,
                                          Flag::deceivedInLove,  Flag::attachment1,        Flag::attachment2,
                                          Flag::attachment3,     Flag::attachment4,        Flag::attachment5,
                                          Flag::devoted,         Flag::lovedPlayerBefore,  Flag::disappointedAdmirer,
                                          Flag::rescuerUnknown,  Flag::doubtsRescuer,      Flag::confided,
                                          Flag::secretsRevealed, Flag::regrettedBreak};

/// The conditions of body and mind, which do the same.
inline constexpr std::array conditionTags = {Tag::scarred, Tag::maimedHand, Tag::lame,     Tag::mute,
                                             Tag::sick,    Tag::pregnant,   Tag::amnesiac, Tag::awakened};

/// Sets on `to`, with their consequences, those of the flags that `from` has.
void carryFlags(const auto& flags, const person& from, person& to) {
    for (const Flag flag : flags) {
        if (from.has(flag)) to.addflag(flag);
    }
}

/// Gives `to` the experience of `from` in every skill.
void copySkills(const person& from, person& to);

/// Gives `p` another's looks under its own id.
void takeFace(person& p, Ints face);

/// Makes a frozen copy of `p` that takes no part in the world, and returns its id.
int makeArchive(const person& p, int sex, bool withlog);

/// Clears every loyalty and love that `p` holds.
void forgetFeelings(person& p);

/// Records how a love of the old life, `remembered`, meets the one felt since; `known` says that the two have met again.
void recordRekindling(const person& p, int beloved, int remembered, int recent, bool known, int eventnum);

/// Beside a love for the player, all other loves of a constant heart fade.
void letOtherLovesFade(person& p);

/// Moves the player's mark from one record to the other. It is lifted first, so that a full list has room.
void takeStar(person& from, person& to);
