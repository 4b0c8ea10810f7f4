// Rescuers, true and false.
#include "daily/checks/checks.h"
#include "families/impostors.h"
#include "offices/holders.h"
#include "offices/office_table.h"

namespace daily {
namespace {

/// Where two people come face to face, as the records of a recognition code it.
namespace Setting {
constexpr int byChance = -1, ownDepartment = -2, sameCalling = -3, rescuersDepartment = -4;
constexpr int throughFellow = -31, throughColleague = -41;
} // namespace Setting

struct Meeting {
    int setting;
    // Two zeros stand for nobody, which is what a chance meeting or a shared workplace leaves
    // here.
    Titled goBetween{0, 0};
};

/// How the `rescued` comes to meet `other`: at work when they share it, else through a workmate loyal to `other`.
Meeting meetingOf(const person& rescued, const person& other, int amongColleagues) {
    // Three cases follow from the department: below household and not at court gives a chance
    // meeting, a shared department gives a direct one, and the rest need a go-between. Court
    // people look for one in their own department, others among the holders of the same job.
    const int department = dns::getjobt(rescued.job());
    const bool atCourt = inRange(department, Department::stateAffairs, Department::academy);
    if (!atCourt && department < Department::household) return {Setting::byChance};
    if (department == dns::getjobt(other.job())) return {atCourt ? amongColleagues : Setting::sameCalling};
    const Ints workmates = atCourt ? dns::getdepart(department) : dns::holdersOf(rescued.job());
    const int goBetween = firstWho(workmates, [&](int id) { return isFree(id) && who(id).getloyalty(other.id) >= 50; });
    if (goBetween == -1) return {Setting::byChance};
    return {atCourt ? Setting::throughColleague : Setting::throughFellow, titled(goBetween)};
}

void forgetFalseRescuer(person& rescued) {
    // The three are cleared together because crossesPathOfRescued reads them together: with
    // fakeben at -1, a flag left behind could open the way to another false claim.
    rescued.fakeben = -1;
    rescued.removeflag(Flag::rescuerUnknown);
    rescued.removeflag(Flag::doubtsRescuer);
}

int trueRescuerOf(const person& rescued) {
    // This one person has a fixed answer while amnesiac, given before the didsave lists are
    // searched and whatever they hold.
    if (rescued.id == Cast::marshalSon && rescued.has(Tag::amnesiac)) return Cast::trueRescuer;
    return firstWho(dns::persons.ids(), [&](int id) { return who(id).didsave.contains(rescued.id); });
}

Outcome isKnownFromPastLife(Day& day) {
    const int rescued = firstWho(day.self.didsave, [&](int id) {
        return freeNear(day.self, id) && who(id).has(Tag::awakened) && dns::persons_past.at(id).ben == day.id;
    });
    if (rescued == -1) return Outcome::goOn;
    record(Event::awakenedKnowsRescuer, titled(rescued), day.id);
    forgetFalseRescuer(who(rescued));
    who(rescued).ben = day.id;
    // Taking the entry out keeps this rescue from being picked again on a later day, now that ben
    // holds the truth.
    day.self.didsave.remove(rescued);
    return Outcome::done;
}

/// A friend who resembles the rescuer gets the credit, by scheming or by mistake.
Outcome friendMayGetCredit(Day& day, int rescued, bool byScheming) {
    person& self = day.self;
    const int claimant = firstFelt(self.loyalty, [&](int id, int loyalty) {
        if (loyalty < 1 || !atHandNear(self, id)) return false;
        const person& other = who(id);
        return other.age() >= 10 && other.sex() == self.sex() && ageGap(self, other) <= 5 &&
               (!byScheming || other.blacknum >= 50) && chance(0.1F);
    });
    if (claimant == -1) return Outcome::goOn;
    // Both ways name the rescued last, for it is the rescued whose belief the credit changes.
    return endWith(asLivedBy(self, byScheming ? Event::stealsCreditForRescue : Event::mistakenForRescuer),
                   titled(claimant), titled(self), rescued);
}

Outcome crossesPathOfRescued(Day& day) {
    const int id = pick(day.self.didsave);
    if (!atHand(id)) return Outcome::goOn;
    person& rescued = who(id);
    if (rescued.fakeben == -1 && !rescued.has(Tag::awakened)) {
        // Doubt is tested first, so someone with both flags can be won only by scheming. Either
        // return ends this check even if no claimant is found, and no meeting is tried.
        if (rescued.has(Flag::doubtsRescuer)) return friendMayGetCredit(day, id, /*byScheming=*/true);
        if (rescued.has(Flag::rescuerUnknown)) return friendMayGetCredit(day, id, /*byScheming=*/false);
    }
    if (!freeNear(day.self, id)) return Outcome::goOn;
    const Meeting meeting = meetingOf(rescued, day.self, Setting::rescuersDepartment);
    reben(rescued, day.id, meeting.setting, meeting.goBetween.title, meeting.goBetween.id);
    return Outcome::done;
}

} // namespace

Outcome mayMeetFalseRescuer(Day& day) {
    person& self = day.self;
    const int claimant = self.fakeben;
    if (!freeNear(self, claimant) || self.ben != -1 || self.has(Tag::awakened)) return Outcome::goOn;
    // Someone who already doubts skips the roll; the others get one chance in ten.
    if (!self.has(Flag::doubtsRescuer) && !chance(0.1F)) return Outcome::goOn;
    const int rescuer = trueRescuerOf(self);
    // With no true rescuer to set against the claimant, the false belief is dropped and the day
    // goes on to the later checks.
    if (rescuer == -1) {
        forgetFalseRescuer(self);
        return Outcome::goOn;
    }
    // Here the day belongs to the rescued, in crossesPathOfRescued to the rescuer. Hence the
    // swapped roles and the different code for a shared court department.
    const Meeting meeting = meetingOf(self, who(claimant), Setting::ownDepartment);
    refakeben(self, claimant, rescuer, meeting.setting, meeting.goBetween.title, meeting.goBetween.id, -1);
    return Outcome::done;
}

Outcome oldRescueMayComeUp(Day& day) {
    if (day.self.didsave.empty() || !chance(0.02F)) return Outcome::goOn;
    return firstOf(day, {isKnownFromPastLife, crossesPathOfRescued});
}

} // namespace daily
