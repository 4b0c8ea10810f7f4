// The past life, kept in the form in which it is read: it no longer changes, and what this life asks of it is a few
// walks and look-ups, so it holds no mirrors and no room to spare.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "state/person.h"

/// The feelings of a person of the past life toward others, as the awakening reads them: its loyalty and then its
/// love, each in the order of its table, a word for each with the other's id and the amount.
struct PastFeelings {
    static constexpr int amountBits = 15, idBits = 32 - amountBits;
    static constexpr int amountBias = 1 << (amountBits - 1);

    std::vector<std::uint32_t> words;
    std::size_t loveStarts = 0; ///< Where the love begins among the words

    static bool fits(int id, int amount) {
        return id >= 0 && id < (1 << idBits) && amount >= -amountBias && amount < amountBias;
    }
    static std::uint32_t word(int id, int amount) {
        return static_cast<std::uint32_t>(id) << amountBits | static_cast<std::uint32_t>(amount + amountBias);
    }
    static int idOf(std::uint32_t word) { return static_cast<int>(word >> amountBits); }
    static int amountOf(std::uint32_t word) { return static_cast<int>(word & ((1U << amountBits) - 1)) - amountBias; }
};

namespace dns {

/// Puts the past life's persons into that form, once the life has passed or a save's past life has been read. The
/// mirrors of feelings (`reloyalty`, `relove`) go: no rule reads them in the past life, and the sheet works out a past
/// character's supporters by a walk. Each person's feelings become `PastFeelings`, and its tables keep only those
/// toward the player, which the sheet and the awakening ask for. The chronicle is sealed, its acts worked out first.
void settlePastLife();

/// Which of a person's feelings.
enum class PastFeeling { loyalty, love };

/// Calls `visit(other, amount)` for each of the feelings of `p`, a person of the past life, in the order of its table.
template <class Visit>
void forEachPastFeeling(const person& p, PastFeeling which, Visit&& visit) {
    if (const PastFeelings* packed = p.pastFeelings.get()) {
        const auto loveStarts = packed->words.begin() + static_cast<std::ptrdiff_t>(packed->loveStarts);
        const auto begin = which == PastFeeling::love ? loveStarts : packed->words.begin();
        const auto end = which == PastFeeling::love ? packed->words.end() : loveStarts;
        for (auto word = begin; word != end; ++word) visit(PastFeelings::idOf(*word), PastFeelings::amountOf(*word));
        return;
    }
    for (const auto& [other, amount] : which == PastFeeling::love ? p.love : p.loyalty) visit(other, amount);
}

/// The past life's persons who held loyalty toward `id`, with its amount, in the order of the persons.
std::vector<std::pair<int, int>> pastLoyaltyToward(int id);

} // namespace dns
