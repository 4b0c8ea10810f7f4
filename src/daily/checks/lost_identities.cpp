// Swapped and lost children, lost memories and runaways.
#include "characters/kin.h"
#include "daily/checks/checks.h"
#include "daily/family_favour.h"
#include "families/homecoming.h"
#include "families/kin_circles.h"
#include "families/missing.h"
#include "families/recognition.h"
#include "families/swapped_children.h"
#include "offices/office_table.h"

namespace daily {
namespace {

/// The swap has come out, and the two still live unmarried in one place, one of them as a foster child.
bool livesBesideDouble(const person& p) {
    // The double must be at hand and near before who() reads them on the next line.
    if (!atHandNear(p, p.changeid) || !p.has(Flag::swapRevealed)) return false;
    const person& other = who(p.changeid);
    return !isWed(p) && !isWed(other) && (p.has(Tag::adopted) || other.has(Tag::adopted));
}

int findImpostor(const person& lost, const person& formerSelf) {
    // The former self's family, relatives by marriage included, is gathered once here so that none
    // of them can be chosen as the impostor.
    const Ints family = dns::getfami(formerSelf.id, /*eney=*/false, /*withpar=*/true, /*withapp=*/false);
    return firstWho(dns::liveperson, [&](int id) {
        if (!atHand(id) || id == lost.id) return false;
        const person& p = who(id);
        // All four ids must be -1, so nobody who already has another identity is given a second
        // one.
        const bool hasNoPast =
            p.beforleaveid == -1 && p.beforlostid == -1 && p.beforlostmemoryid == -1 && p.fakeid == -1;
        // The impostor must match in age and sex and stand clearly lower: for a former self with
        // eff 500, at most 399. The draw comes last, so it is made only for people who pass
        // everything else, and the first to succeed is taken.
        return p.age() == lost.age() && p.sex() == lost.sex() && p.blacknum >= 50 && hasNoPast &&
               p.eff < formerSelf.eff - 100 && !isWealthy(id) && !family.contains(id) && mayMove(p) && !isForeign(p) &&
               chance(0.1F);
    });
}

/// Where a relative comes upon someone long lost, as the records code it.
namespace Setting {
constexpr int byChance = -1, sameDepartment = -2, sameCalling = -3;
}

int settingWith(const Day& day, const person& relative) {
    // Colleagues are those whose office falls in the same department. All others meet by chance,
    // whatever the department.
    if (dns::getjobt(relative.job()) != day.department) return Setting::byChance;
    if (inRange(day.department, Department::stateAffairs, Department::academy)) return Setting::sameDepartment;
    return day.department >= Department::household ? Setting::sameCalling : Setting::byChance;
}

/// Whether a relative who was fond of the former self takes a close look today; workmates often do.
bool takesCloseLook(const Day& day, int id, int formerSelf, int minimumAge) {
    if (id == day.id || !freeNear(day.self, id)) return false;
    const person& relative = who(id);
    // The fondness is for the former self, not for the person now standing there, whom the
    // relative may hardly know.
    if (relative.getloyalty(formerSelf) < 40 || relative.age() < minimumAge) return false;
    // A colleague looks closely with 0.2 + 0.8 * 0.0005 = 0.2004, anyone else with 0.0005.
    return (settingWith(day, relative) != Setting::byChance && chance(0.2F)) || chance(0.0005F);
}

Ints eldersOf(int id) { return dns::getfamiold(id, /*eney=*/false, /*withpar=*/true); }

/// Looks for a swapped or lost child among the descendants of `parent` who also lived in the past life.
bool findsAmongDescendants(int awakenedId, int parent, int generations) {
    // The count ends the recursion: 3 reaches children, grandchildren and great-grandchildren, and
    // 1 reaches children alone.
    if (generations == 0) return false;
    return firstWho(who(parent).cds.items(), [&](int child) {
               // A child who is not in persons_past closes the whole branch, so that child's own
               // descendants are not searched. The search stops at the first find.
               return dns::persons_past.contains(child) && (dns::checkchangeorlost(child, parent, awakenedId) ||
                                                            findsAmongDescendants(awakenedId, child, generations - 1));
           }) != -1;
}

bool findsAmongSiblings(const person& p) {
    Ints siblings;
    for (const int parent : {p.fa, p.mo}) {
        if (parent == -1) continue;
        // Full siblings are listed under both parents, and addOnce keeps them from being searched
        // twice.
        for (const int child : who(parent).cds) siblings.addOnce(child);
    }
    siblings.remove(p.id);
    return firstWho(siblings, [&](int sibling) {
               // The parent passed is the sibling's own by getfamifa, which need not be the one
               // through whom the sibling was found. The depth of 1 below adds nieces and nephews
               // but not their children.
               return dns::persons_past.contains(sibling) &&
                      (dns::checkchangeorlost(sibling, getfamifa(who(sibling)), p.id) ||
                       findsAmongDescendants(p.id, sibling, 1));
           }) != -1;
}

bool isInfamousAndNear(const person& p, int id, int loyaltyBelow) {
    // The limit on loyalty is exclusive and differs by relation, so the caller supplies it.
    return atHandNear(p, id) && who(id).blacknum >= 70 && p.getloyalty(id) < loyaltyBelow;
}

} // namespace

Outcome mayVieWithDouble(Day& day) {
    person& self = day.self;
    if (!livesBesideDouble(self)) return Outcome::goOn;
    // The double's blacknum is the percentage: at 40 the quarrel comes with 0.4 * 0.2 = 0.08.
    // Cast::falseHeiress is provoked every time, which leaves 0.2.
    const bool provoked = percentChance(who(self.changeid).blacknum) || day.id == Cast::falseHeiress;
    if (!provoked || !chance(0.2F)) return Outcome::goOn;
    return doneIf(chance(0.5F) ? event659(self, self.changeid) : event660(self, self.changeid));
}

Outcome fosterChildMayWinHeart(Day& day) {
    if (!livesBesideDouble(day.self) || !day.self.has(Tag::adopted)) return Outcome::goOn;
    // Cast::falseHeiress skips the draw. For anyone else event658 is not called at all unless the
    // draw succeeds, and its answer decides whether the day is over.
    return doneIf((day.id == Cast::falseHeiress || chance(0.2F)) && event658(day.self));
}

Outcome lostPlaceMayBeClaimed(Day& day) {
    person& self = day.self;
    if (self.beforlostid == -1 || self.age() < 16 || !chance(0.002F)) return Outcome::goOn;
    person& formerSelf = who(self.beforlostid);
    const bool hasClaimed = self.has(Flag::claimedOwnPlace);
    // Someone already holds the lost place and the claim has not been made, so the true child
    // comes forward against the holder, whose id goes into the event.
    if (formerSelf.fakeid != -1 && !hasClaimed)
        return endWith(Event::lostChildClaimed, titled(self), titled(formerSelf), formerSelf.fakeid,
                       dns::checklive1(formerSelf.fakeid), day.id);
    // With the place open to an impostor and none sent yet, the stranger claims it in the true
    // child's stead. If no one suits, the true child does not claim it today either.
    if (formerSelf.has(Flag::impostorPossible) && !self.has(Flag::sentImpostor)) {
        const int impostor = findImpostor(self, formerSelf);
        if (impostor == -1) return Outcome::goOn;
        // When gettag22fami finds someone for the former self, the awakened form of the event is
        // used.
        const bool seenThrough = dns::gettag22fami(formerSelf.id, 0) != -1;
        return endWith(seenThrough ? awakened(Event::lostChildClaimed) : Event::lostChildClaimed, titled(impostor),
                       titled(formerSelf), -1, 0, day.id);
    }
    return hasClaimed ? Outcome::goOn
                      : endWith(Event::lostChildClaimed, titled(self), titled(formerSelf), -1, 0, day.id);
}

Outcome memoryMayStir(Day& day) {
    person& self = day.self;
    // Cast::marshalSon is left out both as the person and as the former self, so this check does
    // not stir that memory.
    if (oneOf(self.beforlostmemoryid, {-1, Cast::marshalSon}) || self.has(Flag::forgotOtherLife) ||
        day.id == Cast::marshalSon)
        return Outcome::goOn;
    if (inPalace(self) || self.has(Flag::formerSelfFound) || self.age() < 16 || !chance(0.01F)) return Outcome::goOn;
    return endWith(Event::memoryStirs, titled(self), chance(0.5F) ? Memory::interimForgotten : Memory::bothLives);
}

Outcome kinMayRecognise(Day& day) {
    person& self = day.self;
    // For a former self of Cast::marshalSon the recognition waits until dns::aftertime(11, 1)
    // holds; others can be recognised from the start.
    const bool forgot = self.beforlostmemoryid != -1 &&
                        (self.beforlostmemoryid != Cast::marshalSon || dns::aftertime(11, 1)) &&
                        !self.has(Flag::formerSelfFound);
    const bool ranAway = self.beforleaveid != -1 && !self.has(Flag::recognisedByKin) && !self.has(Flag::pastBuried);
    if ((!forgot && !ranAway) || inPalace(self)) return Outcome::goOn;
    // If both ids are set, the identity the person ran away from is the one looked for.
    const int formerSelf = self.beforleaveid != -1 ? self.beforleaveid : self.beforlostmemoryid;
    // The elders are those of the former self, while nearness is measured from the person as they
    // live now. The age limit of 5 is far lower than the 26 asked for noticing a likeness.
    const int relative = firstWho(eldersOf(formerSelf), [&](int id) { return takesCloseLook(day, id, formerSelf, 5); });
    if (relative == -1) return Outcome::goOn;
    const bool remembers = chance(0.5F);
    return endWith(Event::recognisesMissingKin, titled(relative), settingWith(day, who(relative)), 0, 0, titled(self),
                   titled(formerSelf), remembers, self.par(), 1);
}

Outcome kinMayNoticeLikeness(Day& day) {
    person& self = day.self;
    const bool swapped = self.changeid != -1;
    // A swap counts as secret only while it is unrevealed and one of the two flags says how it
    // came about.
    const bool secretSwap = swapped && !self.has(Flag::swapRevealed) &&
                            (self.has(Flag::swappedByDesign) || self.has(Flag::swappedByMistake));
    if ((self.beforlostid == -1 && !secretSwap) || inPalace(self)) return Outcome::goOn;
    // For a swapped child the former self is the other child of the pair, so the elders searched
    // below are that child's family.
    person& formerSelf = who(swapped ? self.changeid : self.beforlostid);
    const Flag swap = self.has(Flag::swappedByMistake) ? Flag::swappedByMistake : Flag::swappedByDesign;
    const int suspects = swapped ? Event::suspectsSwappedChild : Event::suspectsLostChild;
    for (const int id : eldersOf(formerSelf.id)) {
        if (!takesCloseLook(day, id, formerSelf.id, 26)) continue;
        const auto reacts = [&](int type) {
            // A swap names the other child with its title and how the swap came about, which is what its outcomes
            // read to send each child home and to weigh its thanks; a lost child names the former self and any impostor.
            const Ints details = swapped ? Ints{titled(formerSelf).title, formerSelf.id, static_cast<int>(swap)}
                                         : Ints{formerSelf.id, formerSelf.fakeid};
            return endWith(type, titled(id), Setting::sameDepartment, 0, 0, titled(self), details);
        };
        if (who(id).has(Tag::awakened)) return reacts(awakened(suspects));
        // Suspicion needs an elder who is not already looking into someone. Such an elder suspects
        // with 0.05 and warms to the child with 0.95 * 0.1 = 0.095; otherwise the next elder has a
        // turn. An awakened elder reacts at once, without these draws.
        if (who(id).lookinto == -1 && chance(0.05F)) return reacts(suspects);
        if (chance(0.1F)) return reacts(swapped ? Event::warmsToSwappedChild : Event::warmsToLostChild);
    }
    return Outcome::goOn;
}

Outcome inquiryMayBearFruit(Day& day) {
    person& self = day.self;
    // The inquiry rests while the child is not free and stops for good once the swap is revealed.
    if (!isFree(self.lookinto) || who(self.lookinto).has(Flag::swapRevealed) || !chance(0.1F)) return Outcome::goOn;
    person& child = who(self.lookinto);
    if (child.changeid != -1) {
        const Flag swap = child.has(Flag::swappedByDesign) ? Flag::swappedByDesign : Flag::swappedByMistake;
        return endWith(Event::swapUncovered, titled(self), titled(child), titled(child.changeid),
                       static_cast<int>(swap));
    }
    // A child neither swapped nor lost leaves nothing to uncover. This also keeps the -1 from
    // reaching who() below.
    if (child.beforlostid == -1) return Outcome::done;
    return endWith(Event::lostChildTraced, titled(self), titled(child), titled(child.beforlostid),
                   who(child.beforlostid).fakeid);
}

Outcome awakenedFindsKin(Day& day) {
    if (!day.self.has(Tag::awakened)) return Outcome::goOn;
    // The terms run from left to right: someone absent from persons_past is done without a search,
    // and siblings are searched only when no descendant was found.
    return doneIf(!dns::persons_past.contains(day.id) || findsAmongDescendants(day.id, day.id, 3) ||
                  findsAmongSiblings(day.self));
}

Outcome swappedChildIsFetched(Day& day) {
    person& self = day.self;
    if (self.changeid == -1 || self.has(Flag::staysYouthful) || self.has(Flag::swapRevealed)) return Outcome::goOn;
    // No chance is involved: the child is fetched as soon as gettag22fami finds a relative of the
    // other child.
    const int relative = dns::gettag22fami(self.changeid, 0);
    if (relative == -1) return Outcome::goOn;
    // Recorded first, because the homecoming below takes the value that record returns.
    const int fetching = record(Event::awakenedRestoresSwappedChild, relative, day.id, self.changeid);
    dns::setchangechildreturnhome(day.id, fetching, /*withoutheat=*/true, /*withoutlog=*/false);
    return Outcome::done;
}

Outcome mayFleeInfamousKin(Day& day) {
    person& self = day.self;
    if (!chance(0.0002F) || self.blacknum >= 51 || self.has(Flag::elopementStopped) || self.age() < 16)
        return Outcome::goOn;
    // Anyone who already has another identity stays, so a runaway does not pile a new one on top
    // of it.
    if (self.beforleaveid != -1 || self.beforlostmemoryid != -1 || self.beforlostid != -1 || self.nid != -1)
        return Outcome::goOn;
    // The spouse comes first, then the parents, and only the first match is fled from. The limits
    // differ: at a loyalty of 5 an infamous parent is still fled, a spouse only below 0. For
    // someone engaged, par() is passed over.
    if (!isEngaged(self) && isInfamousAndNear(self, self.par(), 0))
        return endWith(Event::fleesInfamousRelative, titled(self), spouseRelationOf(self), self.par());
    if (isInfamousAndNear(self, self.mo, 10))
        return endWith(Event::fleesInfamousRelative, titled(self), Relation::mother, self.mo);
    if (isInfamousAndNear(self, self.fa, 10))
        return endWith(Event::fleesInfamousRelative, titled(self), Relation::father, self.fa);
    return Outcome::goOn;
}

Outcome runawayMayBeSeenThrough(Day& day) {
    const int formerSelf = day.self.beforleaveid;
    if (formerSelf == -1 || !chance(0.01F)) return Outcome::goOn;
    // The former self is kept out of the candidates. With the draw of 0.01 above, a single
    // suitable relative sees through the runaway with 0.01 * 0.1 = 0.001.
    const int relative = firstWho(dns::getfami3(formerSelf), [&](int id) {
        return id != formerSelf && freeNear(day.self, id) && who(id).getloyalty(formerSelf) >= 50 &&
               who(id).age() >= 10 && chance(0.1F);
    });
    return relative == -1 ? Outcome::goOn
                          : endWith(Event::formerFamilyRecognises, titled(relative), day.id, formerSelf);
}

} // namespace daily
