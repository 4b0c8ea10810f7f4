// The two wars: five campaigns in the west, led by the second army, and one in the north, led by the first. Each is
// driven by its commander's schedule days, and all its progress is kept in story flags. A war goes on when the enemy's
// general or either ruler is missing; only what concerns that person is left out.
#include "player/story/steps.h"

#include "characters/status.h"
#include "daily/death.h"
#include "offices/armies.h"
#include "offices/holders.h"

namespace story {
namespace {

/// How a record names our own realm.
constexpr int theEmpire = -1;

/// How a campaign ended, as `Event::campaignDecided` tells it.
namespace Result {
constexpr int victory = 0, luckyVictory = 1, defeat = 2;
}

void addPrestige(int id, float amount) {
    if (person* p = dns::persons.find(id)) p->addPre(amount);
}

/// One war, seen from its commander's tent. The army and the realm that it fights share a number.
class War {
public:
    War(int front, person& commander) : front(front), commander(commander) {}

    const int front;
    person& commander;

    int enemyRuler() const { return front == Army::first ? dns::kingdom0id() : dns::kingdom1id(); }
    int enemyGeneral() const { return front == Army::first ? dns::kingdom0armyid() : dns::kingdom1armyid(); }
    bool running() const { return dns::flags[keyOf("onwar", front)]; }
    int slotsInField() const { return dns::time() - dns::ints[keyOf("onwar", front, "starttime")]; }

    bool outgeneralled() const {
        const person* enemy = dns::persons.find(enemyGeneral());
        return commander.e(Skill::strategy) < (enemy ? enemy->e(Skill::strategy) : 0);
    }

    /// Whether a campaign has reached a stage: 0 begun, 1 under way, 2 over.
    bool reached(int campaign, int stage) const { return dns::flags[stageKey(campaign, stage)]; }
    void reach(int campaign, int stage) const { dns::flags.set(stageKey(campaign, stage), true); }

    /// The enemy attacks.
    void declare() const {
        record(Event::warDeclared, front, theEmpire);
        changeLoyalty(dns::kingid(), enemyRuler(), -50);
    }

    void march() const {
        record(Event::armyMarches, commander.job(), commander.id);
        dns::movearmy(front, /*tofori=*/true);
        dns::ints.set(keyOf("onwar", front, "starttime"), dns::time());
    }
    void setRunning(bool value) const { dns::flags.set(keyOf("onwar", front), value); }

    int decide(int result) const { return record(Event::campaignDecided, theEmpire, front, result); }
    /// Records a victory that owes nothing to skill when the enemy had more of it.
    int decideVictory() const { return decide(outgeneralled() ? Result::luckyVictory : Result::victory); }
    void earnHatred() const { changeLoyalty(enemyRuler(), commander.id, -50); }

    void shiftPrestige(bool won) const {
        commander.addPre(won ? +30 : -30);
        shiftEnemyPrestige(won);
    }
    void shiftEnemyPrestige(bool won) const {
        addPrestige(enemyGeneral(), won ? -20 : +20);
        addPrestige(enemyRuler(), won ? -10 : +10);
    }

    void withdraw() const {
        dns::movearmy(front, /*tofori=*/false);
        setRunning(false);
    }
    void returnInTriumph(int battle) const {
        dns::allarmyjobup(front, battle);
        recordUnder(battle, Event::armyReturnsInTriumph, commander.job(), commander.id);
        withdraw();
    }
    void credit(int victor, int battle) const { dns::reportsuc(victor, commander.id, front, battle); }

    /// A plain victory, up to the homecoming; gives the record of the battle.
    int win() const {
        shiftPrestige(/*won=*/true);
        const int battle = decide(Result::victory);
        earnHatred();
        returnInTriumph(battle);
        return battle;
    }
    int lose() const {
        shiftPrestige(/*won=*/false);
        return decide(Result::defeat);
    }

    bool serves(int id) const { return dns::checklive(id) && isinarmy(who(id), front); }
    bool ledByOldHouse() const { return oneOf(commander.id, {Cast::commander, Cast::elderSon, Cast::youngGeneral}); }

