// The feelings that do not come from kinship.
#include "base/random.h"
#include "characters/loyalty.h"
#include "characters/status.h"
#include "editor/model/relations.h"
#include "world_builder/steps.h"

namespace {

void setMutual(int first, int second, int low, int high) {
    setloyalty0(who(first), second, drawInt(low, high + 1));
    setloyalty0(who(second), first, drawInt(low, high + 1));
}

/// Someone of `group` of about the same age and at the same place, whom `p` has no feeling for yet; -1 for none.
int findPeer(const person& p, const Ints& group) {
    Ints peers = group;
    std::erase_if(peers, [&](int id) {
        return id == p.id || p.loyalty.contains(id) || who(id).pos != p.pos || std::abs(who(id).age() - p.age()) > 4;
    });
    return peers.empty() ? -1 : pick(peers);
}

void makeFriendsAndFoes(const Ints& group, float friendChance, float foeChance) {
    for (const int id : group) {
        if (const int peer = chance(friendChance) ? findPeer(who(id), group) : -1; peer != -1)
            setMutual(id, peer, 45, 75);
        if (const int peer = chance(foeChance) ? findPeer(who(id), group) : -1; peer != -1)
            setMutual(id, peer, -55, -30);
    }
}

/// The storylines decide whom the cast love; at the start it is their spouses or nobody.
void clearStrayLoves(const IntSet& cast) {
    for (person& p : dns::persons) {
        for (const int id : p.love.keys()) {
            if (id == p.par() || (!cast.contains(p.id) && !cast.contains(id))) continue;
            p.love.remove(id);
            who(id).relove.remove(p.id);
        }
    }
}

} // namespace

void settleFeelings(const WorldTables& tables) {
    IntSet cast;
    for (const CastRow& row : tables.cast) cast.add(row.id);
    Ints officials, others;
    for (person& p : dns::persons) {
        if (!p.live) continue;
        const bool isOfficial = isworker(p, /*withgen=*/true, /*onlycenter=*/false);
        if (isOfficial) setloyalty0(p, Cast::ruler, drawInt(5, 41));
        if (p.master != -1) setMutual(p.id, p.master, 35, 70);
        if (!cast.contains(p.id) && p.age() >= 8) (isOfficial ? officials : others).push_back(p.id);
    }
    makeFriendsAndFoes(officials, 0.4F, 0.08F);
    makeFriendsAndFoes(others, 0.25F, 0.02F);

    for (const FeelingRow& row : tables.feelings) {
        if (row.reach == FeelingRow::families) addp::addfr(row.holder, row.target, row.loyalty);
    }
    addp::setfriends();
    clearStrayLoves(cast);
    for (const FeelingRow& row : tables.feelings) {
        if (row.reach != FeelingRow::families) setloyalty0(who(row.holder), row.target, row.loyalty);
        if (row.reach == FeelingRow::bothWays) setloyalty0(who(row.target), row.holder, row.loyalty);
    }
}
