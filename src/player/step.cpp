#include "player/step.h"

#include "characters/status.h"
#include "daily/punishment.h"
#include "families/heads.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "pending/calhistory.h"
#include "player/encounter.h"
#include "player/lessons.h"
#include "player/outings.h"
#include "player/places.h"
#include "player/suitors.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/purse.h"
#include "state/stores.h"
#include "state/tables.h"

namespace {

/// Evaluates an opening scene as a pending event that is due now. False when nothing came of it.
bool playOpener(const Ints& event) {
    Ints pending{Pending::open, dns::time(), Place::capital, -1};
    pending.append(event);
    const int recordsBefore = dns::allhistory.Count();
    swallow("story opener", [&] { calhistory::re(pending, -1); });
    return dns::allhistory.Count() > recordsBefore;
}

/// On the first mornings the dowager gives the player an attendant, three teachers and five classmates, one a day.
bool playNextOpener() {
    if (dns::etime != DayPart::morning || !isFree(Cast::dowager)) return false;
    const Titled dowager{Office::empressDowager, Cast::dowager};
    const Titled pupil{thePlayer().job(), Cast::player};
    if (!dns::flags[StoryMark::servantOpenerPlayed] &&
        playOpener(eventList(Event::firstServantGiven, titled(Cast::dowager), titled(Cast::attendant),
                             titled(Cast::player)))) {
        return true;
    }
    if (!dns::flags[StoryMark::literatureOpenerPlayed] &&
        playOpener(eventList(Event::firstTutorEngaged, dowager, Office::grandTutor, dns::rejobp(Office::grandTutor),
                             pupil, Skill::literature, 5))) {
        return true;
    }
    if (!dns::flags[StoryMark::musicOpenerPlayed] &&
        playOpener(eventList(Event::tutorAppointed, dowager, Office::hanlinZitherMaster, Cast::zitherMaster, pupil,
                             Skill::music, 6))) {
        return true;
    }
    if (!dns::flags[StoryMark::danceOpenerPlayed] &&
        playOpener(eventList(Event::tutorAppointed, dowager, Office::hanlinDanceMaster, Cast::danceMaster, pupil,
                             Skill::dance, 7))) {
        return true;
    }
    for (const int id :
         {Cast::bestFriend, Cast::falseHeiress, Cast::classmate, Cast::marshalSon, Cast::hostagePrince}) {
        if (who(id).has(Flag::openerDone)) continue;
        if (playOpener(eventList(Event::takenAsFellowPupil, dowager, pupil, titled(id)))) return true;
    }
    return false;
}

/// The player's mother, and her mother's brothers and sisters, give her money at the New Year.
void receiveNewYearMoney() {
    enum Giver { fromMother, fromUncle, fromAunt };
    const auto receive = [](Giver giver, int id, int amount) {
        record(Event::newYearMoney, giver, id, amount);
        root::addMoney(amount);
    };
    const int mother = thePlayer().mo;
    if (dns::checklive(mother)) receive(fromMother, mother, 500);
    if (!dns::persons.contains(mother) || !dns::persons.contains(who(mother).fa)) return;
    for (const int id : who(who(mother).fa).cds.items()) {
        if (id == mother || !dns::checklive(id) || !inCapital(who(id)) || who(id).job() < 0) continue;
        receive(who(id).sex() == Sex::male ? fromUncle : fromAunt, id, 1000);
    }
}

bool isMorningOf(int month, int day) {
    return dns::etime == DayPart::morning && dns::emon == month && dns::eday == day;
}

/// Whether `p` is hostile, and too small a person for anyone to protect.
bool isAtPlayersMercy(person& p) {
    return inCapital(p) && p.getlove(Cast::player) <= 29 && regardOf(p) < 0 && !isgen(p) && tjobl(p) >= 15 &&
           thePlayer().eff > who(dns::getboss(p.id)).eff && !isfori(p, /*withpos=*/false) &&
           !contains(dns::spjob, p.job());
}

void driveFromCapital(person& p) {
    const int order = record(Event::playerSendsAway, titled(p), 1);
    addRegard(p, -30);
    p.addflag(Flag::castOut);
    p.addPre(-10);
    if (p.job() == Office::palaceDoctor) {
        p.setJob(Office::doctor);
    } else if (oneOf(p.job(), {Office::palaceMaid, Office::palaceGuard}) || isstudent(p, /*with180=*/true)) {
        p.setJob(Office::none);
    }
    if (dns::checklive(p.master)) {
        who(p.master).employee.remove(p.id);
        p.master = -1;
    }
    dns::changefamipos(p.id, drawInt(Place::firstProvince, Place::lastProvince + 1), order);
}

/// A player who has the ruler's ear now and then has someone she dislikes demoted or sent away.
bool settleScore() {
    if (dns::onstars2.empty() || !dns::cancontrlking(/*withmo=*/true) || !chance(0.01F)) return false;
    for (const int id : dns::onstars2.items()) {
        if (!isFree(id) || !isAtPlayersMercy(who(id))) continue;
        person& p = who(id);
        if (isworker(p, /*withgen=*/true, /*onlycenter=*/false)) {
            const int order = record(Event::playerSendsAway, titled(p), 0);
            punish(p, Punishment::demotion, Cast::player, order);
            return true;
        }
        if (p.master == Cast::player) continue;
        driveFromCapital(p);
        return true;
    }
    return false;
}

} // namespace

void dns::hidact() {
    if (playNextOpener() || time() < 30) return;
    if (isMorningOf(1, 1)) return receiveNewYearMoney();
    if (isMorningOf(3, 5) && !checklive(Cast::dowager)) {
        constexpr int lateDowagersBirthday = 4;
        record(Event::aloneInInnerPalace, lateDowagersBirthday);
        return;
    }
    // A lesson is an hour of the day: the admirers, the score to settle and an outing may all follow it.
    dosubject();
    if (hearStorySuitor() || hearSuitor() || hearDisappointedAdmirer()) return;
    if (chance(0.75F) || settleScore()) return;
    const int place = drawOuting();
    if (inRange(place, Outing::home, Outing::treasureShop)) goOnOuting(place);
}
