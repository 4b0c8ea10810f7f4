// Suits, matches and broken promises.
#include <optional>

#include "characters/influence.h"
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/pregnancy.h"
#include "daily/checks/checks.h"
#include "families/heads.h"
#include "offices/holders.h"
#include "state/tables.h"

namespace daily {
namespace {

/// What comes of a wish to leave a partner, as the records code it.
namespace Parting {
constexpr int agreed = 0, fearsOtherHouse = 1, againstPleas = 2, refused = 3, forbidden = 4;
}

/// What stands in the way of a suit, as the records code it.
namespace Obstacle {
constexpr int married = 0, betrothed = 1, hated = 2, hates = 3, rebellion = 4, vows = 5, kinship = 6, feud = 7;
constexpr int illOmened = 8, tooLow = 9, tooHigh = 10, partedByBoth = 11, partedOnce = 12;
} // namespace Obstacle

/// What two who elope defy.
namespace Defied {
constexpr int rites = 0, feud = 1, omens = 2, station = 3;
}

// Looks at one direction only: `p` must be the first of the two and the partner the second. A
// caller that means the couple, whichever of them is acting, has to ask twice with the names
// swapped, as `partingOutcome` does.
bool isClanMatch(const person& p, int first, int second) { return p.id == first && p.par() == second; }

// Judges how the other side takes the wish to part. The order counts: a forbidden parting is
// settled first, then a partner who cares little lets go, and only for an attached partner are the
// two houses and the two people weighed by `eff`. The partner is looked up at once, so self must
// have one.
int partingOutcome(const Day& day) {
    const person& self = day.self;
    if (isClanMatch(self, Cast::chancellorDaughter, Cast::elderSon) ||
        isClanMatch(self, Cast::elderSon, Cast::chancellorDaughter))
        return Parting::forbidden;
    const person& partner = who(self.par());
    const person& partnersHead = who(dns::getboss(partner.id));
    // The warmer of the two feelings counts, so either love or loyalty alone can make the partner
    // hold on. With love 20 and loyalty 60 the attachment is 60, and the partner does not simply
    // agree.
    const int attachment = std::max(partner.getloyalty(day.id), partner.getlove(day.id));
    if (bahu(partnersHead) && attachment < 50 && self.sex() == Sex::female) return Parting::forbidden;
    if (attachment < 51) return Parting::agreed;
    if (who(day.head).eff < partnersHead.eff - 1000) return Parting::fearsOtherHouse;
    // For an attached partner whose house is not feared: a self of 700 against a partner of 900 is
    // refused, since 700 is below 800, while a self of 850 gets away against pleas.
    return self.eff < partner.eff - 100 ? Parting::refused : Parting::againstPleas;
}

bool feelsLessThan(const person& p, int id, int limit) { return p.getlove(id) < limit && p.getloyalty(id) < limit; }

Outcome mayChafeAtUnequalMatch(Day& day) {
    person& self = day.self;
    person& partner = who(self.par());
    if (partner.eff - self.eff < 500 || isForeign(self) || !isEngaged(self) || !chance(0.05F)) return Outcome::goOn;
    // The gap of 500 tested above is not enough; the whole-number ratio must reach 3 as well. 700
    // against 200 passes (gap 500, ratio 3), 900 against 400 does not (gap 500, ratio 2). The
    // `std::max` keeps an `eff` of zero from being divided by.
    return partner.eff / std::max(self.eff, 1) >= 3
               ? endWith(Event::unequalBetrothalChafes, titled(self), titled(partner))
               : Outcome::goOn;
}

Outcome mayLeaveColdPartner(Day& day) {
    person& self = day.self;
    // Both love and loyalty must be under 30; one warm feeling is enough to stay.
    if (!feelsLessThan(self, self.par(), 30) || !chance(0.01F)) return Outcome::goOn;
    return endWith(Event::seeksToLeavePartner, titled(self), titled(self.par()), titled(dns::getboss(self.par())),
                   isEngaged(self), partingOutcome(day));
}

Outcome mayLeaveForBeloved(Day& day) {
    person& self = day.self;
    if (oneOf(day.beloved, {-1, self.par()}) || !feelsLessThan(self, self.par(), 50)) return Outcome::goOn;
    // Love of the player gets a second draw when the first fails, which makes about 14.5 in 100 (1
    // - 0.95 * 0.9) instead of 5.
    if (!chance(0.05F) && !(day.beloved == Cast::player && chance(0.1F))) return Outcome::goOn;
    if (isClanMatch(self, Cast::elderSon, Cast::chancellorDaughter))
        return endWith(Event::jiltsForPlayer, titled(self), titled(day.beloved), titled(self.par()), isEngaged(self));
    return endWith(Event::seeksToLeaveForBeloved, titled(self), titled(day.beloved), titled(self.par()),
                   titled(dns::getboss(self.par())), isEngaged(self), partingOutcome(day));
}

bool isInMourning(const person& p) { return p.mourning >= 1 || p.mourning0 >= 1; }

/// One attempt to marry the beloved. The first obstacle met decides it.
class Suit {
public:
    // Binds references to four people and copies nothing, so `day.beloved` must already be known
    // to be a real person. `mayCourtBeloved` checks that before it builds a Suit.
    explicit Suit(const Day& day)
        : suitor_(day.self),
          beloved_(who(day.beloved)),
          ownHead_(who(day.head)),
          otherHead_(who(dns::getboss(day.beloved))) {}

