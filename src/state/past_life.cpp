#include "state/past_life.h"

#include "chronicle/precedents.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace dns {

void settlePastLife() {
    // Grown by doubling, the lists would hold their spare room for the whole next life. A copy of a table of feelings
    // has its entries in the same slots, freed ones too, and the same revision, so it reads as the table did.
    for (person& p : persons_past) {
        p.history.shrink_to_fit();
        for (IntMap* feelings : {&p.loyalty, &p.love}) *feelings = IntMap(*feelings);
        p.reloyalty = IntMap();
        p.relove = IntMap();
    }
    chronicle::takeInActs(/*ispast=*/true);
    allhistory_past.seal();
}

std::vector<std::pair<int, int>> pastLoyaltyToward(int id) {
    std::vector<std::pair<int, int>> holders;
    for (const person& p : persons_past) {
        if (p.id == id) continue;
        if (const int* loyalty = p.loyalty.find(id)) holders.emplace_back(p.id, *loyalty);
    }
    return holders;
}

} // namespace dns
