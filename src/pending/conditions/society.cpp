// When the past life's events come again: friends, neighbours, trade and moving house.
#include "offices/service_posts.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/purse.h"

namespace planned {
namespace {

/// Whether someone is free to move to where another lives.
bool canFollow(int mover, int followed) {
    return live(mover, followed) && !has(mover, Flag::askedToStay) && mayMove(mover) && !together(mover, followed);
}

/// Whether two young people can go about together, with nothing to foresee.
bool outTogether(int one, int other) {
    const auto able = [](int id) { return !sick(id) && !inPalace(id) && aged(id, 5, 36) && !awake(id); };
    return together(one, other) && able(one) && able(other);
}

/// A hobby of `one` that `other` shares and that two can practise together; -1 for none.
int sharedHobby(const person& one, const person& other) {
    for (const int hobby : {one.hobby0(), one.hobby1}) {
        if (!oneOf(hobby, {Skill::divination, Skill::intrigue}) && oneOf(hobby, {other.hobby0(), other.hobby1}))
            return hobby;
    }
    return -1;
}

/// Whether a grown person may run into another in the street.
bool crossPaths(int one, int other) {
    return together(one, other) && age(one) > 15 && age(other) > 9 && !religious(one) && !religious(other);
}

/// Whether two well-to-do strangers may run into each other.
bool strangersMeet(int one, int stranger) {
    return crossPaths(one, stranger) && !awake(one) && dns::checkrich1(one) && dns::checkrich1(stranger) &&
           loyalty(one, stranger) == 0;
}

/// Whether two are close friends, and the listener cares no less for the speaker than for the one spoken of.
bool hasEarOf(int speaker, int listener, int subject) {
    return live(speaker, listener, subject) && loyalty(listener, speaker) >= std::max(50, loyalty(listener, subject)) &&
           loyalty(speaker, listener) >= 50;
}

/// Finds someone who shares a hobby.
void findsKindredSpirit(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!together(one, other) || loyalty(one, other) != 0 || awake(one)) return plan.cancel();
    plan.end();
}

/// A grown noble outside the palace plans a party; a welcome whose guest is gone or disliked is held for the house's
/// cleric instead.
void plansParty(Plan& plan) {
    const int host = plan[6], kind = plan[7], guest = plan[8];
    plan.block();
    if (!live(host) || !noble(host) || age(host) < 18 || inPalace(host)) return plan.cancel();
    if (kind == PartyKind::welcome && (loyalty(host, guest) < 0 || !live(guest))) {
        const int cleric = dns::getjob9person(host);
        if (cleric == -1) return plan.cancel();
        plan.carry(8, cleric);
    }
    plan.end();
}

/// Sells an estate to a wealthy friend.
void sellsEstate(Plan& plan) {
    const int seller = plan[6], price = plan[7], buyer = plan[9];
    if (root::money() < price) plan.block();
    if (!live(seller, buyer) || seller == player || buyer == player || !noble(seller) || !noble(buyer) ||
        !atHome(seller, buyer))
        return plan.cancel();
    if (inPalace(seller) || inPalace(buyer) || loyalty(seller, buyer) < 0) return plan.cancel();
    plan.end();
}

/// Puts an estate up for sale.
void offersEstate(Plan& plan) {
    const int seller = plan[6];
    plan.block();
    if (!live(seller) || !noble(seller) || !atHome(seller) || inPalace(seller)) return plan.cancel();
    plan.end();
}

/// Ruins a rival's trade.
void undercutsBusiness(Plan& plan) {
    const int merchant = plan[6], rival = plan[8];
    if (!together(merchant, rival) || !wealthy(merchant) || !wealthy(rival) || loyalty(merchant, rival) >= -29)
        return plan.cancel();
    if (age(merchant) <= 15 || age(rival) <= 15 || (rival == player && dns::ints[Holding::estates] == 0))
        return plan.cancel();
    plan.end(awake(rival) || betterAt(Skill::divination, rival, merchant) ? Band::awakened : 0);
}

/// A day on which nothing happens.
void idleDay(Plan& plan) {
    const int idler = plan[5];
    plan.block();
    if (!live(idler) || awake(idler)) plan.cancel();
}

/// Moves to join a spouse or parent.
void movesToJoinKin(Plan& plan) {
    const int mover = plan[6], relative = plan[8];
    if (!canFollow(mover, relative) || loyalty(mover, relative) < 1 ||
        (relative != partner(mover) && !isParent(relative, mover)))
        return plan.cancel();
    if (loyalty(mover, player) <= 49) plan.block();
    plan.carry(7, who(relative).pos);
    plan.end();
}

/// Moves to be near a beloved or a master.
void followsToPlace(Plan& plan) {
    const int mover = plan[6], beloved = plan[8];
    if (!canFollow(mover, beloved) || !inLove(mover, beloved)) return plan.cancel();
    if (const int spouse = partner(mover); live(spouse) && spouse != beloved && loyalty(mover, spouse) > 0)
        return plan.cancel();
    if (loyalty(mover, player) <= 49) plan.block();
    plan.end();
}

/// Travels to another place.
void setsOutOnJourney(Plan& plan) {
    const int mover = plan[6];
    if (!live(mover) || has(mover, Flag::askedToStay) || !canmovewithfami(who(mover)) ||
        isfori(who(mover), /*withpos=*/false) || awake(mover))
        return plan.cancel();
    if (loyalty(mover, player) <= 49) plan.block();
    if (!oneOf(job(mover), {Office::none, Office::monk, Office::doctor}) && !lowborn(mover)) return plan.cancel();
    plan.end();
}

/// Moves with the head of the household.
void movesWithHousehold(Plan& plan) {
    const int mover = plan[6], head = plan[8], tie = plan[9];
    if (!live(mover, head) || !mayMove(mover)) return plan.cancel();
    if (!who(head).cds.contains(mover) && !who(head).employee.contains(mover) && !wedTo(head, mover))
        return plan.cancel();
    const bool playerCanKeep = lowborn(mover) ? eff(head) < eff(player) : inLove(mover, player);
    if (tie != 0 || !playerCanKeep) plan.block();
}

/// Two friends meet.
void everydayMeeting(Plan& plan) {
    const int one = plan[6], other = plan[8];
    // The pastime is planned for someone still single, so it is a marriage meanwhile that calls it off.
    if (!outTogether(one, other) || married(one) || loyalty(one, other) <= 0 || loyalty(other, one) <= 0)
        return plan.cancel();
    if (who(one).sex() != who(other).sex() && (belovedOf(one) == player || belovedOf(other) == player))
        return plan.cancel();
    if (loyalty(one, player) < 0 || loyalty(other, player) < 0) plan.block();
    plan.end();
}

/// Two friends share a pastime.
void sharedPastime(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!outTogether(one, other) || married(one) || loyalty(one, other) < -29 || loyalty(other, one) < -29)
        return plan.cancel();
    const int hobby = sharedHobby(who(one), who(other));
    if (hobby == -1) return plan.cancel();
    if (who(one).skill(hobby) < 4) plan.block();
    plan.end();
}