    // An empty optional means that nothing stood in the way. A filled one ends the suit even when
    // it holds `Outcome::goOn`: an obstacle was met, but no event came of it, and the later steps
    // must not run.
    Outcome press() {
        if (const auto outcome = personalObstacle()) return *outcome;
        if (const auto outcome = familyObstacle()) return *outcome;
        // A man whose love is returned at 70 or more asks for himself, and the beloved's mourning
        // is only passed along with the event. Every other suit that gets this far is left to the
        // two houses.
        if (canmarry(beloved_) && beloved_.getlove(suitor_.id) >= 70 && suitor_.sex() == Sex::male) {
            return endWith(Event::proposesMarriage, titled(suitor_), titled(beloved_), beloved_.mourning >= 1);
        }
        return betweenHouses();
    }

private:
    Outcome fails(int obstacle) { return endWith(Event::suitRefused, titled(suitor_), titled(beloved_), obstacle); }
    Outcome mayFail(int obstacle) { return chance(0.5F) ? fails(obstacle) : Outcome::goOn; }
    // Eloping needs no draw here: if `checkcanelop` allows it, it happens. Otherwise half the
    // attempts end in a refusal and half pass without an event.
    Outcome elopeOrFail(int defied, int obstacle) {
        return checkcanelop(suitor_, beloved_.id) ? endWith(Event::elopes, titled(suitor_), titled(beloved_), defied)
                                                  : mayFail(obstacle);
    }

    /// What the suitor would call a beloved who was raised in the same house.
    int fosterRelation() const {
        const bool older = isoldthan(beloved_, suitor_.id);
        if (beloved_.sex() == Sex::male) return older ? Relation::elderFosterBrother : Relation::youngerFosterBrother;
        return older ? Relation::elderFosterSister : Relation::youngerFosterSister;
    }

