// Births, and the question of who the father is.
#include "characters/kin.h"
#include "characters/marriage.h"
#include "characters/office_changes.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/paternity.h"
#include "families/relation_circles.h"
#include "families/standing.h"
#include "families/weddings.h"
#include "offices/holders.h"
#include "offices/petitions.h"

namespace effects {
namespace {

/// What a birth record says.
struct Birth {
    int mother, child, kind;
    int father; ///< the man taken for the father
    int realFather; ///< the man who is

    explicit Birth(const Effect& e)
        : mother(e.arg(3)), child(e.arg(4)), kind(e.arg(6)), father(e.arg(10)), realFather(e.arg(11)) {}

    /// An awakened man knows that the child is not his.
    bool fatherKnowsBetter() const { return father != realFather && has(father, Tag::awakened); }
};

/// A child joins its father's family.
void adopt(const Effect& e, int child, int father) { setfalo(who(child), father, e.number()); }

/// Whether the mother dies of a birth that went wrong; a plan of the player may save her.
bool diesOfBirth(const Effect& e) {
    const int mother = e.arg(3);
    if (e.arg(7) != 1) return e.arg(7) != 0;
    const int physician = physicianFor(mother, 5);
    return dns::checkhistory(eventList(Event::diesInChildbirth, titled(mother), e.arg(4), physician), -1, 0);
}

/// The man taken for the father accepts the child.
void acknowledge(const Effect& e, const Birth& b, bool motherDied) {
    adopt(e, b.child, b.father);
    loyalty(b.father, b.mother, +20);
    if (!dns::checklive(b.father)) return;
    if (b.realFather != b.father || who(b.mother).par() == b.father) {
        love(b.father, b.mother, +20);
        if (motherDied) return;
        const bool rejoices =
            (loveOf(b.father, b.mother) > 49 || loyaltyOf(b.father, b.mother) >= 70) && !b.fatherKnowsBetter();
        record(rejoices ? Event::husbandDotesOnNewborn : Event::husbandCoolToNewborn, who(b.mother).par(), b.mother,
               b.child);
        return;
    }
    if (b.father == player || loyaltyOf(b.father, b.mother) < 2) return;
    if (!oneOf(belovedOf(b.father), {-1, b.mother})) return;
    love(b.father, b.mother, +20);
    loyalty(b.father, b.mother, +20);
    // The notice names the glad father and the mother; the birth's own flags name nobody.
    if (!motherDied && !ismarried(who(b.father), /*withpre=*/false))
        e.record(Event::gladOfChildOutOfWedlock, b.father, b.mother);
}

/// The mother is shamed, and the child has no father.
void leaveFatherless(const Effect& e, const Birth& b) {
    cheat(who(b.mother), 1, -1, e.number());
    infamy(b.mother, +10);
    e.tag(b.child, Tag::illegitimate);
}

/// A child is born that no husband can have fathered; only an awakened lover comes forward.
void expose(const Effect& e, const Birth& b) {
    const int lover = b.realFather;
    prestige(b.mother, -30);
    e.denounce(Offence::misconduct, b.mother);
    if (!dns::checklive(lover) || !has(lover, Tag::awakened) ||
        !(loyaltyOf(lover, b.mother) > 69 || inLove(lover, b.mother))) {
        leaveFatherless(e, b);
        return;
    }
    e.record(Event::awakenedClaimsChild, titled(lover), b.mother, b.child);
    prestige(lover, -10);
    cheat(who(lover), 1, b.mother, e.number());
    cheat(who(b.mother), 1, lover, e.number());
    adopt(e, b.child, lover);
    e.denounce(Offence::misconduct, lover);
    if (loyaltyOf(b.mother, lover) >= -29) adore(b.mother, lover, +50);
}

/// The awakened man who was to be deceived says that the child is not his.
void reveal(const Effect& e, const Birth& b) {
    // The revealer goes in with his title, as the notice is told and as everyone it concerns is found.
    e.record(Event::parentageRevealed, titled(b.father), b.mother, b.child);
    leaveFatherless(e, b);
    mutual(b.mother, b.father, -30);
}

/// A child born before the wedding hastens it, or costs both parents face.
void answerEarlyBirth(const Effect& e, int mother) {
    const int partner = who(mother).par();
    if (partner == dns::kingid() || !dns::checklive(partner)) return;
    if (who(mother).waitm < 1) {
        e.record(Event::coupleShamedByChild, mother, partner);
        prestige(partner, -3);
        prestige(mother, -3);
    } else if (bothAdults(mother, partner)) {
        e.record(Event::marryForChildsSake, mother, partner);
    }
}

/// A child is born; the kind of birth says who is taken for its father.
void givesBirth(const Effect& e) {
    const Birth b(e);
    birthend(who(b.mother));
    const bool motherDied = diesOfBirth(e);
    const bool revealed = oneOf(b.kind, {BirthKind::loverNamed, BirthKind::passedOffAsHusbands}) &&
                          b.fatherKnowsBetter() && dns::checklive(b.father);
    if (revealed) {
        reveal(e, b);
    } else if (oneOf(b.kind, {BirthKind::beforeTheWedding, BirthKind::fatherless, BirthKind::passedOffAsHusbands,
                              BirthKind::lawful, BirthKind::posthumous, BirthKind::formerHusbands})) {
        acknowledge(e, b, motherDied);
    } else if (b.kind == BirthKind::fatherUnnamed) {
        expose(e, b);
    } else if (b.kind == BirthKind::loverNamed) {
        prestige(b.mother, -30);
        dns::setfa(b.child, b.mother, b.father, motherDied ? 1 : 0, e.number(), /*check=*/true, /*lierbreak=*/false);
    }
    if (b.kind == BirthKind::beforeTheWedding && e.arg(8) == 0 && !motherDied) answerEarlyBirth(e, b.mother);
}

/// The player has the paternity settled anew on `father`.
void settleAnew(const Effect& e, int child, int mother, int father, int motherDied) {
    dns::setfa(child, mother, father, motherDied, e.number(), /*check=*/false, /*lierbreak=*/true);
}

/// The player attends the birth, and the father is named.
void givesBirthWithPlayer(const Effect& e) {
    const int mother = e.arg(3), child = e.arg(4), father = e.arg(10);
    birthend(who(mother));
    settleAnew(e, child, mother, father, diesOfBirth(e) ? 1 : 0);
}

/// Both parents of a child born out of wedlock may be denounced.
void denounceParents(const Effect& e, int mother, int father) {
    e.denounce(Offence::misconduct, mother);
    e.denounce(Offence::misconduct, father);
}

/// A father's household, and a monk's order, answer the child that he has owned.
void faceOwnHouse(const Effect& e, int mother, int child, int father) {
    const int partner = who(father).par();
    if (dns::checklive(partner) && partner != mother) cheat(who(father), 1, mother, e.number());
    dns::newbrosublo(father, child, e.number());
    if (who(father).job() == Office::monk) {
        prestige(father, -30);
        e.record(Event::leavesMonkhood, father);
    }
}

/// The parents marry, when both are free and equal and the father is decent enough.
void marryIfFit(const Effect& e, int mother, int father) {
    if (father == dns::kingid() || who(father).fa == dns::kingid()) return;
    if (!canmarry(who(mother)) || !canmarry(who(father))) return;
    if (isjian(who(mother)) != isjian(who(father))) return;
    if (who(father).cha() != 0 && who(father).blacknum >= 30) return;
    e.record(Event::marryForChildsSake, mother, father);
    e.betroth(mother, father, MatchLove::overriding);
    dns::marry(mother, father);
}

/// The player takes the part of the man named as father against the mother.
void sideAgainstMother(int mother, int father) {
    meet(mother);
    loyalty(mother, player, -30);
    loyalty(father, player, +30);
}

/// A mother turns against the father who will not own her child.
void forsakeFather(int mother, int father) {
    love(mother, father, -30);
    loyalty(mother, father, -50);
}

/// The true father owns a child born out of wedlock.
void trueFatherAcknowledges(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), father = e.arg(5);
    prestige(father, -10);
    adopt(e, child, father);
    denounceParents(e, mother, father);
    faceOwnHouse(e, mother, child, father);
    if (e.arg(9) == 0) marryIfFit(e, mother, father);
}

/// The player shows that the man named is not the father.
void nameRealFather(const Effect& e, int motherDied) {
    const int mother = e.arg(2), child = e.arg(3), named = e.arg(5), realFather = e.arg(7);
    sideAgainstMother(mother, named);
    adore(named, mother, -20);
    settleAnew(e, child, mother, realFather, motherDied);
}

/// The player clears the man who would have owned the child.
void trueFatherAcknowledgesWithPlayer(const Effect& e) { nameRealFather(e, /*motherDied=*/e.arg(9)); }

/// The player clears a dead or absent man, whose house would have decided about the child. Here whether the mother
/// died comes right after the two fathers; the argument after it says only whether the house was asked.
void fathersHouseDecidesWithPlayer(const Effect& e) { nameRealFather(e, /*motherDied=*/e.arg(8)); }

/// The true father comes to light and denies the child.
void trueFatherDenies(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), father = e.arg(5);
    prestige(father, -5);
    infamy(mother, +30);
    who(child).rfa = father;
    forsakeFather(mother, father);
    if (who(mother).par0 == father) loyalty(father, child, +20);
    denounceParents(e, mother, father);
    e.tag(child, Tag::illegitimate);
}

