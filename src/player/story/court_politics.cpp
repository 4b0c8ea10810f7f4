// The ruler's part in the plot: he ruins the commander's house on a false charge, and years later ruins the clan that
// brought it.
#include "player/story/storylines.h"

#include "characters/influence.h"
#include "characters/kin.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "daily/punishment.h"
#include "families/heads.h"
#include "families/relation_circles.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "player/lessons.h"
#include "player/story/steps.h"

namespace story {
namespace {

/// The ruler turns cold toward someone.
void disfavour(person& ruler, int id) { setloyalty0(ruler, id, -1); }

/// Records that the ruler grants an office or title, and gives the record.
int recordGrant(const person& ruler, person& favoured, int title, int eventnum) {
    return recordUnder(eventnum, Event::rulerRaisesAlly, ruler.id, titled(favoured), title);
}

void retitleLivingPartner(const person& p) {
    if (dns::checklive1(p.par())) setmjob(who(p.par()));
}

/// Retitles a partner, living or dead, if there is one.
void retitlePartner(const person& p) {
    if (person* partner = dns::persons.find(p.par())) setmjob(*partner);
}

/// Makes two families friends or enemies, when both have a head.
void alignFamilies(int first, int second, bool asEnemies) {
    if (first != -1 && second != -1) dns::allsublo(first, second, asEnemies);
}

/// A man's children, each son followed by his own.
Ints childrenAndSonsChildren(const person& head) {
    Ints line;
    for (const int child : head.cds) {
        line.push_back(child);
        if (who(child).sex() == Sex::male) line.append(who(child).cds);
    }
    return line;
}

void stripCommandersHouse(person& ruler) {
    person& commander = who(Cast::commander);
    commander.hjob = commander.pjob = Office::none;
    dns::savedead.add(commander.id);
    disfavour(ruler, commander.id);
    disfavour(ruler, Cast::youngGeneral);
    retitlePartner(commander);
    for (const int id : childrenAndSonsChildren(commander)) {
        person& descendant = who(id);
        disfavour(ruler, id);
        descendant.hjob = descendant.pjob = Office::none;
        retitleLivingPartner(descendant);
    }
}

void dismissElderSon(person& ruler, int chancellor, int denunciation) {
    if (!isInOffice(Cast::elderSon)) return;
    person& son = who(Cast::elderSon);
    recordUnder(denunciation, Event::elderSonDismissed, ruler.id, titled(son));
    son.setJob(Office::none);
    son.addflag(Flag::barredFromOffice);
    changeLoyalty(son.id, ruler.id, -30);
    changeLoyalty(son.id, chancellor, -100);
    disfavour(ruler, son.id);
}

/// The best strategist among a man's pupils who may hold an office, or -1.
int ablestPupil(int mentor) {
    int ablest = -1;
    int bestSkill = 0;
    if (!dns::persons.contains(mentor)) return ablest;
    for (const int id : who(mentor).apps) {
        if (!dns::checklive(id) || !canwork(who(id), /*withage=*/true, /*withjian=*/false)) continue;
        if (who(id).e(Skill::strategy) <= bestSkill) continue;
        ablest = id;
        bestSkill = who(id).e(Skill::strategy);
    }
    return ablest;
}

/// The chancellor's clan gets the Chancellery, and what is left of the army for one of its pupils.
void rewardChancellorsClan(person& ruler, int chancellor, int denunciation) {
    if (chancellor != -1 && dns::getjobl(who(chancellor).job()) >= 4) {
        const int grant = recordGrant(ruler, who(chancellor), Office::chancelleryHead, denunciation);
        changejob(who(chancellor), Office::chancelleryHead, grant);
    }
    dns::ints.set("army1", 1000);
    int general = ablestPupil(chancellor);
    if (general == -1) general = ablestPupil(Cast::nextClanHead);
    if (general == -1) return;
    const int grant = recordGrant(ruler, who(general), Office::secondArmyCommander, denunciation);
    changejob(who(general), Office::secondArmyCommander, grant);
    changeLoyalty(chancellor, ruler.id, +100);
    changeLoyalty(general, ruler.id, +30);
}

void dismissTutor(person& ruler, int chancellor, int denunciation) {
    if (!isInOffice(Cast::tutor)) return;
    person& tutor = who(Cast::tutor);
    recordUnder(denunciation, Event::tutorResigns, titled(tutor));
    tutor.setJob(Office::none);
    tutor.hjob = Office::none;
    tutor.addflag(Flag::barredFromOffice);
    changeLoyalty(tutor.id, chancellor, -100);
    dns::subsubject(tutor.id);
    disfavour(ruler, tutor.id);
}

/// The marquis gets the Secretariat if it is free and a step up for him; otherwise his house becomes a ducal one.
void rewardMarquis(person& ruler, person& marquis, int denunciation) {
    if (dns::rejobp(Office::secretariatHead) == -1 &&
        dns::getjobl(marquis.job()) > dns::getjobl(Office::secretariatHead)) {
        const int grant = recordGrant(ruler, marquis, Office::secretariatHead, denunciation);
        changeLoyalty(marquis.id, ruler.id, +100);
        changejob(marquis, Office::secretariatHead, grant);
        return;
    }
    person& duke = marquis.pjob == Office::marquisHeir ? who(marquis.fa) : marquis;
    recordGrant(ruler, duke, dns::jobtoi0(Office::duke, duke), denunciation);
    duke.pjob = Office::duke;
    retitlePartner(duke);
    for (const int id : duke.cds) {
        if (!dns::checklive1(id) || !oneOf(who(id).pjob, {Office::marquisHeir, Office::earlHeir})) continue;
        who(id).pjob = Office::dukeHeir;
        retitleLivingPartner(who(id));
    }
}

/// After the lost campaign, the vanished younger son is called a traitor and his whole house falls.
bool ruinCommandersHouse(person& ruler) {
    if (!dns::flags[StoryMark::youngGeneralVanished] || dns::flags[StoryMark::commandersHouseRuined]) return false;
    dns::ints.set(StoryMark::commandersHouseRuinedAt, dns::time());
    dns::flags.set(StoryMark::commandersHouseRuined, true);
    ruler.addPre(+50);
    const int chancellor = dns::wangboss();
    // With no head of the chancellor's clan the house still falls; only what names him is left out.
    const int denunciation = chancellor == -1 ? -1
                                              : record(Event::commanderDenounced, titled(chancellor),
                                                       titled(Cast::youngGeneral), ruler.id, Cast::commander);
    stripCommandersHouse(ruler);
    alignFamilies(Cast::commander, chancellor, /*asEnemies=*/true);
    dismissElderSon(ruler, chancellor, denunciation);
    rewardChancellorsClan(ruler, chancellor, denunciation);
    const int marquis = dns::xiaoboss();
    alignFamilies(marquis, chancellor, /*asEnemies=*/false);
    if (dns::checklive(Cast::dowager)) return true; // While she lives, it goes no further.

    dismissTutor(ruler, chancellor, denunciation);
    if (marquis != -1) rewardMarquis(ruler, who(marquis), denunciation);
    alignFamilies(Cast::commander, marquis, /*asEnemies=*/true);
    return true;
}

/// A month after the fall of his house, the younger son turns up in the enemy's army.
bool youngerSonDefects(person& /*ruler*/) {
    const int fall = dns::ints[StoryMark::commandersHouseRuinedAt];
    if (dns::time() - fall < 90 || dns::flags[StoryMark::youngGeneralDefected] || fall < 1 ||
        !who(Cast::youngGeneral).leave())
        return false;
    person& exile = who(Cast::youngGeneral);
    dns::flags.set(StoryMark::youngGeneralDefected, true);
    record(Event::youngerSonDefects, titled(exile));
    if (exile.par() == Cast::player) {
        endMatch(thePlayer(), record(Event::matchLapsesInAbsence, titled(exile), titled(Cast::player), 1));
    }
    exile.setLeave(false);
    exile.setJob(Office::secondRealmOfficer);
    exile.pos = Place::secondRealm;
    setloyalty0(exile, dns::kingid(), -100);
    setloyalty0(exile, Cast::hiddenSon, -100);
    return true;
}

/// The grown ruler quietly gives the elder son a post in the High Court.
bool recallElderSon(person& ruler) {
    if (!dns::aftertime(15, 1) || !dns::checklive(Cast::elderSon) || isInOffice(Cast::elderSon)) return false;
    person& son = who(Cast::elderSon);
    constexpr int examiningJustice = Office::highCourtHead + 4;
    son.removeflag(Flag::barredFromOffice);
    changejob(son, examiningJustice, recordGrant(ruler, son, examiningJustice, -1));
    setloyalty0(ruler, son.id, 10);
    return true;
}

/// The clan's empress and its officials fall with its head. The ruler punishes them; the purge is the cause.
void purgeKin(person& ruler, const person& chancellor, int purge) {
    if (dns::checklive(ruler.par()) && getpowerpfami(who(ruler.par())) == chancellor.id) {
        person& empress = who(ruler.par());
        recordUnder(purge, Event::empressDeposed, ruler.id, empress.id);
        punish(empress, Punishment::empressDeposed, Blame::ruler, purge);
    }
    for (const int id : childrenAndSonsChildren(chancellor)) {
        if (!isInOffice(id)) continue;
        recordUnder(purge, Event::clansmanDismissed, ruler.id, titled(id));
        punish(who(id), Punishment::dismissal, Blame::ruler, purge);
        disfavour(ruler, id);
    }
}

void promoteElderSon(person& ruler, int purge) {
    if (!dns::checklive(Cast::elderSon)) return;
    person& son = who(Cast::elderSon);
    if (dns::getjobl(son.job()) <= dns::getjobl(Office::highCourtHead)) return;
    const int grant = recordGrant(ruler, son, Office::highCourtHead, purge);
    changeLoyalty(son.id, ruler.id, +30);
    setloyalty0(ruler, son.id, 100);
    changejob(son, Office::highCourtHead, grant);
    setloyalty0(ruler, son.id, 80);
}

/// When the western war is over, the old forgery comes to light.
bool purgeChancellorsClan(person& ruler) {
    if (!dns::flags[StoryMark::westernWarOver] || dns::flags[StoryMark::chancellorsClanPurged]) return false;
    const int accuser = isInOffice(Cast::elderSon) ? Cast::elderSon : dns::resetxieboss();
    dns::flags.set(StoryMark::chancellorsClanPurged, true);
    person& chancellor = who(dns::resetwangboss());
    who(accuser).addPre(+10);
    ruler.addPre(+50);
    const bool unranked = chancellor.pjob < 1;
    const int purge = record(Event::clanPurged, titled(accuser), titled(chancellor), unranked);
    if (!unranked) punish(chancellor, Punishment::lossOfPeerage, Blame::ruler, -1);
    punish(chancellor, Punishment::dismissal, Blame::ruler, -1);
    chancellor.hjob = Office::none;
    disfavour(ruler, chancellor.id);
    chancellor.blacknum += 30;
    purgeKin(ruler, chancellor, purge);
    promoteElderSon(ruler, purge);
    dns::cjobnum();
    return true;
}

/// The ruler mourns the dowager and sends her servants home.
bool mournDowager(person& ruler) {
    const person& dowager = who(Cast::dowager);
    if (dowager.live || dns::flags[StoryMark::dowagerMourned]) return false;
    record(Event::rulerMournsDowager, ruler.id, dowager.id);
    dns::flags.set(StoryMark::dowagerMourned, true);
    for (const int id : dowager.employee.items()) {
        if (!dns::checklive(id) || who(id).job() != Office::palaceMaid) continue;
        who(id).setJob(Office::none);
        removemaster(who(id));
    }
    return true;
}

constexpr CastStep rulersChain[] = {
    {anyone, ruinCommandersHouse},  {anyone, youngerSonDefects}, {anyone, recallElderSon},
    {anyone, purgeChancellorsClan}, {anyone, mournDowager},
};

} // namespace
} // namespace story

void kingadddayfist(person& ruler) { story::runChain(story::rulersChain, ruler); }
