// When the past life's events come again: suits, betrothals and their undoing.
#include "characters/influence.h"
#include "families/barred_kin.h"
#include "families/heads.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether the two share a parent, or the beloved is wed to one of the suitor's.
bool tooCloselyRelated(int suitor, int beloved) {
    const person& p = who(suitor);
    const auto wedToBeloved = [beloved](int parent) {
        return dns::persons.contains(parent) && partner(parent) == beloved;
    };
    return shareParent(suitor, beloved) || wedToBeloved(p.fa) || wedToBeloved(p.mo);
}

/// Whether the head of either household hates the other lover or the other head.
bool housesAtOdds(int one, int other) {
    const int head = dns::getboss(one), otherHead = dns::getboss(other);
    return loyalty(head, other) < -29 || loyalty(head, otherHead) < -29 || loyalty(otherHead, one) < -29 ||
           loyalty(otherHead, head) < -29;
}

/// Whether the head of `one`'s household finds `other` too humble.
bool houseLooksDown(int one, int other) {
    if (one == dns::getboss(one)) return false;
    return (lowborn(other) && !lowborn(one)) || (wealthy(one) && !wealthy(other));
}

/// Why a suit fails, numbered as its record tells it; -1 when nothing stands in its way any more.
int obstacleToSuit(int suitor, int beloved) {
    const person &p = who(suitor), &wooed = who(beloved);
    if (ismarried(wooed, /*withpre=*/true)) return 0;
    if (loyalty(beloved, suitor) < -29) return 2;
    if (loyalty(suitor, beloved) < -29) return 3;
    if (isrebel(p) != isrebel(wooed) && !isfori(p, /*withpos=*/false)) return 4;
    if (wooed.job() == Office::monk) return 5;
    if (tooCloselyRelated(suitor, beloved)) return 6;
    if (housesAtOdds(suitor, beloved)) return 7;
    if (wooed.dparn >= 3) return 8;
    if (houseLooksDown(suitor, beloved)) return 9;
    if (houseLooksDown(beloved, suitor)) return 10;
    if (suitor != dns::getboss(suitor) && p.didwife.contains(beloved)) return wooed.didwife.contains(suitor) ? 11 : 12;
    return -1;
}

/// What two lovers run away from, numbered as the record tells it; -1 when they could simply marry.
int reasonToElope(int one, int other) {
    if (job(other) == Office::monk || tooCloselyRelated(one, other)) return 0;
    if (housesAtOdds(one, other)) return 1;
    if (who(other).dparn >= 3) return 2;
    return houseLooksDown(one, other) || houseLooksDown(other, one) ? 3 : -1;
}

/// Whether two who love each other are free to be betrothed.
bool readyToPropose(int suitor, int beloved) {
    return live(suitor, beloved) && who(suitor).mourning0 < 1 && inLove(suitor, beloved) && inLove(beloved, suitor) &&
           freeToMarry(suitor, beloved);
}

/// Whether the ruler has cause and strength to part a grandee's house from the mighty house of `betrothed`.
bool allianceAlarmsRuler(int grandee, int betrothed) {
    if (who(grandee).waitm <= 0 || !isMighty(grandee) || !ispowerpfami(who(betrothed)) || eff(ruler()) < eff(grandee))
        return false;
    const int kinsman = getpowerpfami(who(betrothed));
    return kinsman == -1 || eff(kinsman) <= eff(ruler());
}

/// How a wish to leave a partner is answered.
enum Parting { agreed, refusedByHouse, granted, refusedByPartner, forbidden };

bool isRefusal(int parting) { return oneOf(parting, {refusedByHouse, refusedByPartner, forbidden}); }

/// The answer that `one` gets. The match of the commander's son and the chancellor's daughter is `fated`.
Parting answerToParting(int one, int other, bool fated) {
    const int head = dns::getboss(one), otherHead = dns::getboss(other);
    if (fated || (bahu(who(otherHead)) && loyalty(other, one) < 50 && love(other, one) < 50 && female(one)))
        return forbidden;
    if (love(other, one) <= 50 && loyalty(other, one) <= 50) return agreed;
    if (eff(head) < eff(otherHead) - 1000) return refusedByHouse;
    return eff(one) < eff(other) - 100 ? refusedByPartner : granted;
}

/// Whether someone feels no more than `limit` of love and of loyalty for their own partner.
bool tiredOf(int one, int other, int limit) {
    return live(one, other) && partner(one) == other && love(one, other) <= limit && loyalty(one, other) <= limit;
}

