// Where people live.
#include "characters/love.h"
#include "daily/checks/checks.h"
#include "offices/office_table.h"
#include "state/stores.h"

namespace daily {
namespace {

// The flag alone does not hold anyone: once loyalty to the player drops below 50, mayMoveHouse
// lets them leave again.
bool heedsPlayersPlea(const person& p) { return p.has(Flag::askedToStay) && loyaltyToPlayer(p) >= 50; }

/// While a war is on, only those who serve in its army are followed.
bool warAllowsFollowing(const person& other) {
    return (!dns::flags[StoryMark::northernWarRunning] || isinarmy(other, Army::first)) &&
           (!dns::flags[StoryMark::westernWarRunning] || isinarmy(other, Army::second));
}

// Writes the place itself before recording the event. The moves to kin, to a beloved or on a
// journey leave pos alone here and pass the destination to their event.
Outcome returnTo(Day& day, int place) {
    day.self.pos = place;
    return endWith(Event::returnsToOwnPlace, titled(day.self), place);
}

Outcome joinsSpouseOrBeloved(Day& day) {
    person& self = day.self;
    const int spouse = self.par();
    // Joining a spouse takes no draw. When the spouse already lives here the function returns at
    // once, without looking for a beloved.
    if (atHand(spouse) && !isEngaged(self) && self.getloyalty(spouse) >= 1 && warAllowsFollowing(who(spouse))) {
        return who(spouse).pos == self.pos
                   ? Outcome::goOn
                   : endWith(Event::movesToJoinKin, titled(self), who(spouse).pos, spouse, spouseRelationOf(self));
    }
    // A wed character gets -1, so one who will not follow their spouse does not follow a lover
    // instead. The engaged skip the spouse branch and may still come through here.
    const int id = isWed(self) ? -1 : findlove(self);
    if (!atHand(id) || who(id).pos == self.pos || !chance(0.05F) || !warAllowsFollowing(who(id))) return Outcome::goOn;
    return endWith(Event::followsToPlace, titled(self), titled(id), who(id).pos);
}

Outcome joinsParent(Day& day) {
    person& self = day.self;
    if (self.pos == Place::capital || !canmovewithfami(self)) return Outcome::goOn;
    // A parent who lives in the same place is passed over, not taken as a reason to stay. With the
    // father here and the mother elsewhere, the child moves to the mother; with both elsewhere,
    // the father comes first.
    const int parent =
        firstWho(std::array{self.fa, self.mo}, [&](int id) { return atHand(id) && who(id).pos != self.pos; });
    if (parent == -1) return Outcome::goOn;
    return endWith(Event::movesToJoinKin, titled(self), who(parent).pos, parent,
                   parent == self.fa ? Relation::father : Relation::mother);
}

Outcome mayTravel(Day& day) {
    person& self = day.self;
    if (!chance(0.01F) || isForeign(self)) return Outcome::goOn;
    const bool footloose = oneOf(self.job(), {Office::none, Office::monk, Office::doctor}) || isjian(self);
    if (!footloose || self.pos == Place::capital || !canmovewithfami(self)) return Outcome::goOn;
    const int destination = drawInt(Place::capital, Place::lastProvince + 1);
    // The journey is recorded with where it leads, since that is where its effect takes the traveller.
    return destination == self.pos ? Outcome::goOn : endWith(Event::setsOutOnJourney, titled(self), destination);
}

Outcome followsMaster(Day& day) {
    person& self = day.self;
    if (!atHand(self.master) || who(self.master).pos == self.pos || self.job() != Office::servant) return Outcome::goOn;
    return endWith(Event::followsToPlace, titled(self), titled(self.master), who(self.master).pos);
}

Outcome movesNearPlayer(Day& day) {
    person& self = day.self;
    // Someone in office with a getjobl of 7 or more asks for a post instead of moving, and mayMove
    // is not consulted for them.
    if (holdsOffice(self) && dns::getjobl(self.job()) >= 7) return endWith(Event::seeksPostNearPlayer, titled(self));
    return mayMove(self) ? endWith(Event::movesNearPlayer, titled(self)) : Outcome::goOn;
}

} // namespace

Outcome returnsToRealm(Day& day) {
    person& self = day.self;
    const int nation = getfori(self);
    // A realm's hostage is exempt, since this would otherwise send them home whenever they were
    // found elsewhere.
    if (nation == Nation::firstRealm && self.pos != Place::firstRealm && self.pjob != Office::firstRealmHostage)
        return returnTo(day, Place::firstRealm);
    if (nation == Nation::secondRealm && self.pos != Place::secondRealm && self.pjob != Office::secondRealmHostage)
        return returnTo(day, Place::secondRealm);
    return Outcome::goOn;
}

Outcome keepsToPost(Day& day) {
    if (isworker(day.self, /*withgen=*/false, /*onlycenter=*/true)) day.self.pos = Place::capital;
    // Governors' posts are spaced by hundreds and the division drops the rest: Office::governor +
    // 300 and + 350 both give 3. Other jobs are meant to fall outside the range below. Coming
    // second, a province overrides the capital set above.
    const int province = (day.self.job() - Office::governor) / 100;
    if (inRange(province, Place::firstProvince, Place::lastProvince)) day.self.pos = province;
    return Outcome::goOn;
}

Outcome returnsToPalace(Day& day) {
    return inPalace(day.self) && day.self.pos != Place::capital ? returnTo(day, Place::capital) : Outcome::goOn;
}

Outcome mayMoveHouse(Day& day) {
    person& self = day.self;
    // This return is final: even when movesNearPlayer does nothing, such a character is not tried
    // for spouse, parent or travel. After Flag::askedForTransfer is set, the ordinary rules apply
    // again.
    if (self.pos != Place::capital && loveOfPlayer(self) >= 70 && !self.has(Flag::askedForTransfer))
        return movesNearPlayer(day);
    const bool unattached = mayMove(self) && !self.has(Flag::castOut) && self.master == -1 && !isrebel(self) &&
                            self.job() >= 0 && !heedsPlayersPlea(self);
    // The order is the priority, with ties of marriage, love and family before idle travel. Anyone
    // held back by one of the tests above can only follow a master, and only as a servant.
    return unattached ? firstOf(day, {joinsSpouseOrBeloved, joinsParent, mayTravel}) : followsMaster(day);
}

} // namespace daily
