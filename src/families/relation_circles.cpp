/*
 * Spreads a change of feeling from two people to those around them, and cools a household toward a
 * new child. For the first, a camp grows around each party ring by ring, nearest first, and then
 * the loyalty between the members of the two camps shifts by an amount that both weights set. The
 * second stands apart and touches only the father's partner and his other children.
 */
#include "families/relation_circles.h"

#include <vector>

#include "characters/loyalty.h"
#include "state/recorder.h"

namespace {

Ints circleOf(int id, const Ints& members) {
    Ints circle;
    for (const int member : members) {
        if (member != -1 && member != id) circle.addOnce(member);
    }
    return circle;
}

/// One ring around a party: the strong or weak circles of the members of an inner ring.
struct Ring {
    int around; ///< That ring's position; 0 is the party alone.
    Ints (*circle)(int);
    int weight;
};

// The order matters: a ring's position in its camp is its index here plus one, and around points
// back to such a position. So around 1 means the party's strong circle and around 2 its weak one,
// and both must be listed before they are used.
constexpr Ring rings[] = {{0, dns::strongrela, 90}, {0, dns::weekrela, 80},   {1, dns::strongrela, 60},
                          {1, dns::weekrela, 50},   {2, dns::strongrela, 50}, {2, dns::weekrela, 30}};

/// A party to a feud or a reconciliation, with everyone who follows it.
struct Camp {
    explicit Camp(int party) : members{{party}}, weights{{party, 100}} {}

    Ints gather(const Ring& ring) const {
        Ints gathered;
        for (const int inner : members[ring.around]) {
            for (const int id : ring.circle(inner)) gathered.addOnce(id);
        }
        return gathered;
    }
    void enlist(const Ints& ring, int weight) {
        // Added even when empty, so that the positions stay in step with rings.
        members.push_back(ring);
        for (const int id : ring) {
            // An outer ring can lead back to the party itself, which must keep its 100.
            if (!weights.contains(id)) weights.set(id, weight);
        }
    }

    std::vector<Ints> members; ///< Ring by ring.
    IntMap weights;
};

/// Each person sides with the party they are closer to; one who is as close to both sides with neither.
void takeSides(Camp& first, Camp& second) {
    Ints placed;
    for (const Ring& ring : rings) {
        // Both sides are gathered before either is filtered, so neither camp gains by going first.
        const Ints nearFirst = first.gather(ring), nearSecond = second.gather(ring);
        const auto only = [&placed](Ints own, const Ints& other) {
            std::erase_if(own, [&](int id) { return placed.contains(id) || other.contains(id); });
            return own;
        };
        first.enlist(only(nearFirst, nearSecond), ring.weight);
        second.enlist(only(nearSecond, nearFirst), ring.weight);
        placed.append(first.members.back());
        placed.append(second.members.back());
    }
}

} // namespace

namespace dns {

Ints strongrela(int id) {
    const person& p = who(id);
    Ints members = {p.fa, p.mo, p.par()};
    members.append(p.cds);
    if (p.fa != -1) members.append(who(p.fa).cds);
    return circleOf(id, members);
}

Ints weekrela(int id) {
    Ints members = {who(id).ma};
    members.append(who(id).apps);
    return circleOf(id, members);
}

void allsublo(int id1, int id2, bool sub) {
    Camp first(id1), second(id2);
    takeSides(first, second);
    for (Camp* camp : {&first, &second}) {
        if (sub && camp->weights.contains(hid)) camp->weights.at(hid) /= 2;
    }
    for (const auto& [a, weightOfA] : first.weights) {
        for (const auto& [b, weightOfB] : second.weights) {
            // Weights of 90 and 80 give 72, and 60 and 50 give 30. Multiplying first matters,
            // since dividing a weight below 100 first would leave 0.
            const int change = weightOfA * weightOfB / 100 * (sub ? -1 : 1);
            const int towardB = who(a).getloyalty(b), towardA = who(b).getloyalty(a);
            setloyalty0(who(a), b, towardB + change);
            setloyalty0(who(b), a, towardA + change);
        }
    }
}

void newbrosublo(int faid, int cid, int eventnum) {
    if (faid == -1) return;
    person& father = who(faid);
    // The child's own parents and the player are passed over.
    if (const int id = father.par(); !oneOf(id, {-1, hid, who(cid).fa, who(cid).mo})) {
        person& stepmother = who(id);
        if (stepmother.blacknum >= 50 && stepmother.getloyalty(cid) <= 19) {
            addlo(stepmother, cid, -28);
            if (checklive(id))
                recordUnder(eventnum, Event::wifeResentsNewChild, titled(stepmother), titled(father), cid);
        }
    }
    for (const int id : father.cds.items()) {
        if (!checklive(id) || id == cid) continue;
        person& sibling = who(id);
        if (sibling.age() < 5 || sibling.blacknum < 40 || sibling.getloyalty(cid) > 9) continue;
        addlo0(sibling, cid, -5);
        recordUnder(eventnum, Event::siblingResentsNewChild, titled(sibling), cid);
    }
}

} // namespace dns