/// The player makes the father own the child, or clears a man falsely named.
void trueFatherDeniesWithPlayer(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), named = e.arg(5), realFather = e.arg(7);
    if (named != realFather) {
        sideAgainstMother(mother, named);
        // The denial names the man's titled pair and then whether the mother died; nothing follows those.
        settleAnew(e, child, mother, realFather, /*motherDied=*/e.arg(8));
        return;
    }
    meet(mother);
    loyalty(mother, player, +30);
    loyalty(named, player, -10);
    prestige(named, -20);
    infamy(mother, +30);
    forsakeFather(mother, named);
    adopt(e, child, named);
    denounceParents(e, mother, named);
    faceOwnHouse(e, mother, child, named);
}

/// A child is taken in by its true father's house.
void takenInByFathersHouse(const Effect& e) {
    const int child = e.arg(3), father = e.arg(5);
    adopt(e, child, father);
}

/// A child is taken into a family.
void takenIntoFamily(const Effect& e) {
    const int father = e.arg(2), child = e.arg(4);
    adopt(e, child, father);
}

/// The true father is named, but his house will not take the child.
void refusedByFathersHouse(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), father = e.arg(5);
    who(child).rfa = father;
    e.tag(child, Tag::illegitimate);
    infamy(mother, +30);
    loyalty(mother, father, -50);
}

