#include "state/past_life.h"

#include <memory>

#include "chronicle/precedents.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace {

/// The feelings of `p` as words, or null where one does not fit a word.
std::shared_ptr<const PastFeelings> packedFeelingsOf(const person& p) {
    auto packed = std::make_shared<PastFeelings>();
    packed->words.reserve(static_cast<std::size_t>(p.loyalty.size() + p.love.size()));
    bool fit = true;
    const auto add = [&](const auto& feeling) {
        fit = fit && PastFeelings::fits(feeling.first, feeling.second);
        packed->words.push_back(PastFeelings::word(feeling.first, feeling.second));
    };
    p.loyalty.forEach(add);
    packed->loveStarts = packed->words.size();
    p.love.forEach(add);
    return fit ? packed : nullptr;
}

/// Of a table of feelings, the one toward the player alone.
IntMap towardPlayer(const IntMap& feelings) {
    IntMap kept;
    if (const int* amount = feelings.find(Cast::player)) kept.set(Cast::player, *amount);
    return kept;
}

} // namespace

namespace dns {

void settlePastLife() {
    for (person& p : persons_past) {
        // Grown by doubling, the list would hold its spare room for the whole next life.
        p.history.shrink_to_fit();
        p.reloyalty = IntMap();
        p.relove = IntMap();
        if (p.pastFeelings) continue;
        if (auto packed = packedFeelingsOf(p)) {
            p.pastFeelings = std::move(packed);
            p.loyalty = towardPlayer(p.loyalty);
            p.love = towardPlayer(p.love);
        } else {
            // A copy of a table has its entries in the same slots, freed ones too, so it walks as the table did.
            for (IntMap* feelings : {&p.loyalty, &p.love}) *feelings = IntMap(*feelings);
        }
    }
    chronicle::takeInActs(/*ispast=*/true);
    allhistory_past.seal();
}

std::vector<std::pair<int, int>> pastLoyaltyToward(int id) {
    std::vector<std::pair<int, int>> holders;
    for (const person& p : persons_past) {
        if (p.id == id) continue;
        forEachPastFeeling(p, PastFeeling::loyalty, [&](int other, int loyalty) {
            if (other == id) holders.emplace_back(p.id, loyalty);
        });
    }
    return holders;
}

} // namespace dns
