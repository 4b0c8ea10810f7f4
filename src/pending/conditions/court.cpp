// When the past life's events come again: the court: appointments, decrees, ministers and armies.
#include "characters/influence.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether the ruler's reason for an appointment still holds.
bool motiveHolds(int appointee, int motive) {
    constexpr int loyalist = 0, talent = 1, playersLover = 2;
    const person& p = who(appointee);
    switch (motive) {
    case playersLover:
        return atHome(appointee) && inLove(appointee, player) && p.has(Flag::playersLover) && !servesState(appointee);
    case talent:
        return !ispowerpfami(p) && p.skill(Skill::literature) + p.skill(Skill::intrigue) > 5 &&
               eff(ruler()) >= eff(mightiest());
    case loyalist: return loyalty(appointee, ruler()) >= 0 && eff(ruler()) >= eff(mightiest());
    default: return true;
    }
}

/// Whether both are ministers in the capital.
bool bothMinisters(int one, int other) {
    if (!live(one, other)) return false;
    const Ints ministers = dns::getallminister();
    return ministers.contains(one) && ministers.contains(other);
}

/// Whether both are civil officials of one department.
bool colleagues(int one, int other) {
    const auto civil = [](int id) { return live(id) && isworker(who(id), /*withgen=*/false, /*onlycenter=*/false); };
    return civil(one) && civil(other) && department(one) == department(other);
}

/// Whether `one` holds the higher office.
bool isSuperior(int one, int other) { return dns::getjobl(job(one)) < dns::getjobl(job(other)); }

/// An heir takes over the governorship of a province.
void inheritsGovernorship(Plan& plan) {
    const int heir = plan[6];
    plan.block();
    if (!live(heir)) plan.cancel();
}

/// Moves to another office.
void movesToOffice(Plan& plan) {
    const int official = plan[5], office = plan[7];
    if (plan.state() >= Pending::blocked) plan.reopen();
    if (!swaysCourt()) plan.block();
    if (!live(official) || has(official, Flag::movedThisYear) ||
        dns::officeRow(office).power < dns::officeRow(job(official)).power)
        plan.cancel();
}

/// The ruler appoints a man of his own choosing.
void rulerAppoints(Plan& plan) {
    const int appointee = plan[6], office = plan[7], motive = plan[8];
    if (!swaysCourt()) plan.block();
    if (!live(appointee) || dns::getjobl(office) >= dns::getjobl(job(appointee))) return plan.cancel();
    if (!canwork(who(appointee), /*withage=*/true, /*withjian=*/false) || !motiveHolds(appointee, motive))
        return plan.cancel();
    plan.end();
}

