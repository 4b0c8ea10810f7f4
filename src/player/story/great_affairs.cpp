// The storylines that move on the morning of a schedule day: the feud of the great houses, the two foreign thrones
// and the wars.
#include "player/story/storylines.h"

#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "daily/death.h"
#include "daily/punishment.h"
#include "families/heads.h"
#include "families/relation_circles.h"
#include "offices/armies.h"
#include "offices/foreign_realms.h"
#include "offices/holders.h"
#include "offices/throne.h"
#include "player/story/steps.h"

namespace story {
namespace {

/// The chancellor's clan takes its daughter back from the fallen house.
bool clanEndsMatch(person& son) {
    if (!dns::flags[StoryMark::youngGeneralVanished] || son.par() != Cast::chancellorDaughter ||
        !dns::checklive1(son.par()))
        return false;
    const int chancellor = dns::wangboss();
    const bool married = son.waitm < 1;
    endMatch(son, record(Event::clanEndsMatch, titled(chancellor), titled(son.par()), titled(son), married));
    return true;
}

/// The youngest living boy under 11 among some persons, or -1.
int youngestBoy(const IntSet& candidates) {
    int youngest = -1;
    int ageBound = 11;
    for (const int id : candidates) {
        if (!dns::checklive(id) || who(id).sex() != Sex::male || who(id).age() >= ageBound) continue;
        youngest = id;
        ageBound = who(id).age();
    }
    return youngest;
}

/// A child to set on the western throne: the king's son, a royal cousin, or a boy from nowhere.
int findPuppetKing() {
    const person* king = dns::persons.find(dns::kingdom1id());
    int boy = king ? youngestBoy(king->cds) : -1;
    if (boy == -1) boy = youngestBoy(dns::jobp(Office::secondRealmNoble));
    if (boy == -1) {
        boy = dns::creatrofori(Nation::secondRealm, /*age=*/3);
        record(Event::originGeneralOfSecondRealm, boy);
    }
    return boy;
}

/// The exiled younger son kills the western king and his sons, and rules through a child.
bool exileSeizesRealm(person& exile) {
    if (exile.job() != Office::secondRealmGeneral || !dns::aftertime(16, 1) ||
        dns::flags[StoryMark::youngGeneralSeizedRealm])
        return false;
    dns::flags.set(StoryMark::youngGeneralSeizedRealm, true);
    person& puppet = who(findPuppetKing());
    const int coup = record(Event::youngerSonSeizesRealm, titled(exile), titled(puppet));
    if (person* king = dns::persons.find(dns::kingdom1id())) {
        recordUnder(coup, Event::isKilled, titled(*king), Fate::slain);
        addlo(*king, exile.id, -100);
        dead(*king, coup, /*changejob=*/false, /*withparty=*/false, /*withdeadhis=*/false);
        for (const int id : king->cds.items()) {
            if (id == puppet.id || !dns::checklive(id) || who(id).sex() != Sex::male) continue;
            recordUnder(coup, Event::isKilled, titled(id), Fate::slain);
            dead(who(id), coup, /*changejob=*/false, /*withparty=*/false);
        }
    }
    addlo(puppet, exile.id, +100);
    puppet.setJob(Office::secondRealmKing);
    exile.hjob = Office::secondRealmRegent;
    return true;
}

/// An elder son who remembers the past life ends the match himself, and tells what he knows.
bool awakenedSonEndsMatch(person& son) {
    if (son.par() != Cast::chancellorDaughter || !son.has(Tag::awakened)) return false;
    dns::flags.set(StoryMark::elderSonLeftMatch, true);
    const bool engaged = son.waitm >= 1;
    endMatch(son, record(Event::awakenedEndsMatch, titled(son), titled(son.par()), engaged));
    record(Event::awakenedGoesOwnWay, titled(son));
    return true;
}

/// Three months after the northern war, or at once if he was let go, the hostage returns to his people.
bool hostageGoesHome(person& prince) {
    if (!dns::flags[StoryMark::northernWarOver] || dns::flags[StoryMark::hostageWentHome]) return false;
    if (prince.pos != Place::capital || prince.pjob != Office::firstRealmHostage) return false;
    if (dns::time() - dns::ints[StoryMark::northernWarEndedAt] < 270 && !dns::flags[StoryMark::princeAskedPlayerToFlee])
        return false;
    dns::flags.set(StoryMark::hostageWentHome, true);
    dns::ints.set(StoryMark::hostageWentHomeAt, dns::time());
    const int departure = record(Event::hostageGoesHome, titled(prince));
    prince.setJob(Office::none);
    prince.pjob = Office::firstRealmPrince;
    if (dns::checklive(prince.par()) && !canmove(who(prince.par()), /*withoutfori=*/true)) {
        recordUnder(departure, Event::princeGoesHomeAlone, prince.id, prince.par());
        endMatch(prince, departure);
    }
    dns::changefamipos(prince.id, Place::firstRealm, departure);
    return true;
}

/// Three months later he takes the throne.
bool hostageSeizesThrone(person& prince) {
    if (!dns::flags[StoryMark::hostageWentHome] || dns::flags[StoryMark::hostageSeizedThrone] ||
        prince.job() == Office::firstRealmKing)
        return false;
    if (dns::time() - dns::ints[StoryMark::hostageWentHomeAt] < 270) return false;
    dns::flags.set(StoryMark::hostageSeizedThrone, true);
    person* khan = dns::persons.find(dns::kingdom0id());
    const int coup = record(Event::hostageSeizesThrone, titled(prince));
    if (khan) {
        addlo(*khan, prince.id, -200);
        recordUnder(coup, Event::isKilled, titled(*khan), Fate::poisoned);
        dead(*khan, coup, /*changejob=*/false, /*withparty=*/false, /*withdeadhis=*/false);
    }
    prince.setJob(Office::firstRealmKing);
    if (dns::checklive(prince.par())) {
        person& partner = who(prince.par());
        setmjob(partner);
        partner.pos = Place::firstRealm;
    }
    return true;
}

/// The impeachment ruins the chancellor; the dowager, if she rules, also humbles his successor.
void ruinChancellor(person& rival, person& chancellor, person& realRuler) {
    const int impeachment =
        record(Event::censorImpeachesMinister, titled(rival), titled(chancellor), titled(realRuler), /*ruinous=*/1);
    chancellor.hjob = Office::none;
    punish(chancellor, Punishment::dismissal, Blame::ruler, -1);
    punish(chancellor, Punishment::lossOfPeerage, Blame::ruler, -1);
    if (chancellor.id == Cast::oldChancellor && realRuler.id == Cast::dowager && dns::checklive(Cast::nextClanHead) &&
        isworker(who(Cast::chancellorKinsman), /*withgen=*/true, /*onlycenter=*/false)) {
        recordUnder(impeachment, Event::dowagerDemotesAlly, titled(realRuler), titled(Cast::nextClanHead));
        punish(who(Cast::nextClanHead), Punishment::demotion, Blame::ruler, -1);
    }
    rival.addPre(+20);
    realRuler.addPre(+10);
}

/// Warned by the awakened elder son, the head of the rival clan impeaches the chancellor years early.
bool rivalImpeachesChancellor(person& rival) {
    if (rival.id != dns::xieboss() || !dns::flags[StoryMark::elderSonLeftMatch] ||
        dns::flags[StoryMark::chancellorImpeachedEarly])
        return false;
    dns::flags.set(StoryMark::chancellorImpeachedEarly, true);
    person& chancellor = who(dns::resetwangboss());
    const int realRuler = dns::getkingdomboss();
    if (realRuler == dns::kingid() && chancellor.id != dns::powerp[0]) {
        record(Event::censorImpeachesMinister, titled(rival), titled(chancellor), titled(realRuler), /*ruinous=*/0);
        punish(chancellor, Punishment::demotion, Blame::ruler, -1);
        rival.addPre(+10);
    } else if (isForewarned(chancellor)) {
        record(Event::impeachmentForeseen, titled(rival), titled(chancellor), realRuler);
    } else {
        ruinChancellor(rival, chancellor, who(realRuler));
    }
    dns::allsublo(rival.id, chancellor.id, /*sub=*/true);
    return true;
}

/// Who in the camp remembers the betrayal of the past life, or -1.
int forewarnedOfficer(int commander) {
    if (dns::checklive(Cast::youngGeneral)) {
        const person& brother = who(Cast::youngGeneral);
        if (isinarmy(brother, Army::second) && brother.has(Tag::awakened) && brother.getloyalty(Cast::hiddenSon) < 0)
            return brother.id;
    }
    return who(commander).has(Tag::awakened) ? commander : -1;
}

/// In the third western campaign the unacknowledged son sells his father's army.
bool hiddenSonBetraysArmy(person& traitor) {
    if (!dns::flags[StoryMark::thirdWesternCampaignUnderWay] || dns::flags[StoryMark::thirdWesternCampaignOver] ||
        !dns::flags[StoryMark::westernWarRunning])
        return false;
    if (dns::flags[StoryMark::hiddenSonsBetrayalSettled] || !isinarmy(traitor, Army::second)) return false;
    const int commander = dns::army1id();
    if (!oneOf(commander, {Cast::commander, Cast::youngGeneral, Cast::elderSon})) return false;
    const int watcher = forewarnedOfficer(commander);
    if (watcher != -1 && dns::flags_past[StoryMark::hiddenSonsBetrayalSettled]) {
        record(awakened(Event::bastardBetraysArmy), titled(traitor), titled(watcher));
        return true;
    }
    return unfold(Event::bastardBetraysArmy, titled(traitor), titled(watcher != -1 ? watcher : Cast::youngGeneral));
}

/// The marquis opens the plot against the dowager with a visit to the music house.
bool marquisVisitsMusicHouse(person& keeper) {
    if (keeper.job() != Office::musicHouseMaster || !dns::aftertime(3, 4)) return false;
    if (dns::flags[StoryMark::plotAgainstDowagerBegun] || !dns::checklive(Cast::dowager)) return false;
    const int marquis = dns::xiaoboss();
    if (!isPresent(marquis) || !dns::powerp.contains(marquis)) return false;
    record(Event::clanHeadVisitsMusicHouse, titled(marquis), titled(keeper), /*startsPlot=*/1);
    return true;
}

constexpr CastStep morningChain[] = {
    {Cast::elderSon, clanEndsMatch},
    {Cast::youngGeneral, exileSeizesRealm},
    {Cast::elderSon, awakenedSonEndsMatch},
    {Cast::hostagePrince, hostageGoesHome},
    {Cast::hostagePrince, hostageSeizesThrone},
    {anyone, rivalImpeachesChancellor},
    {anyone, leadWesternWar},
    {Cast::hiddenSon, hiddenSonBetraysArmy},
    {anyone, leadNorthernWar},
    {anyone, marquisVisitsMusicHouse},
};

} // namespace
} // namespace story

void checkwar(person& self) {
    if (self.id == dns::kingid()) {
        kingadddayfist(self);
    } else {
        story::runChain(story::morningChain, self);
    }
}
