// Mentors and their pupils.
#include "characters/kin.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "daily/checks/checks.h"

namespace daily {
namespace {

// Ranks by the mentor's first hobby alone, whatever else a pupil excels at. The result may be no
// one, so mayFavourBestPupil tests it with isFree before using it.
int bestPupilOf(const person& mentor) {
    const int art = mentor.hobby0();
    const auto isPromising = [&](int id) {
        return atHandNear(mentor, id) && mentor.getloyalty(id) >= 1 && who(id).age() < 30;
    };
    return bestWho(mentor.apps, isPromising, 0.0F, [&](int id) { return who(id).skill(art); });
}

/// The hobby of the mentor's for which a gift is chosen, or -1; there are no gifts for intrigue and strategy.
int hobbyToHonour(const person& mentor) {
    // If the second hobby is intrigue or beyond, the first is used when it lies below intrigue,
    // else -1. If only the second can be honoured it is taken outright; if both can, it is the
    // second 4 times in 10.
    const int first = mentor.hobby0(), second = mentor.hobby1;
    if (second >= Skill::intrigue) return first < Skill::intrigue ? first : -1;
    return first >= Skill::intrigue || chance(0.4F) ? second : first;
}

// The relation describes the fellow as seen from the pupil, so the fellow's sex and seniority
// decide it and the pupil's sex plays no part.
int fellowRelation(const person& fellow, int pupil) {
    const bool older = isoldthan(fellow, pupil);
    if (fellow.sex() == Sex::male) return older ? Relation::elderFellowPupil : Relation::youngerFellowPupil;
    return older ? Relation::elderFemaleFellowPupil : Relation::youngerFemaleFellowPupil;
}

} // namespace

Outcome isCastOffByMentor(Day& day) {
    return atHand(day.self.ma) && who(day.self.ma).getloyalty(day.id) < -29
               ? endWith(Event::castsOffApprentice, titled(day.self.ma), titled(day.self))
               : Outcome::goOn;
}

Outcome mayFavourBestPupil(Day& day) {
    person& self = day.self;
    if (self.apps.empty() || isjian(self) || !chance(0.1F)) return Outcome::goOn;
    const int id = bestPupilOf(self);
    if (!isFree(id)) return Outcome::goOn;
    // Returns before the loyalty gains below, so a call that passes on mastery leaves both
    // loyalties as they were.
    if (who(id).age() >= 20 && chance(0.03F)) return endWith(Event::passesOnMastery, titled(self), id);
    addlo(self, id, +5);
    addlo(who(id), day.id, +5);
    // The feast is set ten days ahead, counted in time slots. In the other case the arguments
    // change order: the pupil comes first, then the mentor.
    return chance(0.1F) ? endWith(Event::plansFeastForApprentice, titled(self), id, dns::time() + 10 * slotsPerDay)
                        : endWith(Event::praisesBestApprentice, id, day.id);
}

Outcome mayGiveMentorGift(Day& day) {
    person& self = day.self;
    if (!isFree(self.ma) || isjian(self) || !chance(0.03F) || self.getloyalty(self.ma) < 1) return Outcome::goOn;
    const int hobby = hobbyToHonour(who(self.ma));
    // With no hobby a gift can honour there is no gift to give: there is no item for it.
    return hobby == -1 ? Outcome::goOn
                       : endWith(Event::giftForMentor, titled(self), 3 * hobby + (isWealthy(day.id) ? 1 : 2), self.ma);
}

Outcome mayMeetFellowPupil(Day& day) {
    person& self = day.self;
    if (self.age() >= 21 || isjian(self) || !atHandNear(self, self.ma) || holdsOffice(self) || !chance(0.1F))
        return Outcome::goOn;
    const person& mentor = who(self.ma);
    // The pupil stands in the mentor's own list, so their id has to be left out or they could be
    // paired with themselves.
    const auto isFellow = [&](int id) { return freeNear(self, id) && who(id).age() < 21 && id != day.id; };
    Ints fellows = allWho(mentor.apps, isFellow);
    fellows.append(allWho(mentor.cds, isFellow));
    if (fellows.empty()) return Outcome::goOn;

    const person& fellow = who(pick(fellows));
    const int relation = fellowRelation(fellow, day.id);
    // Positive when day.self is ahead in the mentor's first hobby: 6 against 4 gives 2. Falling
    // out needs a negative lead, so only the weaker pupil starts it.
    const int lead = self.e(mentor.hobby0()) - fellow.e(mentor.hobby0());
    // Half of blacknum is the percentage, so a blacknum of 20 gives 10 in 100.
    if (percentChance(self.blacknum * 0.5F) && self.getloyalty(fellow.id) < 50 && lead < 0)
        return endWith(Event::fellowStudentsFallOut, fellow.id, day.id, 2, relation);
    if (self.getloyalty(fellow.id) < 0) return Outcome::goOn;
    const int drawn = drawInt(0, 6);
    // Draws of 0 and 1 are replaced by the comparison of skill: 1 if day.self is ahead, 0 if level
    // or behind. Draws of 2 to 6 stand as they are.
    const int pastime = drawn <= 1 ? int{lead > 0} : drawn;
    return endWith(Event::fellowPupilsBond, titled(self), relation, fellow.id, pastime, checkfallin(self, fellow.id));
}

} // namespace daily