/// An official speaks out against the mightiest at court.
void opposesFirstOfficial(Plan& plan) {
    const int official = plan[6], opponent = plan[8];
    plan.block();
    if (!live(opponent) || !atHome(opponent) || opponent != mightiest() || eff(official) >= eff(opponent) - 100)
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler pays his respects to the dowager.
void rulerCallsOnDowager(Plan& plan) {
    const int sovereign = plan[6], dowager = plan[8];
    if (!live(dowager)) return plan.cancel();
    if (!plan.due()) return;
    if (plan.withoutPlayer()) plan.carry(9, loyalty(dowager, sovereign) < -29);
    plan.end();
}

/// The ruler shows his devotion to the player with gifts.
void rulerHonoursPlayer(Plan& plan) {
    const int sovereign = plan[6], honoured = plan[8];
    plan.block();
    if (loyalty(sovereign, honoured) < 100) return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler relieves or rewards a province, as long as he is nearly a match for his mightiest official.
void decreeForProvince(Plan& plan) {
    if (eff(player) < eff(ruler())) plan.block();
    if (eff(ruler()) < eff(mightiest()) - 100) return plan.cancel();
    plan.end();
}

/// The ruler declares war on a foreign realm.
void declaresWar(Plan& plan) {
    const int realm = plan[7];
    const int king = dns::rejobp(Office::firstRealmKing + 100 * realm);
    const int commander = dns::rejobp(Office::firstArmyCommander + 100 * realm);
    const int enemyGeneral = dns::rejobp(Office::firstRealmGeneral + 100 * realm);
    if (eff(player) < eff(ruler())) plan.block();
    if (eff(ruler()) < eff(mightiest()) - 100 || story(keyOf("onwar", realm)) || !live(king, commander, enemyGeneral))
        return plan.cancel();
    if (loyalty(king, ruler()) > 9 || !betterAt(Skill::strategy, commander, enemyGeneral) ||
        loyalty(commander, ruler()) < 100)
        return plan.cancel();
    plan.end();
}

/// A reform needs a ruler who outweighs every official.
void reform(Plan& plan) {
    if (eff(player) < eff(ruler())) plan.block();
    if (eff(ruler()) < eff(mightiest())) return plan.cancel();
    plan.end();
}

/// The ruler rewards one of the mightiest officials in the capital.
void rulerRewardsGrandee(Plan& plan) {
    const int official = plan[8];
    plan.block();
    if (!live(official) || !atHome(official) || !isMighty(official)) return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler sends gifts to a mighty official in the provinces.
void rulerRewardsDistantGrandee(Plan& plan) {
    const int official = plan[8];
    plan.block();
    if (!live(official) || !isMighty(official) || eff(official) <= eff(ruler()) - 1000) return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler confides in a loyal official against the mightiest.
void rulerPlotsWithLoyalist(Plan& plan) {
    const int loyalist = plan[7], grandee = plan[9];
    plan.block();
    if (!live(loyalist, grandee) || !isMighty(loyalist) || !atHome(loyalist) || grandee != mightiest())
        return plan.cancel();
    const int devotion = loyalty(loyalist, ruler());
    if (devotion <= 69 || devotion < loyalty(loyalist, grandee) || eff(grandee) <= eff(ruler()) - 1000)
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// A devoted official counsels the ruler.
void loyalistCounselsRuler(Plan& plan) {
    const int loyalist = plan[6];
    plan.block();
    if (!live(loyalist) || !isMighty(loyalist) || loyalist == mightiest() || loyalty(loyalist, ruler()) < 70)
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// An official has an audience and may teach the ruler something.
void audienceWithRuler(Plan& plan) {
    const int official = plan[6], skill = plan[8];
    if (!live(official) || !isMighty(official) || !atHome(official) || awake(official)) return plan.cancel();
    if (eff(player) < eff(ruler()) || eff(player) < eff(official)) plan.block();
    if (plan.withoutPlayer() && skill > 0 && who(official).skill(skill) < 5) plan.carry(8, -1);
    plan.end();
}

/// The ruler receives an official he trusts.
void rulerReceivesFavourite(Plan& plan) {
    const int official = plan[6];
    plan.block();
    if (!live(official) || !servesState(official) || loyalty(ruler(), official) < 50) return plan.cancel();
    plan.endWithoutPlayer();
}

/// The ruler grants a title to an official's mother or wife.
void ladyEnnobled(Plan& plan) {
    const int lady = plan[8];
    if (!live(lady) || who(lady).hjob != 0 || !ispowerpfami0(who(lady))) return plan.cancel();
    const bool rulerDevoted = story(StoryMark::playerSavedRuler) && loyalty(ruler(), player) > 99;
    if (eff(ruler()) >= eff(player) && !inLove(ruler(), player) && !rulerDevoted) plan.block();
    if (!plan.due()) return;
    // Her title follows the rank of her mightiest kinsman.
    const int kinsman = getpowerpfami0(who(lady));
    if (kinsman == -1) return;
    const int level = rankLevel(kinsman);
    if (level > 14) return;
    plan.carry(9, level < 3     ? Office::stateLady
                  : level <= 6  ? Office::commanderyLady
                  : level <= 10 ? Office::commanderyMistress
                                : Office::countyMistress);
    plan.end();
}

/// A rebel army breaks up at its leader's death.
void rebelArmyScatters(Plan& plan) {
    const int army = plan[6];
    plan.block();
    if (!story(keyOf("rarmy", army))) plan.cancel();
}

/// An army comes home in triumph.
void armyReturnsVictorious(Plan& plan) {
    const int general = plan[7];
    plan.block();
    if (!live(general) || !isgen(who(general))) plan.cancel();
}

/// A dead rebel leader is succeeded.
void rebelsFindLeader(Plan& plan) {
    const int successor = plan[7];
    plan.block();
    if (!live(successor)) plan.cancel();
}

/// A foreign hostage sends a mighty official a present.
void hostageCourtsOfficial(Plan& plan) {
    const int hostage = plan[6], official = plan[8];
    plan.block();
    if (!live(hostage, official) || !isHostage(hostage) || !isMighty(official) || loyalty(official, hostage) < -29)
        return plan.cancel();
    plan.end();
}

/// Two ministers clash at court.
void ministersClash(Plan& plan) {
    const int minister = plan[6], opponent = plan[8];
    if (!bothMinisters(minister, opponent) || loyalty(minister, opponent) >= 20) return plan.cancel();
    if (eff(player) < eff(minister)) plan.block();
    plan.endUnlessAwake(opponent);
}

/// A minister backs another at court.
void ministerBacksAlly(Plan& plan) {
    const int minister = plan[6], ally = plan[8];
    if (!bothMinisters(minister, ally) || loyalty(minister, ally) <= 19) return plan.cancel();
    if (eff(player) < eff(minister) || eff(player) < eff(ally)) plan.block();
    plan.end();
}

/// An official's work brings danger on a devoted friend.
void dangerousDuty(Plan& plan) {
    const int official = plan[6], companion = plan[8];
    if (!together(official, companion) || !oneOf(department(official), {Department::justice, Department::censorate,
                                                                        Department::highCourt, Department::academy}))
        return plan.cancel();
    if (loyalty(companion, official) <= 69 || inPalace(companion) || awake(official)) return plan.cancel();
    plan.endUnlessAwake(companion);
}

/// Colleagues work together.
void colleaguesAtWork(Plan& plan) {
    const int official = plan[6], colleague = plan[7], scene = plan[8];
    plan.block();
    if (!colleagues(official, colleague) || (oneOf(scene, {1, 3}) && !isSuperior(colleague, official)))
        return plan.cancel();
    plan.end();
}

/// An official's move against a colleague stands while they serve together; the player can stop it only with more
/// influence than his.
void underminesColleague(Plan& plan) {
    const int official = plan[6], colleague = plan[8];
    if (!colleagues(official, colleague)) return plan.cancel();
    if (eff(player) < eff(official)) plan.block();
    plan.end(!awake(official) && awake(colleague) ? Band::awakened : 0);
}

/// Officers meet in camp.
void generalsInCamp(Plan& plan) {
    const int officer = plan[6], other = plan[8], kind = plan[9];
    constexpr int commended = 0, firstAcquaintance = 1;
    plan.block();
    if (!live(officer, other) || !isgen(who(officer)) || !isgen(who(other)) ||
        department(officer) != department(other) || awake(officer, other))
        return plan.cancel();
    if (kind == commended &&
        (!oneOf(job(officer), {Office::firstArmyCommander, Office::secondArmyCommander}) || isSuperior(other, officer)))
        return plan.cancel();
    if (kind == firstAcquaintance && loyalty(officer, other) != 0 && loyalty(other, officer) != 0) return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::inheritsGovernorship, inheritsGovernorship},
    {Event::movesToOffice, movesToOffice},
    {Event::rulerAppoints, rulerAppoints},
    {Event::opposesFirstOfficial, opposesFirstOfficial},
    {Event::rulerCallsOnDowager, rulerCallsOnDowager},
    {Event::rulerHonoursPlayer, rulerHonoursPlayer},
    {Event::relievesFlood, decreeForProvince},
    {Event::relievesDrought, decreeForProvince},
    {Event::remitsTaxes, decreeForProvince},
    {Event::commendsGovernor, decreeForProvince},
    {Event::declaresWar, declaresWar},
    {Event::reformsArmy, reform},
    {Event::reformsTaxes, reform},
    {Event::reformsExaminations, reform},
    {Event::rulerRewardsGrandee, rulerRewardsGrandee},
    {Event::rulerRewardsDistantGrandee, rulerRewardsDistantGrandee},
    {Event::rulerPlotsWithLoyalist, rulerPlotsWithLoyalist},
    {Event::loyalistCounselsRuler, loyalistCounselsRuler},
    {Event::audienceWithRuler, audienceWithRuler},
    {Event::rulerReceivesFavourite, rulerReceivesFavourite},
    {Event::ladyEnnobled, ladyEnnobled},
    {Event::rebelArmyScatters, rebelArmyScatters},
    {Event::armyReturnsVictorious, armyReturnsVictorious},
    {Event::sonLeadsRebels, rebelsFindLeader},
    {Event::deputyLeadsRebels, rebelsFindLeader},
    {Event::hostageCourtsOfficial, hostageCourtsOfficial},
    {Event::ministersClash, ministersClash},
    {Event::ministerBacksAlly, ministerBacksAlly},
    {Event::dangerousDuty, dangerousDuty},
    {Event::colleaguesAtWork, colleaguesAtWork},
    {Event::underminesColleague, underminesColleague},
    {Event::generalsInCamp, generalsInCamp},
};

} // namespace

Conditions courtConditions() { return conditions; }

} // namespace planned