    /// The old commander leaves the glory to a child who serves under him.
    int childOrCommander(LiveTest test) const {
        if (commander.id != Cast::commander) return commander.id;
        for (const int child : commander.cds) {
            if (dns::checklive(child, test) && isinarmy(who(child), front)) return child;
        }
        return commander.id;
    }

private:
    std::string stageKey(int campaign, int stage) const {
        return stage == 0 ? keyOf("eventwar", front, "_", campaign)
                          : keyOf("eventwar", front, "_", campaign, "_", stage);
    }
};

constexpr int begun = 0, underWay = 1, over = 2;

/// One of the first two western campaigns, which the empire starts when its commander is the better general.
bool advanceOffensive(const War& war, int campaign, int year) {
    if (!war.running()) {
        if (!dns::aftertime(year, 8) || war.reached(campaign, begun)) return false;
        if ((campaign > 0 && !war.reached(campaign - 1, over)) || war.enemyGeneral() == -1 || war.outgeneralled())
            return false;
        war.march();
        war.reach(campaign, begun);
        war.setRunning(true);
        return true;
    }
    if (war.slotsInField() >= 150 && war.reached(campaign, begun) && !war.reached(campaign, underWay)) {
        record(Event::warDeclared, theEmpire, war.front);
        war.earnHatred();
        war.reach(campaign, underWay);
        return true;
    }
    if (war.slotsInField() < 250 || !war.reached(campaign, underWay) || war.reached(campaign, over)) return false;
    const int battle = war.decideVictory();
    war.shiftPrestige(/*won=*/true);
    war.earnHatred();
    war.reach(campaign, over);
    war.returnInTriumph(battle);
    war.credit(campaign == 0 ? war.commander.id : war.childOrCommander({.check10 = true}), battle);
    return true;
}

/// A campaign that the enemy starts.
struct Invasion {
    int campaign;
    int year, month; ///< its date gate
    int duration; ///< the fewest slots it lasts
    void (*conclude)(const War&);
};

bool advanceDefence(const War& war, const Invasion& invasion) {
    const int campaign = invasion.campaign;
    if (war.running()) {
        if (war.slotsInField() < invasion.duration || !war.reached(campaign, underWay) || war.reached(campaign, over)) {
            return false;
        }
        war.reach(campaign, over);
        invasion.conclude(war);
        return true;
    }
    if (!war.reached(campaign, begun)) {
        if (!dns::aftertime(invasion.year, invasion.month) || (campaign > 0 && !war.reached(campaign - 1, over)))
            return false;
        war.declare();
        war.reach(campaign, begun);
        return true;
    }
    if (war.reached(campaign, underWay)) return false;
    war.march();
    war.reach(campaign, underWay);
    war.setRunning(true);
    return true;
}

/// The third campaign, lost if the army was betrayed: the younger son vanishes and the old commander falls.
void concludeBetrayedCampaign(const War& war) {
    person& commander = war.commander;
    if (!war.outgeneralled() && (!dns::flags[StoryMark::hiddenSonBetrayedArmy] || commander.has(Tag::awakened))) {
        const int battle = war.win();
        war.credit(war.childOrCommander({}), battle);
        return;
    }
    const int battle = war.lose();
    if (war.serves(Cast::youngGeneral)) {
        recordUnder(battle, Event::isKilled, titled(Cast::youngGeneral), Fate::goesMissing, -1);
        who(Cast::youngGeneral).setLeave(true);
        dns::flags.set(StoryMark::youngGeneralVanished, true);
    }
    if (war.ledByOldHouse()) {
        recordUnder(battle, Event::isKilled, titled(commander), Fate::fallsInBattle);
        dead(commander, battle, /*changejob=*/!dns::flags[StoryMark::youngGeneralVanished], /*withparty=*/false);
    }
    war.withdraw();
}

/// The enemy's general falls; the exiled younger son, if he serves there, takes his place.
void killEnemyGeneral(const War& war, int battle) {
    const bool exileSucceeds =
        dns::checklive(Cast::youngGeneral) && who(Cast::youngGeneral).job() == Office::secondRealmOfficer;
    if (person* general = dns::persons.find(war.enemyGeneral())) {
        recordUnder(battle, Event::isKilled, titled(*general), Fate::fallsInBattle);
        dead(*general, battle, /*changejob=*/!exileSucceeds, /*withparty=*/false);
    }
    if (!exileSucceeds) return;
    person& exile = who(Cast::youngGeneral);
    recordUnder(battle, Event::receivesNewTitle, exile.id, exile.job(), Office::secondRealmGeneral);
    exile.setJob(Office::secondRealmGeneral);
}

/// Who rides first in the triumph when the commander lies wounded.
int standInVictor(const War& war) {
    if (war.serves(Cast::futureGeneral)) return Cast::futureGeneral;
    for (const int post : {Office::secondArmyGeneral, Office::secondArmyColonel}) {
        if (const int officer = dns::rejobp(post); officer != -1) return officer;
    }
    return war.commander.id;
}

/// The fourth campaign is always won, at the price of the commander's health.
void concludeCostlyCampaign(const War& war) {
    war.commander.addPre(+30);
    const int battle = war.decide(Result::victory);
    war.shiftEnemyPrestige(/*won=*/true);
    recordUnder(battle, Event::isKilled, titled(war.commander), Fate::wounded);
    war.commander.addtag(Tag::sick, battle);
    killEnemyGeneral(war, battle);
    war.earnHatred();
    war.returnInTriumph(battle);
    war.credit(standInVictor(war), battle);
}

/// The last campaign is won only by the old house or with a memory of the past life. In the rout, the former servant
/// takes up the command.
void concludeLastCampaign(const War& war) {
    person& commander = war.commander;
    if (war.ledByOldHouse() || isForewarned(commander)) {
        war.credit(commander.id, war.win());
        return;
    }
    const int battle = war.lose();
    recordUnder(battle, Event::isKilled, titled(commander), Fate::fallsInBattle);
    const bool servantRises =
        war.serves(Cast::futureGeneral) && who(Cast::futureGeneral).job() != Office::secondArmyCommander;
    dead(commander, battle, /*changejob=*/!servantRises, /*withparty=*/false);
    if (servantRises) {
        person& officer = who(Cast::futureGeneral);
        recordUnder(battle, Event::officerTakesCommand, titled(officer));
        recordUnder(battle, Event::rulerRaisesAlly, dns::kingid(), titled(officer), Office::secondArmyCommander);
        officer.setJob(Office::secondArmyCommander);
        officer.addPre(+20);
        changeLoyalty(dns::kingid(), officer.id, +50);
    }
    war.withdraw();
}

/// The marshal's house always wins in the north, and his son gets the glory; anyone else needs the skill.
void concludeNorthernWar(const War& war) {
    dns::ints.set(StoryMark::northernWarEndedAt, dns::time());
    const int commander = war.commander.id;
    const bool ledByFather = dns::persons.contains(Cast::marshalSon) && who(Cast::marshalSon).fa == commander;
    if (commander != Cast::marshalSon && !ledByFather && war.outgeneralled()) {
        war.lose();
        war.withdraw();
        return;
    }
    const int battle = war.decideVictory();
    war.earnHatred();
    war.shiftPrestige(/*won=*/true);
    war.returnInTriumph(battle);
    war.credit(ledByFather && war.serves(Cast::marshalSon) ? Cast::marshalSon : commander, battle);
}

constexpr Invasion westernInvasions[] = {
    {.campaign = 2, .year = 11, .month = 8, .duration = 250, .conclude = concludeBetrayedCampaign},
    {.campaign = 3, .year = 13, .month = 8, .duration = 250, .conclude = concludeCostlyCampaign},
    {.campaign = 4, .year = 15, .month = 8, .duration = 200, .conclude = concludeLastCampaign},
};
constexpr Invasion northernInvasion{
    .campaign = 0, .year = 13, .month = 9, .duration = 250, .conclude = concludeNorthernWar};

} // namespace

bool leadWesternWar(person& self) {
    if (self.job() != Office::secondArmyCommander) return false;
    const War war(Army::second, self);
    if (advanceOffensive(war, 0, /*year=*/7) || advanceOffensive(war, 1, /*year=*/9)) return true;
    return std::ranges::any_of(westernInvasions,
                               [&](const Invasion& invasion) { return advanceDefence(war, invasion); });
}

bool leadNorthernWar(person& self) {
    return self.job() == Office::firstArmyCommander && advanceDefence(War(Army::first, self), northernInvasion);
}

} // namespace story