/// Whether two elders would still agree on a match, by the couple's wishes or over their heads.
bool eldersAgree(int elder, int otherElder, int suitor, int match) {
    if (match == Cast::chancellorDaughter && suitor == Cast::elderSon) return !story(StoryMark::elderSonMatchTried);
    if (who(suitor).mourning0 > 0 || who(match).mourning > 0) return false;
    const int regard = std::min(loyalty(elder, otherElder), loyalty(otherElder, elder));
    const bool lovesAnother = !oneOf(findlove(who(match), /*notleave=*/false), {-1, suitor});
    if (inLove(suitor, match) && regard >= 31 && !lovesAnother) return true;
    if (suitor == elder || regard < 51 || (match == otherElder && lovesAnother)) return false;
    return together(suitor, match) || mayMove(suitor) || mayMove(match);
}

/// The commander's elder son leaves his partner for love of the player.
void jiltsForPlayer(Plan& plan) {
    const int son = plan[6], jilted = plan[10];
    plan.block();
    if (!live(son, jilted) || jilted != partner(son)) return plan.cancel();
    const int beloved = belovedOf(son);
    if (beloved == -1 || beloved == jilted || (plan.due() && who(son).waitm == dns::time())) return plan.cancel();
    plan.carry(8, beloved);
    plan.end();
}

/// A wish to marry the beloved comes to nothing.
void suitRefused(Plan& plan) {
    const int suitor = plan[6], beloved = plan[8];
    plan.block();
    if (!live(suitor, beloved) || who(suitor).mourning0 >= 1 || !inLove(suitor, beloved) || !freeToMarry(suitor) ||
        !bothAdults(suitor, beloved))
        return plan.cancel();
    const int obstacle = obstacleToSuit(suitor, beloved);
    if (obstacle == -1) return plan.cancel();
    plan.carry(9, obstacle);
    plan.end();
}

/// Two lovers elope.
void elopes(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!live(one, other) || who(one).mourning0 > 0 || who(other).mourning0 > 0 || !inLove(one, other) ||
        !freeToMarry(one))
        return plan.cancel();
    if (age(one) < 20 || age(other) < 20 || !checkcanelop(who(one), other)) return plan.cancel();
    const int reason = reasonToElope(one, other);
    if (reason == -1) return plan.cancel();
    plan.carry(9, reason);
    if (!plan.due() || !plan.withoutPlayer()) return plan.end();
    for (const int lover : {one, other}) {
        const int relative = awakenedKin(lover, 0);
        if (relative == -1) continue;
        plan.carry(9, relative);
        return plan.write(Band::awakened);
    }
    plan.write();
}

/// A man proposes to his beloved, who accepts unless in mourning.
void proposesMarriage(Plan& plan) {
    const int suitor = plan[6], beloved = plan[8];
    plan.block();
    if (!readyToPropose(suitor, beloved) || (who(beloved).mourning > 0 && awake(suitor))) return plan.cancel();
    plan.carry(9, who(beloved).mourning0 > 0);
    plan.end();
}

/// The ruler forbids an official's match with a mighty house.
void rulerBreaksOfficialsMatch(Plan& plan) {
    const int official = plan[7], betrothed = plan[9];
    if (!swaysCourt()) plan.block();
    if (!live(official, betrothed) || has(official, Flag::betrothalContested) || partner(official) != betrothed)
        return plan.cancel();
    if (inLove(official, betrothed) || !allianceAlarmsRuler(official, betrothed)) return plan.cancel();
    plan.end();
}

/// The ruler forbids the match of an official's grown child with a mighty house.
void rulerBreaksChildsMatch(Plan& plan) {
    const int official = plan[7], child = plan[8], betrothed = plan[10];
    if (!swaysCourt()) plan.block();
    if (!live(official, child, betrothed) || partner(child) != betrothed || !checkeldership(who(child), official) ||
        has(child, Flag::betrothalContested))
        return plan.cancel();
    if (inLove(official, child) || eff(official) < eff(child) || !allianceAlarmsRuler(official, betrothed))
        return plan.cancel();
    if (plan.withoutPlayer()) plan.carry(11, inLove(child, betrothed));
    plan.end();
}

/// Tries to end a cold betrothal or marriage.
void seeksToLeavePartner(Plan& plan) {
    const int one = plan[6], other = plan[8], formerAnswer = plan[12];
    if (!tiredOf(one, other, 29)) return plan.cancel();
    const int head = dns::getboss(one), otherHead = dns::getboss(other);
    if (!isRefusal(formerAnswer) || std::max(eff(head), eff(otherHead)) + 1000 >= eff(player)) plan.block();
    if (!plan.due()) return;
    if (who(one).waitm == dns::time()) return plan.cancel();
    const bool fated = oneOf(Cast::chancellorDaughter, {one, other}) && oneOf(Cast::elderSon, {one, other});
    const Parting answer = answerToParting(one, other, fated);
    plan.carryTitled(10, otherHead);
    plan.carry(11, engaged(other));
    plan.carry(12, answer);
    // With no refusal to overcome, the player has no part to play.
    if (plan.accepted() && !isRefusal(answer)) plan.setState(Pending::open);
    plan.end();
}