/// A father owns the child of a foster child of his house, who is a foster child no longer.
void fosterChildsBabyAcknowledged(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), father = e.arg(5), fosterChild = e.arg(8);
    adopt(e, child, father);
    who(fosterChild).removetag21(/*addblack=*/true);
    denounceParents(e, mother, father);
    prestige(father, -20);
    faceOwnHouse(e, mother, child, father);
    if (e.arg(12) == 0) marryIfFit(e, mother, father);
}

/// The player shows that the man named is not the father.
void fosterChildsBabyAcknowledgedWithPlayer(const Effect& e) {
    const int mother = e.arg(2), child = e.arg(3), named = e.arg(5), house = e.arg(7), fosterChild = e.arg(8),
              realFather = e.arg(11), motherDied = e.arg(12);
    sideAgainstMother(mother, named);
    settleAnew(e, child, mother, realFather, motherDied);
    e.record(Event::fosterChildCastOut, house, mother, named, fosterChild);
    who(fosterChild).removetag21(/*addblack=*/true);
    prestige(fosterChild, -10);
    adore(named, realFather, -20);
}

/// A child born out of wedlock takes its father's name and joins his family; `devoted` endears the two.
void legitimise(const Effect& e, int child, int father, bool devoted) {
    untag(child, Tag::illegitimate);
    changelastname(who(child), father);
    setfalo(who(child), father, e.number(), /*checkapply=*/true, devoted);
}

/// The father's household takes the new child in, and the child moves to it if it can.
void bringHome(const Effect& e, int child, int father) {
    dns::newbrosublo(father, child, e.number());
    if (canmove(who(child), /*withoutfori=*/true)) e.move(child, who(father).pos);
}

/// Someone finds their birth father, who takes them in and out of any low station.
void findsBirthFather(const Effect& e) {
    const int child = e.arg(3), father = e.arg(5);
    legitimise(e, child, father, /*devoted=*/true);
    bringHome(e, child, father);
    if (!isjian(who(child)) || isjian(who(father))) return;
    who(child).setJob(Office::none);
    removemaster(who(child));
    const int mentor = who(child).ma;
    if (dns::checklive(mentor)) {
        who(mentor).apps.remove(child);
        who(child).ma = -1;
    }
}

/// Someone learns who their birth father is, but is not taken in.
void turnedAwayByBirthFather(const Effect& e) {
    const int child = e.arg(3), father = e.arg(5);
    who(child).rfa = father;
    loyalty(child, father, -30);
}