    std::optional<Outcome> personalObstacle() {
        // Betrothal counts as taken too, because of `withpre`; `isEngaged` then only picks which
        // of the two obstacles is reported.
        if (ismarried(beloved_, /*withpre=*/true))
            return mayFail(isEngaged(beloved_) ? Obstacle::betrothed : Obstacle::married);
        if (beloved_.getloyalty(suitor_.id) < -29) return mayFail(Obstacle::hated);
        if (suitor_.getloyalty(beloved_.id) < -29) return mayFail(Obstacle::hates);
        if (isrebel(suitor_) != isrebel(beloved_) && !isForeign(suitor_)) return mayFail(Obstacle::rebellion);
        if (beloved_.job() == Office::monk) return elopeOrFail(Defied::rites, Obstacle::vows);

        // The tests against -1 are needed because -1 stands for an unknown parent. Without them,
        // two people of unknown parentage would pass for siblings.
        const bool siblings =
            (suitor_.mo != -1 && suitor_.mo == beloved_.mo) || (suitor_.fa != -1 && suitor_.fa == beloved_.fa);
        // Has to come before the kinship test below, which would otherwise catch these two as
        // siblings. Only the beloved's `Tag::adopted` is looked at, not the suitor's.
        if (siblings && beloved_.getlove(suitor_.id) >= 70 && beloved_.has(Tag::adopted))
            return endWith(Event::betrothedToFosterSibling, titled(suitor_), fosterRelation(), beloved_.id);
        const auto isPartnerOf = [&](int parent) { return parent != -1 && who(parent).par() == beloved_.id; };
        if (siblings || isPartnerOf(suitor_.fa) || isPartnerOf(suitor_.mo))
            return elopeOrFail(Defied::rites, Obstacle::kinship);
        return std::nullopt;
    }

    // One bitter feeling is enough, since the lowest of the four decides. The limit is crossed at
    // -31, so a head at exactly -30 does not yet make a feud.
    bool housesFeud() const {
        return std::min({ownHead_.getloyalty(beloved_.id), ownHead_.getloyalty(otherHead_.id),
                         otherHead_.getloyalty(suitor_.id), otherHead_.getloyalty(ownHead_.id)}) < -30;
    }

    // A feud stops any suitor, but the remaining tests are skipped for a foreign one. A suitor who
    // heads his own house has no elders to object, so omens, a lowly beloved and an earlier
    // parting do not hold him back.
    std::optional<Outcome> familyObstacle() {
        if (housesFeud()) return elopeOrFail(Defied::feud, Obstacle::feud);
        if (isForeign(suitor_)) return std::nullopt;
        const bool answersToElders = suitor_.id != ownHead_.id;
        if (beloved_.dparn >= 3 && answersToElders && chance(0.4F))
            return elopeOrFail(Defied::omens, Obstacle::illOmened);

        const bool suitorRich = isWealthy(suitor_.id), belovedRich = isWealthy(beloved_.id);
        const bool stoops = (isjian(beloved_) && !isjian(suitor_)) || (suitorRich && !belovedRich);
        // Of 100 such suits about 10 get past this test, 45 are dropped without an event and 45 go
        // on to `elopeOrFail`. Those that get past still face the test for a mismatch below.
        if (stoops && answersToElders && chance(0.9F))
            return chance(0.5F) ? elopeOrFail(Defied::station, Obstacle::tooLow) : Outcome::goOn;
        const bool mismatched = !suitorRich || !belovedRich || (isjian(suitor_) && !isjian(beloved_));
        if (mismatched && beloved_.id != otherHead_.id) {
            if (!chance(0.5F)) return Outcome::goOn;
            // Written out instead of calling `elopeOrFail` because the event names the beloved
            // first here, and the suitor second.
            return checkcanelop(suitor_, beloved_.id)
                       ? endWith(Event::elopes, titled(beloved_), titled(suitor_), Defied::station)
                       : mayFail(Obstacle::tooHigh);
        }
        if (suitor_.didwife.contains(beloved_.id) && answersToElders && chance(0.7F)) {
            // No second draw, unlike the other obstacles: once the elders object, the refusal is
            // certain.
            return fails(beloved_.didwife.contains(suitor_.id) ? Obstacle::partedByBoth : Obstacle::partedOnce);
        }
        return std::nullopt;
    }

