// The ruler at work, and the rise and fall of his officials.
#include "characters/office_changes.h"
#include "characters/status.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "state/tables.h"

namespace effects {
namespace {

/// The governor of a province, or -1.
int governorIn(int province) { return dns::rejobp(dns::governorOf(province)); }

/// The ruler of a foreign realm, or -1.
int kingOf(int realm) { return dns::rejobp(100 * realm + Office::firstRealmKing); }

/// The loyalty of an office's holder moves, when there is one.
void holderLoyalty(int holder, int toward, int amount) {
    if (holder != -1) loyalty(holder, toward, amount);
}

/// A son takes the heir's title of his father's house.
void makeHeir(int son, int noble) {
    who(son).pjob = who(noble).pjob + 2;
    prestige(son, +10);
}

/// The title that someone's spouse holds through the marriage follows a change of rank.
void retitleSpouse(int id) {
    const int spouse = who(id).par();
    if (dns::checklive1(spouse)) setmjob(who(spouse));
}

/// An heir takes over the governorship of a province.
void inheritsGovernorship(const Effect& e) {
    const int heir = e.arg(3), province = e.arg(4);
    dns::changejob(heir, dns::governorOf(province), Appointer::nobody, e.number());
}

/// Moves to another office.
void movesToOffice(const Effect& e) {
    const int official = e.arg(2), office = e.arg(4);
    mark(official, Flag::movedThisYear);
    dns::changejob(official, office, Appointer::nobody, e.number());
}

/// The player stops the move; the lesser the official, the more the lost favour counts.
void movesToOfficeWithPlayer(const Effect& e) {
    const int official = e.arg(2), oldOffice = e.arg(3), newOffice = e.arg(4);
    const int favour = dns::officeRow(newOffice).favour - dns::officeRow(oldOffice).favour;
    const int influence = who(official).eff, playersInfluence = who(player).eff;
    const float share = 1.0f - static_cast<float>(playersInfluence == 0 ? 0 : influence / playersInfluence);
    loyalty(official, player, share >= 1.0f ? static_cast<int>(share * static_cast<float>(favour)) : 0);
    riskMeddlingCharge(e.number());
}

/// The ruler appoints a man of his own choosing.
void rulerAppoints(const Effect& e) {
    const int appointee = e.arg(3), office = e.arg(4), motive = e.arg(5);
    dns::changejob(appointee, office, Appointer::ruler, e.number());
    rulerLearns();
    if (motive != 2) loyalty(dns::kingid(), appointee, +50);
    mark(appointee, Flag::askedForTransfer);
}

/// The player blocks the appointment.
void rulerAppointsWithPlayer(const Effect& e) {
    const int appointee = e.arg(3);
    mark(appointee, Flag::calledToAudience);
    loyalty(dns::kingid(), player, -3);
    riskMeddlingCharge(e.number());
}

/// Two at court fall out, and the officials who follow the first cool toward the second.
void opposesFirstOfficial(const Effect& e) {
    const int one = e.arg(3), opponent = e.arg(5);
    mutual(one, opponent, -5);
    rulerLearns();
    const auto followers = who(one).reloyalty;
    for (const auto& [id, devotion] : followers) {
        if (dns::checklive(id) && loyaltyOf(id, opponent) < devotion &&
            isworker(who(id), /*withgen=*/true, /*onlycenter=*/false))
            loyalty(id, opponent, -2);
    }
}

/// The ruler pays his respects to the dowager.
void rulerCallsOnDowager(const Effect& e) {
    const int ruler = e.arg(3), dowager = e.arg(5), prevails = e.arg(6);
    if (prevails == 1)
        prestige(ruler, +1);
    else
        loyalty(dowager, ruler, +5);
    rulerLearns();
}

/// The player takes the dowager's part.
void rulerCallsOnDowagerWithPlayer(const Effect& e) {
    const int dowager = e.arg(5);
    gratitude(dowager, +5);
}

/// The ruler shows his devotion to the player with gifts.
void rulerHonoursPlayer(const Effect& e) {
    const int honoured = e.arg(5);
    prestige(honoured, +1);
}

/// The ruler commends the governor of a province.
void commendsGovernor(const Effect& e) {
    const int province = e.arg(4);
    lookUp(dns::kingid());
    holderLoyalty(governorIn(province), dns::kingid(), +10);
    rulerLearns();
}

/// The ruler aids a province, and wins its governor's thanks and some renown.
void aidsProvince(const Effect& e) {
    const int province = e.arg(4);
    lookUp(dns::kingid());
    holderLoyalty(governorIn(province), dns::kingid(), +10);
    prestige(dns::kingid(), +1);
    rulerLearns();
}

/// The player takes the credit with the governor.
void commendsGovernorWithPlayer(const Effect& e) {
    const int province = e.arg(4);
    loyalty(dns::kingid(), player, -5);
    holderLoyalty(governorIn(province), player, +10);
}

/// The player takes the credit, and the renown.
void aidsProvinceWithPlayer(const Effect& e) {
    commendsGovernorWithPlayer(e);
    prestige(player, +1);
}

/// The ruler declares war on a foreign realm.
void declaresWar(const Effect& e) {
    const int realm = e.arg(4);
    lookUp(dns::kingid());
    holderLoyalty(kingOf(realm), dns::kingid(), -50);
    storyFlag(keyOf("onwar", realm));
}

/// The player talks the ruler out of the war.
void declaresWarWithPlayer(const Effect& e) {
    const int realm = e.arg(4);
    loyalty(dns::kingid(), player, -5, mild);
    holderLoyalty(kingOf(realm), player, +10);
}

/// The greatest of the ruler's reforms.
void reformsArmy(const Effect&) {
    prestige(dns::kingid(), +20);
    rulerLearns();
}

/// The player stands in the way of the reform.
void reformsArmyWithPlayer(const Effect&) { loyalty(dns::kingid(), player, -5); }

/// One of the ruler's first two reforms.
void reforms(const Effect&) {
    prestige(dns::kingid(), +10);
    rulerLearns();
}

/// The player makes the reform her own.
void reformsWithPlayer(const Effect&) {
    prestige(player, +10);
    loyalty(dns::kingid(), player, -5);
}

/// The ruler honours one of the mightiest officials.
void rulerRewardsGrandee(const Effect& e) {
    const int ruler = e.arg(3), official = e.arg(5);
    loyalty(official, ruler, +5);
    prestige(ruler, +1);
    prestige(official, +1);
    rulerLearns();
}

/// A noble asks for a son to be made heir; if it is granted, the embittered brothers resent it.
void namesHeir(const Effect& e) {
    const int noble = e.arg(3), son = e.arg(5), refused = e.arg(6);
    if (refused != 0) {
        loyalty(son, dns::kingid(), -10);
        loyalty(noble, dns::kingid(), -10);
        loyalty(noble, son, -10, mild);
        prestige(son, -10);
        return;
    }
    loyalty(son, noble, +10);
    loyalty(son, dns::kingid(), +5);
    loyalty(noble, dns::kingid(), +5);
    makeHeir(son, noble);
    who(son).hjob0 = who(noble).hjob0;
    who(son).hjob1 = who(noble).hjob1;
    retitleSpouse(son);
    for (const int brother : who(noble).cds.items()) {
        if (brother == son || !dns::checklive(brother) || !isMale(brother) || who(brother).blacknum < 50) continue;
        e.record(Event::resentsBrothersTitle, brother, son);
        loyalty(brother, son, -10, mild);
    }
}

/// The player decides on the heir.
void namesHeirWithPlayer(const Effect& e) {
    const int noble = e.arg(3), son = e.arg(5), refused = e.arg(6);
    if (refused != 0) {
        loyalty(son, player, -10);
        loyalty(noble, player, -10);
        loyalty(noble, son, -10);
        prestige(son, -10);
    } else {
        loyalty(son, noble, +12);
        loyalty(son, player, +12);
        loyalty(noble, player, +12);
        makeHeir(son, noble);
        retitleSpouse(son);
    }
    riskMeddlingCharge();
}

/// The ruler attends the sick dowager.
void rulerNursesDowager(const Effect& e) {
    const int ruler = e.arg(3), dowager = e.arg(5);
    loyalty(dowager, ruler, +5);
    if (who(dowager).eff >= 1001) prestige(ruler, +1);
    rulerLearns();
}

/// The player attends the dowager in the ruler's place.
void rulerNursesDowagerWithPlayer(const Effect& e) {
    const int dowager = e.arg(5);
    loyalty(dowager, player, +5);
    prestige(player, +1);
}

/// The ruler confides in a loyal official against the mightiest.
void rulerPlotsWithLoyalist(const Effect& e) {
    const int loyalist = e.arg(4), mightiest = e.arg(6);
    loyalty(loyalist, mightiest, -15);
    loyalty(dns::kingid(), mightiest, +5);
    rulerLearns();
}

/// A devoted official counsels the ruler.
void loyalistCounselsRuler(const Effect& e) {
    const int official = e.arg(3);
    mutual(official, dns::kingid(), +5);
    rulerLearns();
    prestige(dns::kingid(), +1);
}

/// An official has an audience and may teach the ruler something.
void audienceWithRuler(const Effect& e) {
    const int official = e.arg(3), skill = e.arg(5);
    if (loyaltyOf(official, dns::kingid()) >= -29) loyalty(official, dns::kingid(), +5);
    if (official != dns::powerp[0]) loyalty(dns::kingid(), official, +5);
    rulerLearns();
    if (skill > 0) who(dns::kingid()).adde(skill, 20);
}

/// The player breaks in on the audience.
void audienceWithRulerWithPlayer(const Effect& e) {
    const int official = e.arg(3);
    loyalty(dns::kingid(), player, -3);
    loyalty(official, player, -3);
    riskMeddlingCharge();
}

/// The ruler receives an official he trusts.
void rulerReceivesFavourite(const Effect& e) {
    const int official = e.arg(3);
    mutual(dns::kingid(), official, +5);
    rulerLearns();
}

/// The ruler sends an official away to a province.
void sentToProvince(const Effect& e) {
    const int official = e.arg(3), province = e.arg(4);
    dns::topjob(official, province, Appointer::ruler, -1);
    loyalty(official, dns::kingid(), -5, mild);
    mark(official, Flag::askedForTransfer);
}

/// The player keeps the official in the capital.
void sentToProvinceWithPlayer(const Effect& e) {
    const int official = e.arg(3);
    mark(official, Flag::calledToAudience);
    loyalty(dns::kingid(), player, -3, mild);
}

/// A plea for a disgraced benefactor is granted by `judge`.
void grantPlea(int official, int benefactor, int judge) {
    who(benefactor).setJob(Office::none);
    loyalty(benefactor, judge, +30);
    loyalty(benefactor, official, +80);
    loyalty(official, judge, +30);
}

/// An official pleads with the ruler for a disgraced benefactor.
void pleadsForBenefactor(const Effect& e) {
    const int official = e.arg(3), benefactor = e.arg(5), succeeds = e.arg(6);
    if (succeeds == 0)
        loyalty(official, dns::kingid(), -5);
    else
        grantPlea(official, benefactor, dns::kingid());
}

/// The player hears the plea, and decides it the other way.
void pleadsForBenefactorWithPlayer(const Effect& e) {
    const int official = e.arg(3), benefactor = e.arg(5), outcome = e.arg(6);
    if (outcome == 1)
        loyalty(official, player, -5, mild);
    else
        grantPlea(official, benefactor, player);
    riskMeddlingCharge();
}

/// An official in love with the player asks for a post in the capital.
void seeksPostNearPlayer(const Effect& e) {
    const int official = e.arg(3);
    dns::tocjob(official, Appointer::ruler, e.number());
    mark(official, Flag::sentAwayThisYear);
}

/// The ruler forbids an official's match with a mighty house.
void rulerBreaksOfficialsMatch(const Effect& e) {
    const int official = e.arg(4);
    e.breakBetrothal(official);
    mark(official, Flag::betrothalContested);
    loyalty(official, dns::kingid(), -10);
    rulerLearns();
}

/// The player saves the match; an official who wanted it is grateful.
void rulerBreaksOfficialsMatchWithPlayer(const Effect& e) {
    const int official = e.arg(4), betrothed = e.arg(6);
    mark(official, Flag::betrothalContested);
    const int beloved = belovedOf(official);
    if (loyaltyOf(official, betrothed) < 0) return;
    if (beloved == -1 || beloved == betrothed) loyalty(official, player, +12);
}

/// The ruler forbids the match of an official's grown child with a mighty house.
void rulerBreaksChildsMatch(const Effect& e) {
    const int official = e.arg(4), child = e.arg(5), betrothed = e.arg(7);
    e.breakBetrothal(child);
    mark(child, Flag::betrothalContested);
    loyalty(official, dns::kingid(), -10);
    if (inLove(child, betrothed)) loyalty(child, dns::kingid(), -20);
    rulerLearns();
}

/// The player saves the match.
void rulerBreaksChildsMatchWithPlayer(const Effect& e) {
    const int official = e.arg(4), child = e.arg(5), betrothed = e.arg(7);
    mark(child, Flag::betrothalContested);
    loyalty(official, player, +12);
    if (inLove(child, betrothed)) loyalty(child, player, +30);
}

/// The ruler grants a title to an official's mother or wife.
void ladyEnnobled(const Effect& e) {
    const int ruler = e.arg(3), lady = e.arg(5), title = e.arg(6);
    loyalty(lady, ruler, +20);
    prestige(lady, +10);
    who(lady).hjob = title;
    rulerLearns();
}

/// The player blocks the title.
void ladyEnnobledWithPlayer(const Effect& e) {
    const int lady = e.arg(5);
    loyalty(lady, player, -20);
    mark(lady, Flag::titleBlocked);
    riskMeddlingCharge();
}

/// The dowager arranges the year-end banquet.
void yearEndBanquetOrdered(const Effect&) { dns::ints.set(Counter::yearEndBanquet, 1); }

/// The player arranges the banquet.
void yearEndBanquetOrderedWithPlayer(const Effect&) { dns::ints.set(Counter::yearEndBanquet, 2); }

/// Someone accused is introduced to a mighty official.
void introducedToPatron(const Effect& e) {
    const int accused = e.arg(3), goBetween = e.arg(5), official = e.arg(7);
    mutual(accused, goBetween, +10);
    mutual(accused, official, +5);
}

/// A foreign hostage sends a mighty official a present.
void hostageCourtsOfficial(const Effect& e) {
    const int hostage = e.arg(3), official = e.arg(5), amount = e.arg(7);
    loyalty(official, hostage, amount);
}

/// Two ministers clash at court.
void ministersClash(const Effect& e) {
    const int minister = e.arg(3), opponent = e.arg(5);
    mutual(opponent, minister, -5);
    prestige(opponent, -1);
}

/// The player backs the opponent.
void ministersClashWithPlayer(const Effect& e) {
    const int minister = e.arg(3), opponent = e.arg(5);
    meet(minister, opponent);
    loyalty(minister, player, -3);
    gratitude(opponent, +6);
    loyalty(opponent, minister, -5);
    prestige(minister, -1);
}

/// The awakened opponent has the answer ready.
void ministersClashAwakened(const Effect& e) {
    const int minister = e.arg(3), opponent = e.arg(5);
    mutual(opponent, minister, -5);
    prestige(minister, -1);
}

/// A minister backs another at court.
void ministerBacksAlly(const Effect& e) {
    const int minister = e.arg(3), ally = e.arg(5);
    loyalty(ally, minister, +5);
}

/// The player drives a wedge between the two.
void ministerBacksAllyWithPlayer(const Effect& e) {
    const int minister = e.arg(3), ally = e.arg(5);
    meet(minister, ally);
    loyalty(ally, minister, -3);
}

/// An official's work brings danger on a devoted friend.
void dangerousDuty(const Effect& e) {
    const int official = e.arg(3), companion = e.arg(5), outcome = e.arg(6);
    if (outcome == 0) {
        e.sicken(companion);
        loyalty(official, companion, +30);
        loveIfSuited(official, companion, +30);
    } else if (outcome == 1) {
        e.sicken(companion);
        loyalty(companion, official, -10);
    } else if (outcome == 2) {
        e.sicken(official);
        loyalty(companion, official, +30);
        loveIfSuited(companion, official, +30);
    }
}

/// The player saves them both.
void dangerousDutyWithPlayer(const Effect& e) {
    const int official = e.arg(3), companion = e.arg(5);
    for (const int saved : {official, companion}) {
        meet(saved);
        gratitude(saved, +60);
        mayLove(saved, player, +20);
    }
}

/// The awakened friend averts the danger.
void dangerousDutyAwakened(const Effect& e) {
    const int official = e.arg(3), companion = e.arg(5);
    loyalty(official, companion, +20);
    mayLove(official, companion, +20);
}

/// Colleagues work together.
void colleaguesAtWork(const Effect& e) {
    const int official = e.arg(3), colleague = e.arg(4);
    mutual(official, colleague, +5);
}

/// An official speaks against a colleague: the two fall out, and a living head of the office thinks less of the
/// colleague when it is done before him.
void underminesColleague(const Effect& e) {
    const int official = e.arg(3), colleague = e.arg(5), head = e.arg(6), scene = e.arg(7);
    if (scene == 0 && dns::checklive(head)) loyalty(head, colleague, -6, mild);
    loyalty(official, colleague, -5);
    loyalty(colleague, official, -10);
}

/// The player stands up for the colleague.
void underminesColleagueWithPlayer(const Effect& e) {
    const int official = e.arg(3), colleague = e.arg(5);
    mutual(official, colleague, -10);
    meet(official, colleague);
    loyalty(official, player, -5, personal);
    gratitude(colleague, +6);
}

/// The awakened colleague turns the scheme on its author.
void underminesColleagueAwakened(const Effect& e) {
    const int official = e.arg(3), colleague = e.arg(5), head = e.arg(6);
    if (dns::checklive(head)) loyalty(head, official, -6);
    mutual(official, colleague, -10);
    prestige(official, -1);
}

/// Officers meet in camp.
void generalsInCamp(const Effect& e) {
    const int officer = e.arg(3), other = e.arg(5), scene = e.arg(6);
    loyalty(officer, other, +5);
    if (scene != 0) loyalty(other, officer, +5);
}

constexpr Row rows[] = {
    {Event::inheritsGovernorship, inheritsGovernorship},
    {Event::movesToOffice, movesToOffice},
    {withPlayer(Event::movesToOffice), movesToOfficeWithPlayer},
    {Event::rulerAppoints, rulerAppoints},
    {withPlayer(Event::rulerAppoints), rulerAppointsWithPlayer},
    {Event::opposesFirstOfficial, opposesFirstOfficial},
    {Event::rulerCallsOnDowager, rulerCallsOnDowager},
    {withPlayer(Event::rulerCallsOnDowager), rulerCallsOnDowagerWithPlayer},
    {Event::rulerHonoursPlayer, rulerHonoursPlayer},
    {Event::commendsGovernor, commendsGovernor},
    {Event::relievesFlood, aidsProvince},
    {Event::relievesDrought, aidsProvince},
    {Event::remitsTaxes, aidsProvince},
    {withPlayer(Event::commendsGovernor), commendsGovernorWithPlayer},
    {withPlayer(Event::relievesFlood), aidsProvinceWithPlayer},
    {withPlayer(Event::relievesDrought), aidsProvinceWithPlayer},
    {withPlayer(Event::remitsTaxes), aidsProvinceWithPlayer},
    {Event::declaresWar, declaresWar},
    {withPlayer(Event::declaresWar), declaresWarWithPlayer},
    {Event::reformsArmy, reformsArmy},
    {withPlayer(Event::reformsArmy), reformsArmyWithPlayer},
    {Event::reformsTaxes, reforms},
    {Event::reformsExaminations, reforms},
    {withPlayer(Event::reformsTaxes), reformsWithPlayer},
    {withPlayer(Event::reformsExaminations), reformsWithPlayer},
    {Event::rulerRewardsGrandee, rulerRewardsGrandee},
    {Event::rulerRewardsDistantGrandee, rulerRewardsGrandee},
    {Event::namesHeir, namesHeir},
    {withPlayer(Event::namesHeir), namesHeirWithPlayer},
    {Event::rulerNursesDowager, rulerNursesDowager},
    {withPlayer(Event::rulerNursesDowager), rulerNursesDowagerWithPlayer},
    {Event::rulerPlotsWithLoyalist, rulerPlotsWithLoyalist},
    {Event::loyalistCounselsRuler, loyalistCounselsRuler},
    {Event::audienceWithRuler, audienceWithRuler},
    {withPlayer(Event::audienceWithRuler), audienceWithRulerWithPlayer},
    {Event::rulerReceivesFavourite, rulerReceivesFavourite},
    {Event::sentToProvince, sentToProvince},
    {withPlayer(Event::sentToProvince), sentToProvinceWithPlayer},
    {Event::pleadsForBenefactor, pleadsForBenefactor},
    {withPlayer(Event::pleadsForBenefactor), pleadsForBenefactorWithPlayer},
    {Event::seeksPostNearPlayer, seeksPostNearPlayer},
    {Event::rulerBreaksOfficialsMatch, rulerBreaksOfficialsMatch},
    {withPlayer(Event::rulerBreaksOfficialsMatch), rulerBreaksOfficialsMatchWithPlayer},
    {Event::rulerBreaksChildsMatch, rulerBreaksChildsMatch},
    {withPlayer(Event::rulerBreaksChildsMatch), rulerBreaksChildsMatchWithPlayer},
    {Event::ladyEnnobled, ladyEnnobled},
    {withPlayer(Event::ladyEnnobled), ladyEnnobledWithPlayer},
    {Event::yearEndBanquetOrdered, yearEndBanquetOrdered},
    {withPlayer(Event::yearEndBanquetOrdered), yearEndBanquetOrderedWithPlayer},
    {Event::introducedToPatron, introducedToPatron},
    {Event::hostageCourtsOfficial, hostageCourtsOfficial},
    {Event::ministersClash, ministersClash},
    {withPlayer(Event::ministersClash), ministersClashWithPlayer},
    {awakened(Event::ministersClash), ministersClashAwakened},
    {Event::ministerBacksAlly, ministerBacksAlly},
    {withPlayer(Event::ministerBacksAlly), ministerBacksAllyWithPlayer},
    {Event::dangerousDuty, dangerousDuty},
    {withPlayer(Event::dangerousDuty), dangerousDutyWithPlayer},
    {awakened(Event::dangerousDuty), dangerousDutyAwakened},
    {Event::colleaguesAtWork, colleaguesAtWork},
    {Event::underminesColleague, underminesColleague},
    {withPlayer(Event::underminesColleague), underminesColleagueWithPlayer},
    {awakened(Event::underminesColleague), underminesColleagueAwakened},
    {Event::generalsInCamp, generalsInCamp},
};

} // namespace

Rows courtRows() { return rows; }

} // namespace effects