/// The player makes the father take the child in.
void turnedAwayByBirthFatherWithPlayer(const Effect& e) {
    const int child = e.arg(3), father = e.arg(5);
    legitimise(e, child, father, /*devoted=*/false);
    meet(child, father);
    bringHome(e, child, father);
}

/// The birth father takes his child into the family.
void birthFatherClaimsChild(const Effect& e) {
    const int father = e.arg(3), child = e.arg(5);
    legitimise(e, child, father, /*devoted=*/true);
    bringHome(e, child, father);
}

/// A birth father without heirs asks for the child he turned away.
void heirlessFatherReturns(const Effect& e) {
    const int refused = e.arg(6);
    if (refused == 0) birthFatherClaimsChild(e);
}

/// A father doubts that a child is his.
void fatherDoubtsChild(const Effect& e) {
    const int father = e.arg(3), child = e.arg(4), mother = e.arg(6);
    ownLoyalty(father, child, -10, mild);
    mutual(father, mother, -10, mild);
}

/// A father learns that a child is not his.
void fatherLearnsChildNotHis(const Effect& e) {
    const int father = e.arg(3), child = e.arg(4), mother = e.arg(5);
    if (who(father).par() == mother && !inLove(father, mother)) breakmarry(who(father), e.number(), /*canregret=*/true);
    loyalty(father, mother, -50, mild);
    love(father, mother, -30);
    prestige(mother, -30);
    if (loyaltyOf(father, child) >= 50)
        e.match(Event::childDisowned, child, father, 0);
    else
        record(Event::childDisowned, child, father, 1);
}

/// A child is struck from its father's family and takes its mother's name.
void disown(const Effect& e, int child, int father) {
    ownLoyalty(father, child, -50, mild);
    infamy(child, +50);
    who(father).cds.remove(child);
    who(child).fa = -1;
    e.tag(child, Tag::illegitimate);
    changelastname(who(child), who(child).mo);
    setchildpjob(who(child));
}

/// A father disowns a child.
void childDisowned(const Effect& e) {
    const int child = e.arg(2), father = e.arg(3), castOut = e.arg(4);
    if (castOut != 0) {
        disown(e, child, father);
        return;
    }
    ownLoyalty(father, child, -20);
    e.tag(child, Tag::adopted);
    prestige(child, -10);
}

/// The player has the child cast out.
void childDisownedWithPlayer(const Effect& e) {
    const int child = e.arg(2), father = e.arg(3);
    disown(e, child, father);
    meet(father);
    meetQuietly(child);
    loyalty(child, player, -50);
}

constexpr Row rows[] = {
    {Event::givesBirth, givesBirth},
    {withPlayer(Event::givesBirth), givesBirthWithPlayer},
    {Event::trueFatherAcknowledges, trueFatherAcknowledges},
    {withPlayer(Event::trueFatherAcknowledges), trueFatherAcknowledgesWithPlayer},
    {withPlayer(Event::takenInByFathersHouse), fathersHouseDecidesWithPlayer},
    {withPlayer(Event::refusedByFathersHouse), fathersHouseDecidesWithPlayer},
    {Event::trueFatherDenies, trueFatherDenies},
    {withPlayer(Event::trueFatherDenies), trueFatherDeniesWithPlayer},
    {Event::takenInByFathersHouse, takenInByFathersHouse},
    {Event::takenIntoFamily, takenIntoFamily},
    {Event::refusedByFathersHouse, refusedByFathersHouse},
    {Event::fosterChildsBabyAcknowledged, fosterChildsBabyAcknowledged},
    {withPlayer(Event::fosterChildsBabyAcknowledged), fosterChildsBabyAcknowledgedWithPlayer},
    {Event::findsBirthFather, findsBirthFather},
    {Event::turnedAwayByBirthFather, turnedAwayByBirthFather},
    {withPlayer(Event::findsBirthFather), turnedAwayByBirthFather},
    {withPlayer(Event::turnedAwayByBirthFather), turnedAwayByBirthFatherWithPlayer},
    {Event::birthFatherClaimsChild, birthFatherClaimsChild},
    {Event::heirlessFatherReturns, heirlessFatherReturns},
    {Event::fatherDoubtsChild, fatherDoubtsChild},
    {Event::fatherLearnsChildNotHis, fatherLearnsChildNotHis},
    {Event::childDisowned, childDisowned},
    {withPlayer(Event::childDisowned), childDisownedWithPlayer},
};

} // namespace

Rows parentageRows() { return rows; }

} // namespace effects