    /// Friendly houses agree; an unwilling one may be forced, or bought with an acquittal.
    Outcome betweenHouses() {
        // Being refused here leaves no trace: the suit ends without an event, as it does for each
        // pair of houses that fits none of the cases below.
        if (!canmarry(beloved_) || beloved_.isPlayer() || beloved_.fa == suitor_.fa || beloved_.mo == suitor_.mo ||
            !isFree(ownHead_.id))
            return Outcome::goOn;
        const auto match = [&](int type) {
            return endWith(type, titled(ownHead_), titled(otherHead_), suitor_.id, beloved_.id);
        };
        const int goodwill = otherHead_.getloyalty(ownHead_.id);
        if (goodwill >= 31 && ownHead_.getloyalty(otherHead_.id) >= 31 && oneOf(findlove(beloved_), {-1, suitor_.id}) &&
            beloved_.mourning < 1)
            return match(Event::matchArranged);
        // Goodwill from 10 up that did not lead to a match ends the suit, so force and bargaining
        // are kept for a house below 10. It cannot be under -30 here, because `housesFeud` would
        // have stopped the suit.
        if (goodwill >= 10) return Outcome::goOn;
        // A suitor of 1500 against a beloved of 400 is 1100 ahead, and the match is imposed; at
        // 1400 the lead is 1000, just short.
        if (suitor_.eff - beloved_.eff >= 1001) return match(Event::matchImposed);

        if (!bahu(ownHead_) || bahu(otherHead_) || otherHead_.eff >= ownHead_.eff) return Outcome::goOn;
        const int relation = checkfamionls(beloved_, /*h=*/true);
        if (relation == -1) return Outcome::goOn;
        return endWith(Event::matchForAcquittal, titled(beloved_), relation, checkfamionlsid(beloved_, /*h=*/true),
                       titled(ownHead_), kinshipToHead(), suitor_.id);
    }

    /// What the suitor is to the head of the house: himself, a child, other kin, a brother or a sister.
    int kinshipToHead() const {
        if (suitor_.id == ownHead_.id) return 0;
        if (suitor_.fa == ownHead_.id) return 1;
        if (suitor_.fa == -1 || suitor_.fa != ownHead_.fa) return 2;
        return suitor_.sex() == Sex::male ? 3 : 4;
    }

