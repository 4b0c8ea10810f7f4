/*
 * Settles what a revealed fatherhood does to the child, the mother and her partner. The entry
 * function gathers the persons and the child's recorded father into one Paternity, from which the
 * helpers work. A named man who is the mother's partner simply becomes the father; otherwise his
 * absence, his love for her or his refusal picks the helper. The child's father is set directly in
 * just two cases, the partner's and that of an absent man without elders; the other outcomes are
 * told as events.
 */
#include "families/paternity.h"

#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "families/bonds.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

/// A child whose true father has come out, and how the matter is to be recorded.
struct Paternity {
    person& child;
    person& mother;
    person& father;
    // Read before anything changes the child's father, so that the records can still name the old
    // one. It may be an id with no person behind it.
    int supposedFather;
    // Carries isdead. The wedding for the child's sake needs exactly 0, whereas the affair at the
    // end of setfa is held back only by 1.
    int motherDied;
    int eventnum;
    bool offered; ///< The scandal goes to the pending events, and names the supposed father.

    /// The supposed father as a record names him; a child may have had none.
    Titled supposed() const {
        return dns::persons.contains(supposedFather) ? titled(supposedFather) : Titled{0, supposedFather};
    }
    // A scandal published at once has the true father in this place too, so its record names him
    // twice.
    Titled otherFather() const { return offered ? supposed() : titled(father); }

    template <class... Details>
    Ints scandal(int type, const Details&... details) const {
        return eventList(type, mother.id, child.id, titled(father), details...);
    }
    void offer(Ints list) const { dns::checkhistory(std::move(list), eventnum); }
    void publish(Ints list) const {
        if (offered) return offer(std::move(list));
        dns::addhistory(list, eventnum);
    }

    // One shared parent is enough. The tests against -1 keep two unknown parents from counting as
    // the same one.
    bool parentsAreSiblings() const {
        return (father.mo != -1 && father.mo == mother.mo) || (father.fa != -1 && father.fa == mother.fa);
    }
    /// Of two parents raised as siblings, the one whom the family disowns.
    person& disowned() const { return mother.has(Tag::adopted) ? mother : father; }
};

void partnerIsFather(const Paternity& matter, bool lierbreak) {
    person &mother = matter.mother, &father = matter.father;
    setfalo(matter.child, father.id, matter.eventnum);
    if (lierbreak && dns::checklive(father.id)) {
        recordUnder(matter.eventnum, Event::coolsOverFalsePaternity, father.id, mother.id);
        addlo(father, mother.id, -20);
        addlove(father, mother.id, -20);
    }
    const int partner = mother.par();
    if (partner != dns::kingid() && matter.motherDied == 0 && awaitsWedding(mother) && dns::checklive(partner) &&
        bothAdults(mother, partner)) {
        recordUnder(matter.eventnum, Event::marryForChildsSake, mother.id, partner);
    }
}

bool isElderSisterOf(const person& a, const person& b) { return a.sex() == Sex::female && isoldthan(a, b.id); }

void fatherOwnsChild(const Paternity& matter) {
    const person &mother = matter.mother, &father = matter.father;
    if (matter.parentsAreSiblings()) {
        const int relation = isElderSisterOf(mother, father) || isElderSisterOf(father, mother)
                                 ? Relation::elderSisterAndBrother
                                 : Relation::elderBrotherAndSister;
        const int disowned = matter.disowned().id;
        const int kept = disowned == mother.id ? father.id : mother.id;
        matter.publish(matter.scandal(Event::fosterChildsBabyAcknowledged, relation, kept, disowned,
                                      father.id != matter.supposedFather, matter.otherFather(), matter.motherDied,
                                      !matter.offered));
    } else if (father.cha() >= 2) {
        // Goes to the pending events even when offered is false, unlike the two other outcomes
        // here, which then enter the history directly.
        matter.offer(
            matter.scandal(Event::trueFatherAcknowledges, matter.otherFather(), /*openly=*/1, matter.motherDied, 1));
    } else {
        matter.publish(matter.scandal(Event::trueFatherAcknowledges, matter.otherFather(), /*openly=*/0,
                                      matter.motherDied, !matter.offered));
    }
}

void fatherDeniesChild(const Paternity& matter) {
    matter.offer(matter.scandal(Event::trueFatherDenies, matter.supposed(), matter.motherDied, !matter.offered));
    if (!matter.parentsAreSiblings()) return;
    person& disowned = matter.disowned();
    recordUnder(matter.eventnum, Event::fosterChildCastOut, getfamifa(matter.mother), disowned.id);
    disowned.removetag21(/*addblack=*/true);
}

/// With the father dead or gone, his parents decide: they take the child if they like the mother, or lack an heir.
void fathersHouseDecides(const Paternity& matter) {
    dns::check10apply0(Offence::misconduct, matter.mother.id, matter.eventnum);
    // Above 49 the elders welcome her; from 0 to 49 they do so only if the father has no living
    // child. So 50 always suffices, and 30 suffices for a childless man. With no elders there is
    // nobody to refuse.
    const int stance = getfalo(matter.father, matter.mother.id);
    const bool hasElders = stance != noFamilyStance;
    const bool welcome = stance > 49 || (stance >= 0 && livecdsnum(matter.father) == 0);
    if (hasElders && !welcome) {
        matter.publish(
            matter.scandal(Event::refusedByFathersHouse, matter.supposed(), matter.motherDied, !matter.offered));
    } else if (matter.offered) {
        matter.offer(matter.scandal(Event::takenInByFathersHouse, matter.supposed(), matter.motherDied, hasElders));
    } else if (hasElders) {
        recordUnder(matter.eventnum, Event::takenIntoFamily, matter.father.id, matter.mother.id, matter.child.id);
    } else {
        setfalo(matter.child, matter.father.id, matter.eventnum);
    }
}

} // namespace

void dns::setfa(int cid, int id, int wpar, int isdead, int eventnum, bool check, bool lierbreak) {
    const Paternity matter{who(cid), who(id), who(wpar), getfa(who(cid)), isdead, eventnum, check};
    if (wpar == matter.mother.par()) return partnerIsFather(matter, lierbreak);

    // From 90 he owns the child unless he is awakened; from 70 he does so if he already passed for
    // the father. At 75 the recorded father owns it, while another man denies it.
    const int love = matter.father.getlove(id);
    if (!checklive(wpar)) {
        fathersHouseDecides(matter);
    } else if ((love >= 90 && !matter.father.has(Tag::awakened)) || (love >= 70 && wpar == matter.supposedFather)) {
        fatherOwnsChild(matter);
    } else {
        fatherDeniesChild(matter);
    }
    // The partner's own case has returned above, so the affair is raised only over another man,
    // and only while the partner lives.
    if (isdead != 1 && checklive(matter.mother.par())) cheat(matter.mother, 1, wpar, eventnum);
}
