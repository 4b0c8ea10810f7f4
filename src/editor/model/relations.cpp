/*
 * Draws love and prestige at random and spreads a change of loyalty through a family. Love is
 * settled in two passes, partners first and then singles, who choose from the loyalty they already
 * hold. A change of loyalty goes to its target in full and to the people around in shares, with
 * one `Befriending` remembering who has been served. All of it writes straight into
 * `dns::persons`, so a later step sees what an earlier one stored.
 */
#include "editor/model/relations.h"

#include "base/log.h"
#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "families/barred_kin.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

/// Those of `p`'s acquaintance whom `p` could fall for.
Ints possibleLoves(const person& p) {
    // Kin are barred whatever the loyalty; the set is built once, before the loop.
    const Ints kin = dns::getfamicantlove(p.id, /*ispast=*/false, /*isblood=*/false);
    Ints pool;
    for (const auto& [id, loyalty] : p.loyalty) {
        const person& other = who(id);
        const bool suits =
            other.live && other.sex() != p.sex() && other.age() >= 20 && std::abs(other.age() - p.age()) <= 5;
        // Loyalty 0 still counts as acquaintance; only a grudge rules someone out.
        if (loyalty >= 0 && suits && !kin.contains(id)) pool.push_back(id);
    }
    return pool;
}

void fallFor(person& p, int id) {
    addlove(p, id, drawInt(70, 100));
    addlo(p, id, +50);
}

/// Hands out shares of one change of loyalty to the people around its target.
class Befriending {
public:
    // One object serves one change, since `served_` lasts as long as it does.
    Befriending(person& holder, int add) : holder_(holder), add_(add) {}

    /// Gives a share to one relative, whether or not they have had one.
    void give(int id, double factor) {
        if (id == -1) return;
        served_.add(id);
        // The cast cuts toward zero, so small changes fade out: 3 at a factor of 0.3 is 0.9 and
        // adds 0.
        addlo(holder_, id, static_cast<int>(add_ * factor));
    }
    /// Gives a share to those of `ids` who have had none.
    void giveOthers(const IntSet& ids, double factor, int except = -1) {
        for (const int id : ids) {
            if (id != except && !served_.contains(id)) give(id, factor);
        }
    }
    /// Children or apprentices, each followed by their own.
    void giveJuniors(const IntSet& ids) {
        for (const int id : ids) {
            // Skipping a junior also skips their own children and apprentices. Someone who is both
            // child and apprentice of the target is thus served once.
            if (served_.contains(id)) continue;
            give(id, 0.7);
            giveOthers(who(id).cds, 0.3);
            giveOthers(who(id).apps, 0.3);
        }
    }

private:
    person& holder_;
    int add_;
    IntSet served_;
};

int prestigeOfOffice(int job) {
    const int level = dns::getjobl(job);
    // The first bound that holds decides: level 4 gives 30, level 5 gives 20, level 19 gives 0.
    // The bonus for renown comes on top, so the highest sum is 60.
    const int byLevel = level <= 4 ? 30 : level <= 10 ? 20 : level <= 14 ? 10 : level <= 18 ? 5 : 0;
    const bool renowned =
        job == Office::monk || job == Office::courtPhysician || inRange(job, Office::tavernKeeper, Office::curioDealer);
    return byLevel + (renowned ? 30 : 0);
}

} // namespace

void setfriends() {
    Ints singles;
    for (person& p : dns::persons) {
        if (p.par() != -1) {
            addlove(p, p.par(), drawInt(50, 100));
        } else if (p.live && p.age() >= 20) {
            singles.push_back(p.id);
        }
    }
    traceLine(std::to_string(singles.size()));
    int tried = 0, mutual = 0;
    for (const int id : singles) {
        // Love is looked up at each one's turn, so a single who has meanwhile returned someone's
        // love is passed over.
        const Ints pool = findlove(who(id)) == -1 ? possibleLoves(who(id)) : Ints();
        if (pool.empty()) continue;
        ++tried;
        person& chosen = who(pick(pool));
        fallFor(who(id), chosen.id);
        // Only a chosen one who loves nobody yet can answer, and then at even odds; no chance is
        // drawn for the others.
        if (findlove(chosen) != -1 || !chance(0.5F)) continue;
        ++mutual;
        fallFor(chosen, id);
    }
    traceLine(keyOf(tried, "_", mutual));
}

// Close relatives come before the wider sets, which skip anyone already served. With `add` 100 the
// father gets 70, his parents 49 each, his siblings 15 and the target's siblings 30.
void addfr(int id0, int id1, int add) {
    person& holder = who(id0);
    const person& target = who(id1);
    addlo(holder, id1, add);
    Befriending shares(holder, add);
    if (target.fa != -1) {
        const person& father = who(target.fa);
        shares.give(father.id, 0.7);
        shares.give(father.fa, 0.49);
        if (father.fa != -1) shares.giveOthers(who(father.fa).cds, 0.15);
        shares.give(father.mo, 0.49);
        // The target had the full change directly and is not in `served_`, so they must be
        // excepted by id.
        shares.giveOthers(father.cds, 0.3, /*except=*/id1);
    }
    shares.give(target.mo, 0.7);
    shares.give(target.par(), 0.7);
    shares.giveJuniors(target.cds);
    shares.giveJuniors(target.apps);
}

void setpre() {
    traceLine("setpre");
    for (person& p : dns::persons) {
        if (p.pre() >= 80) continue;
        // At age 40, with a draw of -4 and an office of level 3, this gives 48 - 4 = 44, and the
        // office lifts it to 74.
        const int byAge = static_cast<int>(static_cast<float>(p.age()) * 1.2F + static_cast<float>(drawInt(-10, 10)));
        p.setPre(static_cast<float>(byAge + prestigeOfOffice(p.job())));
    }
}

void sethis() {
    for (person& p : dns::persons) p.history.clear();
}

} // namespace addp
