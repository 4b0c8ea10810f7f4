// Spouses, children, siblings and elders.
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "daily/checks/checks.h"
#include "daily/family_favour.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "parties/conception.h"

namespace daily {
namespace {

bool isYouthInGoodStanding(const person& p) { return p.job() >= 0 && inRange(p.age(), 5, 25); }

Outcome squabbleWith(Day& day, int sibling) {
    constexpr int overOrnaments = 2, overHorse = 3, overFood = 5;
    const int relation = resisterrela(day.self, sibling);
    addlo0(day.self, sibling, -5, {.canheat = false});
    int cause = drawInt(0, 6);
    // When neither sibling has means, the quarrel is about food whatever was drawn. The next line
    // then swaps ornaments for a horse if this character is male, so for him both 2 and 3 end as a
    // horse.
    if (!dns::checkrich1(day.id) && !isWealthy(sibling)) cause = overFood;
    if (cause == overOrnaments && day.self.sex() == Sex::male) cause = overHorse;
    return endWith(Event::siblingsSquabble, titled(day.self), relation, sibling, cause);
}

Outcome mayClashWithSibling(Day& day) {
    person& self = day.self;
    if (!chance(0.5F)) return Outcome::goOn;
    const int sibling =
        firstWho(getbroswithfami(self, /*withpos=*/true, /*notmarry=*/true, /*checkflag10=*/true), [&](int id) {
            return id != dns::kingid() && id != day.id && isYouthInGoodStanding(who(id)) && self.getloyalty(id) < 70 &&
                   chance(0.1F);
        });
    if (sibling == -1) return Outcome::goOn;
    // Siblings of the same sex squabble half the time. The rest, and siblings of different sexes,
    // go on to one of two events chosen by the sibling's blacknum: 40 gives event659 a 40% chance
    // and event660 the remainder.
    if (who(sibling).sex() == self.sex() && chance(0.5F)) return squabbleWith(day, sibling);
    return doneIf(percentChance(who(sibling).blacknum) ? event659(self, sibling) : event660(self, sibling));
}

Outcome isRaisedByElder(Day& day) {
    // The last name, cares, is not a kind of care but the bound for the draw below, so it must
    // stay last.
    enum Care { guidance, keepsake, scolding, cares };
    std::vector<CaringElder> elders = getfamiolder(day.self);
    std::erase_if(elders, [](const CaringElder& elder) { return !isFree(elder.id) || inPalace(who(elder.id)); });
    if (elders.empty()) return Outcome::goOn;
    const auto [id, relation] = pick(elders);
    // Sickness comes before the draw, so a sick youngster is nursed whatever the elder feels.
    if (day.self.has(Tag::sick)) return endWith(Event::elderNursesSick, id, relation, day.id, 0);
    const int fondness = who(id).getloyalty(day.id);
    switch (drawInt(0, cares)) {
    case guidance: return fondness < 0 ? Outcome::goOn : endWith(Event::elderGuidesYounger, id, relation, day.id);
    case keepsake:
        // A keepsake needs a fondness of at least 51. An elder who is not female makes one only
        // when the mother is not at hand.
        if (fondness < 51 || (who(id).sex() != Sex::female && atHand(day.self.mo))) return Outcome::goOn;
        return endWith(Event::elderMakesKeepsake, id, relation, day.id, drawInt(2, 6));
    default: return endWith(Event::elderScolds, id, relation, day.id, percentChance(day.self.blacknum));
    }
}

/// Someone near the child who still loves the lost `parent`, and is none of the child's `otherParents`.
int admirerOfLost(const person& child, int parent, std::array<int, 2> otherParents, bool mustBeFriendly) {
    // Walks the feelings kept under the lost parent, not the child's own. Each person who fits
    // gets a 10% draw and the first to succeed is returned, so those earlier in the list have the
    // better odds. Someone whose partner is the lost parent is left out.
    return firstFelt(who(parent).relove, [&](int id, int love) {
        if (love < 70 || !freeNear(child, id) || id == dns::kingid() || contains(otherParents, id)) return false;
        const person& admirer = who(id);
        return !admirer.has(Tag::scarred) && admirer.par() != parent &&
               (!mustBeFriendly || admirer.getloyalty(child.id) >= 0) && chance(0.1F);
    });
}

Outcome inLawMayTryWife(Day& day) {
    person& self = day.self;
    person& wife = who(self.par());
    if (wife.eff >= self.eff || wife.sex() != Sex::female || wife.isPlayer()) return Outcome::goOn;
    // The mother-in-law is tried first, so the father-in-law comes up only when she is not free
    // nearby.
    const int inLaw = firstWho(std::array{self.mo, self.fa}, [&](int id) { return freeNear(self, id); });
    if (inLaw == -1) return Outcome::goOn;
    const int relation = inLaw == self.mo ? Relation::motherInLaw : Relation::fatherInLaw;
    if (wife.marryyear >= 3 && wife.cds.empty() && chance(0.1F))
        return endWith(Event::inLawWantsHeir, titled(wife), relation, inLaw);
    // A wife childless after three years faces two draws, since a miss on the heir leads here: 10%
    // plus 10% of the remaining 90% makes 19% for either event. Other wives face this draw alone.
    if (!chance(0.1F)) return Outcome::goOn;
    // Equal intrigue counts against the wife. A skill of 4 or more, or being awakened, saves her
    // whatever the in-law's strength.
    const bool outwitted = who(inLaw).e(Skill::intrigue) >= wife.e(Skill::intrigue) &&
                           wife.skill(Skill::intrigue) < 4 && !wife.has(Tag::awakened);
    return endWith(Event::attendsInLaw, titled(wife), relation, inLaw, outwitted);
}

/// Fond of the spouse, and not in love with the player.
bool isFondSpouse(const person& p, int spouse) { return p.getloyalty(spouse) >= 1 && loveOfPlayer(p) < 70; }

Outcome mayDoteOnWife(Day& day) {
    const person& wife = who(day.self.par());
    if (!isFondSpouse(day.self, wife.id) || wife.isPlayer() || wife.sex() != Sex::female || !chance(0.1F))
        return Outcome::goOn;
    return endWith(Event::dotesOnWife, titled(day.self), wife.id);
}

Outcome mayCareForSpouse(Day& day) {
    const person& spouse = who(day.self.par());
    if (!isFondSpouse(day.self, spouse.id) || spouse.getloyalty(day.id) < 1 || !chance(0.1F)) return Outcome::goOn;
    // The last value picks the scene: 0 half the time, otherwise 1 for a male spouse and 2 for any
    // other.
    return endWith(Event::caresForSpouse, titled(day.self), spouse.id,
                   chance(0.5F)                ? 0
                   : spouse.sex() == Sex::male ? 1
                                               : 2);
}

Outcome maySpendNightWithSpouse(Day& day) {
    person& self = day.self;
    person& spouse = who(self.par());
    if (!isEvening() || !isFondSpouse(self, spouse.id) || !isFondSpouse(spouse, day.id)) return Outcome::goOn;
    // Someone who loves nobody needs only the fondness tested above. Once there is a beloved, love
    // for the spouse must reach 60 as well. The next line puts the same test to the spouse, whose
    // beloved is looked up there because the Day holds only this character's.
    if (day.beloved != -1 && self.getlove(spouse.id) < 60) return Outcome::goOn;
    if ((findlove(spouse) != -1 && spouse.getlove(day.id) < 60) || !chance(0.1F)) return Outcome::goOn;
    return endWith(Event::spousesSpendNight, titled(self), spouse.id, dns::checkpregran(self, spouse));
}

Outcome mayNeglectSpouse(Day& day) {
    person& spouse = who(day.self.par());
    const bool lovesElsewhere = !oneOf(day.beloved, {-1, spouse.id}) && !spouse.isPlayer() &&
                                spouse.getlove(day.id) >= 70 && day.self.getlove(spouse.id) < 70;
    if (!lovesElsewhere || !chance(0.05F)) {
        setlove(day.self, spouse.id,
                day.self.getlove(spouse.id)); // Spouses always have an entry for each other, if only of 0.
        return Outcome::goOn;
    }
    // If the beloved is an earlier identity of the spouse, the love is not really for someone
    // else, so the spouse is not hurt by it.
    if (isFormerSelf(spouse, day.beloved)) return Outcome::goOn;
    // A spouse who is already sick cannot sicken again and is hurt instead. Otherwise sickness has
    // a 10% chance, and one of the two events ends the turn.
    return !spouse.has(Tag::sick) && chance(0.1F) ? endWith(Event::sickensFromNeglect, titled(spouse), day.id, 0)
                                                  : endWith(Event::hurtByColdSpouse, titled(spouse), day.id);
}

} // namespace

Outcome mayDealWithStepchild(Day& day) {
    person& self = day.self;
    if (self.par() == dns::kingid() || !atHand(self.par()) || !chance(0.3F)) return Outcome::goOn;
    // The child must belong to the spouse and not have this character as a recorded parent. Each
    // child who fits gets a separate 30% draw, and the first to succeed is taken.
    const int id = firstWho(who(self.par()).cds, [&](int child) {
        return freeNear(self, child) && !oneOf(day.id, {who(child).fa, who(child).mo}) && who(child).age() < 26 &&
               chance(0.3F);
    });
    if (id == -1) return Outcome::goOn;
    const person& child = who(id);
    // Both feelings must be low: loyalty 49 with love 69 is cool, while loyalty 50 or love 70
    // alone is enough not to be.
    const auto isCoolTo = [](const person& p, int other) { return p.getloyalty(other) < 50 && p.getlove(other) < 70; };
    // Mistreatment is also ruled out when this character is the child's mo0 or fa0. Failing any of
    // these conditions leads to the kind event, which notes whether the child is still cool.
    if (self.blacknum >= 50 && isCoolTo(self, id) && !oneOf(day.id, {child.mo0, child.fa0}))
        return endWith(Event::mistreatsStepchild, titled(self), id);
    return endWith(Event::kindToStepchild, titled(self), id, isCoolTo(child, day.id));
}

Outcome growsUpAtHome(Day& day) {
    // One 20% draw opens both checks. The clash with a sibling goes first, and an elder steps in
    // only if it comes to nothing.
    return isYouthInGoodStanding(day.self) && !isWed(day.self) && chance(0.2F)
               ? firstOf(day, {mayClashWithSibling, isRaisedByElder})
               : Outcome::goOn;
}

Outcome mayRecallLostParent(Day& day) {
    person& self = day.self;
    if (!chance(0.05F) || self.age() < 16) return Outcome::goOn;
    const auto isLost = [](int parent, int byBirth) {
        // A parent counts as lost when one is recorded, is not at hand, and no different parent by
        // birth is known. With fa 7, an fa0 of 7 or -1 passes and an fa0 of 9 does not.
        return parent != -1 && !atHand(parent) && oneOf(byBirth, {parent, -1});
    };
    // The father is tried first, and if no admirer of his turns up the mother still gets her
    // chance. Only her admirers must have no ill will towards the child.
    if (isLost(self.fa, self.fa0)) {
        const int admirer = admirerOfLost(self, self.fa, {self.mo, self.mo0}, /*mustBeFriendly=*/false);
        if (admirer != -1) return endWith(Event::seesLostParentInChild, titled(admirer), titled(self), self.fa);
    }
    if (!isLost(self.mo, self.mo0) || who(self.mo).job() == Office::palaceDoctor) return Outcome::goOn;
    const int admirer = admirerOfLost(self, self.mo, {self.fa, self.fa0}, /*mustBeFriendly=*/true);
    return admirer == -1 ? Outcome::goOn
                         : endWith(Event::seesLostParentInChild, titled(admirer), titled(self), self.mo);
}

Outcome marriedLife(Day& day) {
    person& self = day.self;
    // Married life, with its nights and its heirs, is told only of adult couples.
    if (!freeNear(self, self.par()) || self.par() == dns::kingid() || isEngaged(self) || !bothAdults(self, self.par()))
        return Outcome::goOn;
    // mayNeglectSpouse stands last, so a spouse is neglected only on a turn when none of the
    // kinder events took place.
    return firstOf(day, {inLawMayTryWife, mayDoteOnWife, mayCareForSpouse, maySpendNightWithSpouse, mayNeglectSpouse});
}

Outcome spousesMayDrift(Day& day) {
    person& self = day.self;
    if (!isWed(self) || self.par() == -1 || !chance(0.1F)) return Outcome::goOn;
    person& spouse = who(self.par());
    // Drifting apart needs two spouses in different places, neither able to move. The younger
    // one's age decides: 38 and 45 may drift, 40 and 45 may not.
    if (spouse.pos == self.pos || mayMove(self) || mayMove(spouse) || std::min(spouse.age(), self.age()) >= 40 ||
        dns::emon >= 11)
        return Outcome::goOn;
    return endWith(Event::spousesDriftApart, titled(self), titled(spouse));
}

Outcome mayDefyParent(Day& day) {
    person& self = day.self;
    // The tenth makes this rare: a blacknum of 50 gives a 5% chance.
    if (!percentChance(self.blacknum * 0.1F) || !inRange(self.age(), 5, 34) || self.has(Tag::awakened))
        return Outcome::goOn;
    const Ints parents = allWho(std::array{self.fa, self.mo}, [&](int id) { return freeNear(self, id); });
    return parents.empty() ? Outcome::goOn : endWith(Event::defiesParent, titled(self), pick(parents));
}

Outcome mayBeTaunted(Day& day) {
    person& self = day.self;
    const bool meek = self.cha() == 3;
    const bool orphaned = !atHand(self.fa) && !atHand(self.mo);
    if (!inRange(self.age(), 6, 24) || isWed(self) || !(isdefo(self) || meek || orphaned) || !chance(0.1F))
        return Outcome::goOn;
    // One search yields two results. taunter is the first person to pass the tests; cousin is the
    // first to pass who also shares neither mother nor father with this character. The search goes
    // on past the taunter until it finds such a cousin or the list ends.
    int taunter = -1;
    const int cousin = firstWho(getsisterswithage(self), [&](int id) {
        if (!isFree(id)) return false;
        const person& other = who(id);
        // A blacknum of 40 gives a 20% chance, drawn only after the age, loyalty and eff tests
        // have passed.
        if (!inRange(other.age(), 6, 24) || other.getloyalty(day.id) >= 30 || other.eff <= self.eff ||
            !percentChance(other.blacknum * 0.5F))
            return false;
        if (taunter == -1) taunter = id;
        return other.mo != self.mo && other.fa != self.fa;
    });
    if (taunter == -1) return Outcome::goOn;

    const auto tauntedFor = [&](int cause) {
        return endWith(asLivedBy(self, Event::taunted), titled(self), resisterrela(self, taunter), taunter, cause);
    };
    // The causes are tried in turn, and a missed draw falls through to the next. Someone meek
    // therefore still has a chance at cause 1 after missing cause 0, and cause 2 needs no draw of
    // its own.
    if (isdefo(self) && chance(0.5F) && !isdefo(who(taunter))) return tauntedFor(0);
    if (meek && chance(0.5F)) return tauntedFor(1);
    return cousin != -1 && orphaned ? tauntedFor(2) : Outcome::goOn;
}

} // namespace daily