    person& suitor_;
    person& beloved_;
    person& ownHead_;
    person& otherHead_;
};

bool hasDefected(int id) { return id == Cast::elderSon && isForeign(who(id)); }

// Someone who heads a house is left out, since the match is sought among the head's allies on
// another's behalf. So is anyone whose head is the ruler or the player.
bool awaitsMatch(const Day& day) {
    const person& self = day.self;
    if (hasDefected(day.id) || oneOf(day.id, {Cast::youngGeneral, Cast::hostagePrince}) || self.job() == Office::eunuch)
        return false;
    // Only an adult is matched, and only to an adult: a household head arranges no child's betrothal.
    if (!canmarry(self) || loveOfPlayer(self) >= 100 || self.age() >= 42 || contains(dns::cantmid, day.id))
        return false;
    return !isRulerOrPlayer(day.head) && day.head != day.id && !isrebel(self) && !isjian(self) && !isInMourning(self);
}

/// The parents of those whom the father's children have married: a house is not tied twice to the same one.
Ints inLawsOf(const person& p) {
    Ints inLaws;
    if (p.fa == -1) return inLaws;
    for (const int sibling : who(p.fa).cds) {
        const int partner = who(sibling).par();
        if (partner == -1) continue;
        for (const int parent : {who(partner).fa, who(partner).mo}) {
            // Unknown parents must stay out of the list. `arrangeMatch` looks up a candidate's
            // father and mother in it, and a -1 here would rule out everyone with an unknown
            // parent.
            if (parent != -1) inLaws.push_back(parent);
        }
    }
    return inLaws;
}

/// An ally, and those of the ally's children and sons' children whom he can speak for.
Ints houseOf(const person& ally, bool foreign) {
    const auto isDependant = [&](int id) {
        return atHand(id) && who(id).eff < ally.eff && isForeign(who(id)) == foreign && !isjian(who(id));
    };
    Ints members{ally.id};
    for (const int child : ally.cds) {
        if (isDependant(child)) members.push_back(child);
        // A son's children are considered even if the son himself did not qualify; a daughter's
        // children are not.
        if (who(child).sex() == Sex::male) members.append(allWho(who(child).cds, isDependant));
    }
    return members;
}

bool wouldSuit(const person& single, int id, int ally) {
    if (isRulerOrPlayer(id) || hasDefected(id) || !atHand(id)) return false;
    const person& match = who(id);
    if (!canmarry(match) || contains(dns::cantmid, id) || checkpreg(match, /*c20=*/true, /*c3=*/true) || isrebel(match))
        return false;
    const int heart = findlove(match, /*notleave=*/false);
    // Love for a third person rules out the ally himself, but the ally's dependants only if that
    // person is the player. Others can be matched against their hearts.
    if (!oneOf(heart, {-1, single.id}) && (id == ally || heart == Cast::player)) return false;
    return (match.pos == single.pos || mayMove(match) || mayMove(single)) &&
           checkcanlovewithage(match, single.id, /*lowlo=*/false, 5);
}

Outcome arrangeMatch(Day& day) {
    person& head = who(day.head);
    const Ints inLaws = inLawsOf(day.self);
    const bool foreign = isForeign(day.self);
    int match = -1, matchsHead = -1;
    // The friendship must be mutual, at 50 or more both ways.
    for (const auto& [id, loyalty] : head.loyalty) {
        if (loyalty < 50 || !atHand(id) || id == head.par()) continue;
        const person& ally = who(id);
        if (ally.getloyalty(head.id) < 50 || isForeign(ally) != foreign || isjian(ally) || ally.job() == Office::eunuch)
            continue;
        const auto suits = [&](int member) {
            return wouldSuit(day.self, member, ally.id) && !inLaws.contains(who(member).fa) &&
                   !inLaws.contains(who(member).mo);
        };
        // The best match so far sets the mark for the next house, so the choice runs across all
        // allies instead of starting afresh with each.
        const int better = bestWho(houseOf(ally, foreign), suits, match == -1 ? 0 : who(match).eff,
                                   [](int member) { return who(member).eff; });
        if (better != -1) match = better, matchsHead = id;
    }
    // Tested after the search, so if the best candidate comes from the ruler's or the player's
    // house, no match is made at all, not even with the runner-up.
    if (match == -1 || isRulerOrPlayer(matchsHead)) return Outcome::goOn;
    return endWith(Event::matchArranged, titled(head), titled(matchsHead), day.id, match);
}

} // namespace

Outcome matchMayFray(Day& day) {
    person& self = day.self;
    // A partnership frays only between adults, since each way it can go is about love or a match.
    if (!isFree(self.par()) || isRulerOrPlayer(self.par()) || self.waitm == dns::time() ||
        !bothAdults(self, self.par()))
        return Outcome::goOn;
    return firstOf(day, {mayChafeAtUnequalMatch, mayLeaveColdPartner, mayLeaveForBeloved});
}

Outcome mayCourtBeloved(Day& day) {
    // Only the suitor's own mourning stops the attempt here; the beloved's is dealt with inside
    // `Suit`.
    if (!canmarry(day.self) || !chance(0.05F) || isInMourning(day.self)) return Outcome::goOn;
    if (!isFree(day.beloved) || day.beloved == dns::kingid() || !bothAdults(day.self, day.beloved))
        return Outcome::goOn;
    return Suit(day).press();
}

Outcome mayBeMatched(Day& day) {
    if (!awaitsMatch(day)) return Outcome::goOn;
    const bool overdue = day.self.age() >= 25;
    // From 25 on the chance is 5 in 100 each time, before that 1 in 1000. `awaitsMatch` closes the
    // window at 42.
    return (chance(0.05F) && overdue) || (chance(0.001F) && !overdue) ? arrangeMatch(day) : Outcome::goOn;
}

Outcome mayBeSlightedByBetrothed(Day& day) {
    person& self = day.self;
    if (!isEngaged(self) || day.id == Cast::elderSon || isRulerOrPlayer(self.par()) || !isFree(self.par()))
        return Outcome::goOn;
    // A betrothed's coldness is a matter of the heart, told only of adults.
    if (!bothAdults(self, self.par()) || !chance(0.1F) || who(self.par()).getlove(day.id) >= 30) return Outcome::goOn;
    return endWith(Event::slightedByBetrothed, titled(self), self.par());
}

} // namespace daily
