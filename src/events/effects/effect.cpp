/*
 * Turns each step of a record into calls on the people and families of the story, handing on the
 * record's own number so that what follows can be traced to it. A step either changes a person
 * directly or raises a follow-up event, through `record` when it is settled and through `match`
 * when a due plan may still vary it. Steps build on each other: a wound can lead on to illness,
 * death or a miscarriage. An Effect keeps only the record and its number, so changes land in state
 * shared with the rest of the program.
 */
#include "events/effects/effect.h"

#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "daily/death.h"
#include "daily/punishment.h"
#include "events/effects/steps.h"
#include "families/heads.h"
#include "families/missing.h"
#include "families/weddings.h"
#include "offices/petitions.h"
#include "state/plans.h"

namespace effects {

int Effect::known(int index) const {
    // Called only for its check: a person who does not exist ends the row here, before any step
    // has been taken.
    lookUp(arg(index));
    return arg(index);
}

Ints Effect::withoutParent() const {
    Ints list = record_;
    // Rewritten before the removal below, which shifts the cells behind the parent down by one.
    list[RecordCell::type] = withoutParty(list[RecordCell::type]);
    list.removeAt(RecordCell::parent);
    return list;
}

void Effect::tag(int id, Tag tag) const { who(id).addtag(tag, number_); }

void Effect::catchChill(int id) const {
    constexpr int difficulty = 2;
    const int physician = physicianFor(id, difficulty);
    match(Event::fallsIll, titled(id), difficulty, physician, 0);
}

void Effect::wound(int id, int wound) const {
    // Wounds 1 to 4 bring illness on top of any lasting mark: 3 leaves the victim both sick and
    // lame, while 5 and 6 skip the illness.
    if (inRange(wound, Wound::hurt, Wound::scarred)) sicken(id);
    if (wound == Wound::maimed) tag(id, Tag::maimedHand);
    if (wound == Wound::lamed) tag(id, Tag::lame);
    if (wound == Wound::scarred) tag(id, Tag::scarred);
    if (wound == Wound::carriedOff) lost(who(id), Missing::takenAway, number_);
    if (wound == Wound::killed) kill(id);
    if (!who(id).leave()) mayMiscarry(id, /*evenEarly=*/true);
}

void Effect::mayMiscarry(int id, bool evenEarly) const {
    if (!checkpreg(who(id), /*c20=*/false, evenEarly)) return;
    record(Event::miscarriesFromInjury, titled(id));
    const bool foreseen = dns::checkhistory0(eventList(Event::miscarriesFromInjury, 0, id)) != -1;
    // The event is already recorded above, so no second log is asked for here.
    dispreg(who(id), number_, /*withlog=*/false, foreseen, /*isdead=*/-1);
}

void Effect::kill(int id) const { dead(who(id), number_); }

void Effect::move(int id, int place) const { dns::changefamipos(id, place, number_); }

void Effect::betroth(int one, int other, MatchLove love) const {
    dns::premarry(one, other, number_, static_cast<int>(love));
}

void Effect::breakBetrothal(int id) const { breakpremarry(who(id), number_, /*canregret=*/true, /*showhis=*/false); }

void Effect::revealAffair(int one, int other) const {
    cheat(who(one), 0, other, number_);
    cheat(who(other), 0, one, number_);
}

void Effect::rebuff(int beloved, int suitor) const {
    // The last argument is 1 if the suitor is the beloved's own partner, otherwise 0.
    record(Event::turnsDownForAnother, beloved, suitor, who(beloved).par() == suitor);
}

void Effect::punish(int id, int punishment, int by, int place) const {
    ::punish(who(id), punishment, by, number_, place);
}

void Effect::denounce(int offence, int id) const { dns::check10apply0(offence, id, number_); }

void Effect::familyPetitions(int offence, int wronged, int offender, bool offenderAnswers) const {
    dns::checkfamiapply0(offence, wronged, offender, number_, /*tid1=*/false, offenderAnswers);
}

void Effect::embarrassHost(Upset upset) const {
    const int kind = dns::partycontent[0], host = dns::partycontent[1];
    if (!dns::checklive(host)) return;
    // Taken before the record, whose effects run at once and so see the lowered prestige.
    prestige(host, -2);
    record(Event::hostShamedByIncident, kind, titled(host), static_cast<int>(upset));
}

} // namespace effects