/// Is helped out of a mishap.
void helpedInMishap(Plan& plan) {
    const int one = plan[6], helper = plan[9];
    if (!crossPaths(one, helper) || !wealthy(one) || !wealthy(helper) || loyalty(one, helper) < -30 ||
        loyalty(helper, one) < -30)
        return plan.cancel();
    plan.end();
}

/// A stranger in trouble, while the two can still meet.
void comesToStrangersAid(Plan& plan) {
    const int helper = plan[6], stranger = plan[9];
    if (!strangersMeet(helper, stranger)) return plan.cancel();
    plan.end();
}

/// Makes an acquaintance on an outing.
void chanceAcquaintance(Plan& plan) {
    const int one = plan[6], stranger = plan[9];
    if (!strangersMeet(one, stranger) || love(one, player) >= 100) return plan.cancel();
    plan.end();
}

/// Two young men come to blows.
void youthsBrawl(Plan& plan) {
    const int bully = plan[6], rival = plan[8];
    const auto brawls = [](int id) { return !awake(id) && age(id) >= 10 && !sick(id) && male(id); };
    if (!together(bully, rival) || !brawls(bully) || !brawls(rival) || loyalty(bully, rival) >= -10)
        return plan.cancel();
    plan.carry(9, betterAt(Skill::riding, rival, bully));
    if (plan.accepted())
        plan.carry(10, star(rival) > star(bully) || loyalty(rival, player) > loyalty(bully, player) ? rival : bully);
    plan.end();
}

/// Speaks well of one friend to another.
void speaksUpForFriend(Plan& plan) {
    const int speaker = plan[6], listener = plan[8], subject = plan[10];
    plan.block();
    if (!hasEarOf(speaker, listener, subject) || loyalty(speaker, subject) < loyalty(listener, subject))
        return plan.cancel();
    plan.end();
}

/// Speaks ill of a foe to a friend.
void speaksIllOfFoe(Plan& plan) {
    const int speaker = plan[6], listener = plan[8], foe = plan[10];
    plan.block();
    if (!hasEarOf(speaker, listener, foe) || loyalty(speaker, foe) >= 0 ||
        loyalty(listener, foe) < loyalty(speaker, foe))
        return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::findsKindredSpirit, findsKindredSpirit},
    {Event::plansParty, plansParty},
    {Event::sellsEstate, sellsEstate},
    {Event::offersEstate, offersEstate},
    {Event::undercutsBusiness, undercutsBusiness},
    {Event::idleDay, idleDay},
    {Event::movesToJoinKin, movesToJoinKin},
    {Event::followsToPlace, followsToPlace},
    {Event::setsOutOnJourney, setsOutOnJourney},
    {Event::movesWithHousehold, movesWithHousehold},
    {Event::everydayMeeting, everydayMeeting},
    {Event::sharedPastime, sharedPastime},
    {Event::helpedInMishap, helpedInMishap},
    {Event::comesToStrangersAid, comesToStrangersAid},
    {Event::chanceAcquaintance, chanceAcquaintance},
    {Event::youthsBrawl, youthsBrawl},
    {Event::speaksUpForFriend, speaksUpForFriend},
    {Event::speaksIllOfFoe, speaksIllOfFoe},
};

} // namespace

Conditions societyConditions() { return conditions; }

} // namespace planned