/// Tries to end a betrothal or marriage for another's sake.
void seeksToLeaveForBeloved(Plan& plan) {
    const int one = plan[6], other = plan[10];
    plan.block();
    if (!tiredOf(one, other, 49)) return plan.cancel();
    const int beloved = belovedOf(one);
    if (!live(beloved) || beloved == other) return plan.cancel();
    if (!plan.due()) return;
    if (who(one).waitm == dns::time()) return plan.cancel();
    plan.carryTitled(12, dns::getboss(other));
    plan.carryTitled(8, beloved);
    plan.carry(13, engaged(other));
    if (!engaged(other))
        plan.carry(14, answerToParting(one, other, one == Cast::chancellorDaughter && other == Cast::elderSon));
    plan.end();
}

/// Is betrothed to a foster child of the house.
void betrothedToFosterSibling(Plan& plan) {
    const int suitor = plan[6], fosterChild = plan[8];
    plan.block();
    if (!readyToPropose(suitor, fosterChild) || !has(fosterChild, Tag::adopted) || !shareParent(suitor, fosterChild))
        return plan.cancel();
    plan.end();
}

/// Two heads of houses arrange a match.
void matchArranged(Plan& plan) {
    const int elder = plan[6], otherElder = plan[8], suitor = plan[9], match = plan[10];
    const auto givenAwayBy = [](int id, int head) {
        return live(id) && known(head) && (head == id || dns::ispa(id, head)) && freeToMarry(id) && !isrebel(who(id)) &&
               !lowborn(id);
    };
    if (!givenAwayBy(suitor, elder) || !givenAwayBy(match, otherElder) || !checkcanlove(who(suitor), match))
        return plan.cancel();
    if (eff(player) < std::max(eff(elder), eff(otherElder)) + 1000) plan.block();
    if (!eldersAgree(elder, otherElder, suitor, match)) return plan.cancel();
    plan.end();
}

/// A mighty house forces a match.
void matchImposed(Plan& plan) {
    const int suitor = plan[9], match = plan[10];
    if (!live(suitor, match)) return plan.cancel();
    const int head = dns::getboss(suitor), otherHead = dns::getboss(match);
    if (live(head) && eff(player) < eff(head)) plan.block();
    if (!freeToMarry(suitor, match) || !inLove(suitor, match) || loyalty(otherHead, head) > 9 ||
        eff(head) - eff(otherHead) < 1001 || awake(suitor))
        return plan.cancel();
    plan.carryTitled(6, head);
    plan.carryTitled(8, otherHead);
    plan.end();
}

/// Accepts a match so that a relative's case is quashed.
void matchForAcquittal(Plan& plan) {
    const int match = plan[6], suitor = plan[12];
    if (!live(suitor, match)) return plan.cancel();
    const int suitorsHead = dns::getboss(suitor), relative = checkfamionlsid(who(suitor), /*h=*/true);
    if (!live(relative) || !freeToMarry(suitor, match) || !inLove(suitor, match) || loyalty(relative, suitorsHead) > 9)
        return plan.cancel();
    if (!bahu(who(relative)) || bahu(who(dns::getboss(match)))) return plan.cancel();
    if (eff(player) < eff(suitorsHead)) plan.block();
    plan.end();
}

/// A sibling takes the place of one who will not marry.
void brideSubstituted(Plan& plan) {
    const int runaway = plan[6], betrothed = plan[8];
    if (!live(runaway) || partner(runaway) != betrothed || infamy(runaway) <= 29) return plan.cancel();
    if (oneOf(findlove(who(runaway), /*notleave=*/false), {-1, betrothed}) || love(runaway, betrothed) > 49 ||
        loyalty(runaway, betrothed) >= 70)
        plan.cancel();
}

constexpr Condition conditions[] = {
    {Event::jiltsForPlayer, jiltsForPlayer},
    {Event::suitRefused, suitRefused},
    {Event::elopes, elopes},
    {Event::proposesMarriage, proposesMarriage},
    {Event::rulerBreaksOfficialsMatch, rulerBreaksOfficialsMatch},
    {Event::rulerBreaksChildsMatch, rulerBreaksChildsMatch},
    {Event::seeksToLeavePartner, seeksToLeavePartner},
    {Event::seeksToLeaveForBeloved, seeksToLeaveForBeloved},
    {Event::betrothedToFosterSibling, betrothedToFosterSibling},
    {Event::matchArranged, matchArranged},
    {Event::matchImposed, matchImposed},
    {Event::matchForAcquittal, matchForAcquittal},
    {Event::brideSubstituted, brideSubstituted},
};

} // namespace

Conditions matchesConditions() { return conditions; }

} // namespace planned
