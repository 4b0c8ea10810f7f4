// Officials, generals and the great houses.
#include "characters/influence.h"
#include "characters/kin.h"
#include "daily/checks/checks.h"
#include "daily/succession.h"
#include "families/standing.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/service_posts.h"
#include "offices/trials.h"
#include "parties/mishaps.h"
#include "state/plans.h"
#include "state/stores.h"
#include "state/tables.h"

namespace daily {
namespace {

constexpr int feastNotice = 10 * slotsPerDay;

/// The youngest whom an official's enemies set upon, or who steps in front of their blades for him.
constexpr int youngestInDanger = 12;

Outcome mayMeetMinister(Day& day) {
    const Ints ministers = dns::getallminister();
    if (!ministers.contains(day.id)) return Outcome::goOn;
    const int id = pick(ministers);
    if (!isFree(id) || id == day.id) return Outcome::goOn;
    const int loyalty = day.self.getloyalty(id);
    // Strong loyalty is settled before kinship is looked at, so a close relative can still be
    // backed at 20 or more; below that, close family never clash.
    if (loyalty >= 20) return endWith(Event::ministerBacksAlly, titled(day.self), titled(id));
    // A negative loyalty always leads on to the clash, whereas 0 to 19 does so half the time. The
    // last argument of the event tells the two apart: true for the indifferent, false for the
    // hostile.
    if (day.closeFamily.contains(id) || (loyalty >= 0 && !chance(0.5F))) return Outcome::goOn;
    return endWith(asLivedBy(who(id), Event::ministersClash), titled(day.self), titled(id), loyalty >= 0);
}

Outcome mayFeastSuperior(Day& day) {
    const int head = dns::getjobtboss(day.department);
    if (head == day.id || !isFree(head) || !chance(0.1F) || day.closeFamily.contains(head)) return Outcome::goOn;
    if (day.self.getloyalty(head) < 0 || who(head).getloyalty(day.id) < 0) return Outcome::goOn;
    // The factor runs from 1.0 down to 0.1. With cha 0 or 3 and the aloof tag it is 0.5 - 0.4 =
    // 0.1, so the final roll succeeds at 0.1 * 0.2 = 0.02; with neither it succeeds at 0.2.
    const float sociability = (oneOf(day.self.cha(), {0, 3}) ? 0.5F : 1.0F) - (day.self.has(Tag::aloof) ? 0.4F : 0.0F);
    return chance(sociability * 0.2F)
               ? endWith(Event::plansFeastForSuperior, titled(day.self), titled(head), dns::time() + feastNotice)
               : Outcome::goOn;
}

Outcome dutyMayEndangerFriend(Day& day) {
    if (!chance(0.05F) || day.self.has(Tag::awakened)) return Outcome::goOn;
    if (!oneOf(day.department,
               {Department::justice, Department::censorate, Department::highCourt, Department::academy}))
        return Outcome::goOn;
    // The roll stands last in the test, so each devotee who meets the other conditions gets a
    // separate one-in-ten draw, and those who fail earlier use up no random number.
    const int follower = firstFelt(devotedTo(day.self), [&](int id, int loyalty) {
        return loyalty >= 70 && freeNear(day.self, id) && id != dns::kingid() && !inPalace(who(id)) &&
               !who(id).has(Tag::awakened) && who(id).age() >= youngestInDanger && chance(0.1F);
    });
    return follower == -1 ? Outcome::goOn
                          : endWith(Event::dangerousDuty, titled(day.self), titled(follower), drawInt(0, 3));
}

Outcome worksWithColleague(Day& day) {
    person& self = day.self;
    enum Dealing { supper, advice, help, blame, mockery, dealings };
    const Ints colleagues = allWho(dns::getdepart(day.department), isFree);
    if (colleagues.empty()) return Outcome::goOn;
    person& other = who(pick(colleagues));
    if (day.closeFamily.contains(other.id)) return Outcome::goOn;

    const int head = dns::getjobtboss(day.department);
    const bool welcome = other.getloyalty(day.id) >= 0;
    const bool senior = dns::getjobl(other.job()) < dns::getjobl(self.job());
    const bool wouldUndermine = other.id != head && self.cha() != 0;
    const auto together = [&](int scene) { return endWith(Event::colleaguesAtWork, titled(self), other.id, scene); };
    const auto undermine = [&](int scene) {
        return endWith(asLivedBy(other, Event::underminesColleague), titled(self), titled(other), head, scene);
    };
    switch (drawInt(0, dealings)) {
    case supper: return welcome && self.getloyalty(other.id) >= 0 ? together(0) : Outcome::goOn;
    case advice:
        return welcome && day.id != head && !other.has(Tag::awakened) ? together(senior ? 1 : 2) : Outcome::goOn;
    case help: return welcome && day.id != head ? together(senior ? 3 : 4) : Outcome::goOn;
    case blame:
        if (!wouldUndermine || self.getloyalty(other.id) >= 1 || day.id == head) return Outcome::goOn;
        // Scene 0 needs a free head and a roll that beats the colleague's intrigue: with skill 3,
        // a draw above 0.3 does it, roughly seven times in ten. Failing either, it is scene 1.
        return undermine(other.skill(Skill::intrigue) < draw() * 10 && isFree(head) ? 0 : 1);
    default: return wouldUndermine ? undermine(2) : Outcome::goOn;
    }
}

/// The son who leads by `score`: the first must pass `bar`, and the second must beat him by `headStart`.
template <class Score>
int leadingSon(const Ints& sons, int bar, int headStart, Score score) {
    int leader = -1;
    for (const int son : sons) {
        if (score(son) <= bar) continue;
        // With bar 50 and headStart 20, scores of 60, 75 and 85 run like this: 60 leads and lifts
        // the bar to 80, 75 falls short, 85 takes over and the bar becomes 85. The order of the
        // sons matters: with 75 first the bar is 95 at once, and 85 no longer passes.
        bar = score(son) + (leader == -1 ? headStart : 0);
        leader = son;
    }
    return leader;
}

/// An enemy nearby who is bitter and wicked enough to kill.
int mortalEnemyOf(const person& victim) {
    // Feeling is tested twice: the entry in victim.reloyalty must be below 0, then the enemy's own
    // getloyalty must be -30 or lower. The roll comes last, one for each enemy who qualifies.
    return firstFelt(victim.reloyalty, [&](int id, int loyalty) {
        if (loyalty >= 0 || !freeNear(victim, id) || isRulerOrPlayer(id)) return false;
        const person& enemy = who(id);
        return !inPalace(enemy) && enemy.getloyalty(victim.id) < -29 && enemy.age() >= 16 && enemy.blacknum >= 51 &&
               chance(0.1F);
    });
}

/// Someone whom the victim trusts and the plotter can use.
int accompliceAgainst(const person& victim) {
    return firstFelt(victim.loyalty, [&](int id, int loyalty) {
        if (loyalty < 1 || !freeNear(victim, id) || id == Cast::player) return false;
        return !who(id).has(Tag::awakened) && who(id).age() >= 16 && !inPalace(who(id)) && chance(0.05F);
    });
}

} // namespace

Outcome maySellEstate(Day& day) {
    person& self = day.self;
    const auto dealsInLand = [](const person& p) { return p.pos == Place::capital && !inPalace(p) && isGentry(p.id); };
    if (self.age() < 25 || day.id == Cast::protector || !dealsInLand(self) || !chance(0.001F)) return Outcome::goOn;
    const int price = static_cast<int>(drawFloat(0.8F, 1.6F) * 10000);
    // Land goes to grown-ups: a child of a wealthy house does not buy an estate.
    const auto wouldBuy = [&](int id, int loyalty) {
        return loyalty >= 1 && isFree(id) && !isRulerOrPlayer(id) && dealsInLand(who(id)) &&
               !day.closeFamily.contains(id) && isAdult(who(id)) && chance(0.1F);
    };
    // Half the time no buyer is looked for at all. That and a vain search both give -1, and the
    // estate is then offered without a named buyer, so the check ends in an event either way.
    const int buyer = chance(0.5F) ? firstFelt(self.loyalty, wouldBuy) : -1;
    return buyer != -1 ? endWith(Event::sellsEstate, titled(self), price, titled(buyer))
                       : endWith(Event::offersEstate, titled(self), price);
}

Outcome hostagesDay(Day& day) {
    if (!oneOf(day.self.job(), {Office::firstRealmHostage, Office::secondRealmHostage})) return Outcome::goOn;
    if (chance(0.1F)) {
        const int official = pick(dns::powerp);
        if (isFree(official) && who(official).getloyalty(day.id) >= -29) {
            // Each draw has its own statement, since C++ does not fix the order in which function
            // arguments are evaluated; drawn inside the call, the two could swap places in the
            // random sequence.
            const int goodwill = drawInt(1, 10);
            const int present = drawInt(2, 7);
            return endWith(Event::hostageCourtsOfficial, titled(day.self), titled(official), present, goodwill);
        }
    }
    if (!chance(0.1F)) return Outcome::goOn;
    const int pupil = dns::randomjobp(Office::disciple);
    if (pupil == -1) return Outcome::done;
    return who(pupil).getloyalty(day.id) < 1 && freeNear(day.self, pupil)
               ? endWith(Event::studentsQuarrel, titled(pupil), titled(day.self), 0)
               : Outcome::goOn;
}

Outcome accusedMaySeekPatron(Day& day) {
    person& self = day.self;
    if (isjian(self) || ismonk(self) || !dns::checkonls(day.id, /*h=*/true) || !chance(0.1F) || self.cha() == 0 ||
        bahu(self))
        return Outcome::goOn;
    // Someone whom either of the first two officials already holds at 70 or more seeks no patron.
    // Both figures are kept, as they also choose the event at the end.
    const int firstRegard = who(dns::powerp[0]).getloyalty(day.id);
    if (firstRegard >= 70) return Outcome::goOn;
    const int secondRegard = who(dns::powerp[1]).getloyalty(day.id);
    if (secondRegard >= 70) return Outcome::goOn;

    const auto isNear = [&](int id) { return atHandNear(self, id); };
    const auto regard = [&](int id) { return who(id).getloyalty(day.id); };
    int goBetween = -1, patron = -1;
    for (const int official : {dns::powerp[0], dns::powerp[1]}) {
        if (!bahu(who(official))) continue;
        // The search in the second official's family starts from the regard already found in the
        // first, or from 0. If the first gave a go-between at 30, the second is measured against
        // 30. goBetween and patron change together so that they stay a pair.
        const int better = bestWho(getsfami(who(official), /*withapps=*/true), isNear,
                                   goBetween == -1 ? 0 : regard(goBetween), regard);
        if (better != -1) goBetween = better, patron = official;
    }
    if (goBetween == -1) return Outcome::goOn;
    // People to whom both officials are indifferent are introduced to the patron. Where either
    // feels anything, good or ill, the feast is planned for the go-between instead.
    if (firstRegard == 0 && secondRegard == 0)
        return endWith(Event::introducedToPatron, titled(self), titled(goBetween), titled(patron));
    return endWith(Event::plansFeastForSuperior, titled(self), titled(goBetween), dns::time() + feastNotice);
}

Outcome mayQuashCase(Day& day) {
    constexpr int accusedCell = 4;
    if (!bahu(day.self)) return Outcome::goOn;
    for (int list = 0; list < std::ssize(dns::cases); ++list) {
        for (int index = 0; index < std::ssize(dns::cases[list]); ++index) {
            const int accused = dns::cases[list][index][accusedCell];
            if (!atHand(accused) || day.self.loyalty.get(accused) < 70 || !chance(0.1F)) continue;
            dns::bahudestorycase(day.id, list, index, -1);
            // At most one case goes in a turn, and the loops do not go on reading dns::cases after
            // the call.
            return Outcome::done;
        }
    }
    return Outcome::goOn;
}

Outcome officialsDay(Day& day) {
    // This roll is shared by the four checks below and multiplies theirs: a dangerous duty, at
    // 0.05, comes to at most 0.005 a turn.
    if (!isworker(day.self, /*withgen=*/false, /*onlycenter=*/false) || day.self.pos != Place::capital || !chance(0.1F))
        return Outcome::goOn;
    return firstOf(day, {mayMeetMinister, mayFeastSuperior, dutyMayEndangerFriend, worksWithColleague});
}

Outcome officersDay(Day& day) {
    person& self = day.self;
    if (!isgen(self) || !chance(0.1F)) return Outcome::goOn;
    const int commander = dns::getjobtboss(day.department);
    // One draw decides between commander and comrade. If scene 0 finds the commander unsuitable
    // the code runs on, but the test for scene 1 below turns it away, so it never becomes a scene
    // with a comrade.
    const int scene = drawInt(0, 3);
    if (scene == 0 && self.skill(Skill::strategy) >= 5 && isFree(commander) && commander != day.id &&
        who(commander).getloyalty(day.id) >= 0 && !who(commander).has(Tag::awakened)) {
        return endWith(Event::generalsInCamp, titled(commander), titled(self), scene);
    }
    const Ints comrades = allWho(dns::getdepart(day.department), [&](int id) { return isFree(id) && id != day.id; });
    if (comrades.empty()) return Outcome::goOn;
    const int comrade = pick(comrades);
    if (scene != 1 || oneOf(commander, {comrade, day.id})) return Outcome::goOn;
    // At least one of the two must feel exactly 0 for the other; a pair with settled feelings on
    // both sides is passed over.
    return self.getloyalty(comrade) == 0 || who(comrade).getloyalty(day.id) == 0
               ? endWith(Event::generalsInCamp, titled(comrade), titled(self), scene)
               : Outcome::goOn;
}

Outcome namesHeir(Day& day) {
    person& self = day.self;
    if (!isHouseHeadRank(self.pjob)) return Outcome::goOn;
    // Relies on the heir ranks standing in the same order as the house ranks, at a constant
    // distance, so that a duke's pjob turns into dukeHeir.
    const int heirRank = self.pjob + Office::dukeHeir - Office::duke;
    if (firstWho(self.cds, [&](int id) { return dns::checklive1(id) && who(id).pjob == heirRank; }) != -1)
        return Outcome::goOn;
    const Ints sons = allWho(
        self.cds, [](int id) { return dns::checklive1(id) && who(id).sex() == Sex::male && who(id).age() >= 10; });
    const int favourite = leadingSon(sons, 50, 20, [&](int id) { return self.getloyalty(id); });
    if (favourite == -1) return Outcome::goOn;
    // The ablest needs eff above 0, and a later son must beat the first by more than 100. If no
    // son qualifies the answer is -1, which counts as different from the favourite.
    const int ablest = leadingSon(sons, 0, 100, [](int id) { return who(id).eff; });
    return endWith(Event::namesHeir, titled(self), titled(favourite),
                   favourite != ablest && self.eff < who(dns::kingid()).eff);
}

Outcome mayPlanParty(Day& day) {
    person& self = day.self;
    if (!isAdult(self) || self.mourning0 >= 1 || inPalace(self) || !isGentry(day.id) || !chance(0.005F))
        return Outcome::goOn;
    if (self.age() < 40) {
        // Both numbers are drawn before either is used, so the random sequence moves by two
        // whichever branch follows. With chess 4, a first draw below 0.4 gives a party and second
        // chooses its kind; otherwise second is weighed against literature.
        const float first = draw();
        const float second = draw();
        if (first * 10 < self.skill(Skill::chess))
            return endWith(Event::plansParty, titled(self), second < 0.5F ? PartyKind::revel : PartyKind::hunt, -1);
        if (self.skill(Skill::literature) > second * 10)
            return endWith(Event::plansParty, titled(self), PartyKind::revel, -1);
    }
    const int cleric = dns::getjob9person(day.id);
    return cleric == -1 ? Outcome::goOn : endWith(Event::plansParty, titled(self), PartyKind::welcome, cleric);
}

Outcome mayBeAttacked(Day& day) {
    person& self = day.self;
    if (!chance(0.0002F) || inPalace(self) || self.has(Tag::awakened) || self.age() < 16 ||
        contains(dns::cantdead, day.id))
        return Outcome::goOn;
    const int enemy = mortalEnemyOf(self);
    if (enemy == -1) {
        drawInt(0, 3); // The manner of an attack is drawn even when none follows.
        dns::randomevent183(day.id, drawInt(-2, -4), 0, 0, -1, /*check0=*/true);
        return Outcome::done;
    }
    if (chance(0.5F)) {
        const bool byCarriage = drawInt(0, 3) == 0 && who(enemy).eff >= 1000;
        return endWith(Event::enemyArrangesAccident, titled(enemy), titled(self), byCarriage ? -1 : -2,
                       byCarriage ? 0 : 1, -1);
    }
    const int accomplice = accompliceAgainst(self);
    // With no accomplice, the enemy's own id fills that place, so the event still gets a person
    // there.
    return endWith(Event::enemyPlotsMurder, titled(enemy), titled(self), accomplice != -1 ? accomplice : enemy,
                   drawInt(0, 4), -1);
}

Outcome mayUndercutEnemy(Day& day) {
    person& self = day.self;
    const auto ownsShops = [](const person& p) { return !isForeign(p) && p.age() >= 16 && isWealthy(p.id); };
    if (!chance(0.1F) || !ownsShops(self)) return Outcome::goOn;
    const int rival = firstFelt(foesOf(self), [&](int id, int loyalty) {
        if (loyalty >= -29 || !atHandNear(self, id) || id == dns::kingid()) return false;
        const person& other = who(id);
        // The player is a target only while the estates entry is not 0. The roll comes before that
        // test, so it is used up even when the player is then spared.
        return !inPalace(other) && other.e(Skill::divination) < self.e(Skill::divination) && ownsShops(other) &&
               chance(0.1F) && (!other.isPlayer() || dns::ints[Holding::estates] != 0);
    });
    return rival == -1 ? Outcome::goOn : endWith(Event::undercutsBusiness, titled(self), titled(rival));
}

} // namespace daily
