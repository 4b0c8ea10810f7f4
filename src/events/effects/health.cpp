// Illness, injury and death, and those who tend or cause them.
#include "characters/pregnancy.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/missing.h"
#include "offices/holders.h"
#include "parties/mishaps.h"

namespace effects {
namespace {

/// Someone falls ill.
void takesToBed(const Effect& e) {
    const int patient = e.arg(3);
    e.sicken(patient);
}

/// The player has the patient cured.
void fallsIllWithPlayer(const Effect& e) {
    const int patient = e.arg(3), physician = e.arg(5);
    meet(patient);
    gratitude(patient, +12);
    mayLove(patient, player, +10);
    prestige(player, +1);
    treat(patient, physician);
}

/// The player has the grieving parent cured.
void sickWithGriefWithPlayer(const Effect& e) {
    const int patient = e.arg(3), physician = e.arg(5);
    meet(patient);
    gratitude(patient, +12);
    treat(patient, physician);
}

/// The player cheers the neglected spouse back to health.
void sickensFromNeglectWithPlayer(const Effect& e) {
    const int patient = e.arg(3);
    cure(patient);
    meet(patient);
    gratitude(patient, +12);
    mayLove(patient, player, +5);
}

/// The patient is well again.
void recoversFromIllness(const Effect& e) {
    const int patient = e.arg(3);
    cure(patient);
}

/// A physician treats a patient.
void physicianTreats(const Effect& e) {
    const int physician = e.arg(3), patient = e.arg(5), fails = e.arg(6);
    if (fails == 1) {
        loyalty(patient, physician, -3, mild);
    } else {
        prestige(physician, +3);
        loyalty(patient, physician, +10);
        cure(patient);
    }
    mayGrowFond(patient, physician, +5);
}

/// The player takes over the treatment.
void physicianTreatsWithPlayer(const Effect& e) {
    const int patient = e.arg(5), physician = e.arg(7);
    prestige(player, +1);
    aftercare(patient, physician);
    meet(patient);
    gratitude(patient, +12);
    mayLove(patient, player, +20);
    cure(patient);
}

/// A lover nurses the patient back to health while a physician attends.
void loveAtSickbed(const Effect& e) {
    const int patient = e.arg(3), lover = e.arg(5);
    cure(patient);
    mutual(lover, patient, -3, mild);
    mutual(patient, lover, +10);
    love(patient, lover, +10);
    love(lover, patient, +10);
}

/// Someone devoted to a patient visits the sickbed.
void visitsSickbed(const Effect& e) {
    const int visitor = e.arg(3), patient = e.arg(5);
    loyalty(patient, visitor, +10);
    mayLove(patient, visitor, +10);
    if (inLove(visitor, patient)) loveevend(who(visitor), patient, e.number());
}

/// The player goes in the visitor's place, or only detains the visitor.
void visitsSickbedWithPlayer(const Effect& e) {
    const int visitor = e.arg(3), patient = e.arg(5), dear = e.arg(6);
    if (dear == 0) {
        meet(visitor);
        return;
    }
    meet(patient);
    gratitude(patient, +6);
    mayLove(patient, player, +10);
}

/// A friend's visit to the sickbed wins the patient's gratitude and perhaps fondness, and moves a love along.
void callsOnSickFriend(const Effect& e) {
    const int visitor = e.arg(3), patient = e.arg(5);
    loyalty(patient, visitor, +5);
    mayGrowFond(patient, visitor, +3);
    if (inLove(visitor, patient)) loveevend(who(visitor), patient, e.number());
}

/// The player goes in the friend's place, or only detains the friend.
void callsOnSickFriendWithPlayer(const Effect& e) {
    const int visitor = e.arg(3), patient = e.arg(5), dear = e.arg(6);
    if (dear == 0) {
        meet(visitor);
        return;
    }
    meet(patient);
    loyalty(patient, player, +3);
    mayGrowFond(patient, player, +3);
}

/// A master looks after a sick servant.
void masterTendsServant(const Effect& e) {
    const int master = e.arg(3), servant = e.arg(5), cured = e.arg(6);
    if (cured == 1) cure(servant);
    loyalty(servant, master, +30);
}

/// A long illness leaves its mark.
void markedByIllness(const Effect& e) {
    const int patient = e.arg(3), kind = e.arg(4);
    e.tag(patient, kind != 0 ? Tag::mute : Tag::scarred);
}

/// The player has the patient cured before the illness leaves its mark.
void markedByIllnessWithPlayer(const Effect& e) {
    const int patient = e.arg(3), physician = e.arg(5);
    meet(patient);
    gratitude(patient, +60);
    prestige(player, +1);
    mayLove(patient, player, +30);
    treat(patient, physician);
}

/// Someone dies of an illness.
void succumbs(const Effect& e) {
    const int patient = e.arg(3);
    e.kill(patient);
}

/// The player saves the dying.
void diesOfIllnessWithPlayer(const Effect& e) {
    const int patient = e.arg(3), physician = e.arg(5);
    meet(patient);
    cure(patient);
    gratitude(patient, +60);
    prestige(player, +1);
    mayLove(patient, player, +30);
    treat(patient, physician);
}

/// The player's care keeps the patient alive.
void diesOfLongIllnessWithPlayer(const Effect& e) {
    const int patient = e.arg(3);
    meet(patient);
    gratitude(patient, +70);
}

/// The player has a woman in danger treated.
void saveMother(int mother, int thanks, int physician) {
    meet(mother);
    gratitude(mother, thanks);
    prestige(player, +1);
    treat(mother, physician);
}

/// The player has her treated.
void illAfterMiscarriageWithPlayer(const Effect& e) {
    const int mother = e.arg(3), physician = e.arg(4);
    saveMother(mother, +30, physician);
}

/// The player saves her life.
void diesAfterMiscarriageWithPlayer(const Effect& e) {
    const int mother = e.arg(3), physician = e.arg(4);
    saveMother(mother, +70, physician);
}

/// Loses a pregnancy through ill health.
void miscarriesFromWeakness(const Effect& e) {
    const int mother = e.arg(3);
    dispreg(who(mother), e.number(), /*withlog=*/false, /*pasthappend=*/false, /*isdead=*/-1);
}

/// The player saves the pregnancy.
void miscarriesFromWeaknessWithPlayer(const Effect& e) {
    const int mother = e.arg(3), physician = e.arg(4);
    meet(mother);
    prestige(player, +1);
    gratitude(mother, +30);
    treat(mother, physician);
}

/// A mother dies in childbirth, and her partner mourns her.
void diesInChildbirth(const Effect& e) {
    const int mother = e.arg(3), child = e.arg(4);
    e.kill(mother);
    const int partner = who(mother).par();
    if (!dns::checklive(partner) || partner == dns::kingid()) return;
    if (who(mother).waitm >= 1) {
        e.record(Event::blamesFamilyOfDeadBetrothed, partner, mother);
        addfamilo(who(partner), mother, -30);
    } else {
        e.record(Event::spouseDiedForAnother, partner, mother, child);
        ownLoyalty(mother, child, -30);
    }
}

/// The player saves the mother.
void diesInChildbirthWithPlayer(const Effect& e) {
    const int mother = e.arg(3), physician = e.arg(5);
    saveMother(mother, +60, physician);
}

/// Does not survive the shame of a sentence.
void diesOfShame(const Effect& e) {
    const int condemned = e.arg(2);
    e.kill(condemned);
}

/// The player gives the condemned the will to live.
void diesOfShameWithPlayer(const Effect& e) {
    const int condemned = e.arg(2);
    meet(condemned);
    gratitude(condemned, +70);
    mayLove(condemned, player, +30);
}

/// A relative learns of a death; at grief 2 falls ill.
void kinMourns(const Effect& e) {
    const int relative = e.arg(4), grief = e.arg(5);
    if (grief == 2) e.sicken(relative);
}

/// The player looks after someone sick with grief.
void comfort(int mourner, int physician) {
    cure(mourner);
    gratitude(mourner, +12);
    meet(mourner);
    prestige(player, +1);
    mayLove(mourner, player, +10);
    treat(mourner, physician);
}

/// The player comforts the relative.
void kinMournsWithPlayer(const Effect& e) {
    const int relative = e.arg(4), physician = e.arg(6);
    comfort(relative, physician);
}

/// A friend or lover learns of a death; at grief 2 falls ill.
void friendMourns(const Effect& e) {
    const int mourner = e.arg(3), grief = e.arg(6);
    if (grief == 2) e.sicken(mourner);
}

/// The player comforts the friend.
void friendMournsWithPlayer(const Effect& e) {
    const int mourner = e.arg(3), physician = e.arg(7);
    comfort(mourner, physician);
}

/// A parent blames a child's death on the spouse.
void parentBlamesSpouse(const Effect& e) {
    const int parent = e.arg(3), spouse = e.arg(6);
    loyalty(parent, spouse, -50);
}

/// An enemy plots a murder; the first method works only on the sick.
void enemyPlotsMurder(const Effect& e) {
    const int enemy = e.known(3), victim = e.known(5), accomplice = e.known(6), method = e.arg(7);
    if (method == 1 || method == 2 || (method == 0 && has(victim, Tag::sick)))
        e.match(Event::murdered, titled(victim), titled(accomplice), method, enemy);
    else
        e.record(Event::murdered, titled(victim), titled(accomplice), 3, enemy);
}

/// The player uncovers the plot.
void enemyPlotsMurderWithPlayer(const Effect& e) {
    const int enemy = e.known(3), victim = e.known(5);
    prestige(enemy, -10);
    loyalty(victim, enemy, -80);
    loyalty(enemy, player, -50);
    gratitude(victim, +30);
    meet(enemy, victim);
    prestige(player, +1);
    e.familyPetitions(Offence::murder, victim, enemy);
}

/// Someone awakened uncovers the plot.
void enemyPlotsMurderAwakened(const Effect& e) {
    const int enemy = e.known(3), victim = e.known(5), helper = e.arg(8);
    prestige(enemy, -10);
    loyalty(victim, enemy, -80);
    if (helper != victim) {
        prestige(helper, +3);
        loyalty(enemy, helper, -30);
        mayLove(enemy, helper, +30);
        loyalty(victim, helper, +30);
    }
    e.familyPetitions(Offence::murder, victim, enemy);
}

/// Is killed by a plot.
void murdered(const Effect& e) {
    const int victim = e.arg(3), killer = e.arg(5);
    e.kill(victim);
    e.record(Event::slainByAnother, victim, titled(killer));
    e.familyPetitions(Offence::murder, victim, killer);
}

/// The player stays the killer's hand.
void murderedWithPlayer(const Effect& e) {
    const int victim = e.arg(3), killer = e.arg(5);
    meet(victim, killer);
    gratitude(victim, +30);
    loyalty(victim, killer, -10);
    prestige(player, +1);
    mayGrowFond(victim, player, +10);
}

/// The victim meets with the accident that an enemy arranged, in the setting it was planned for.
void enemyArrangesAccident(const Effect& e) {
    const int victim = e.arg(5), setting = e.arg(6);
    dns::randomevent183(victim, setting, 0, 0, -1, /*check0=*/true);
}

/// The player uncovers the plot.
void enemyArrangesAccidentWithPlayer(const Effect& e) {
    const int enemy = e.arg(3), victim = e.arg(5);
    meet(enemy, victim);
    loyalty(enemy, player, -20);
    gratitude(victim, +30);
    loyalty(victim, enemy, -30);
    prestige(player, +1);
    mayLove(victim, player, +10);
    prestige(enemy, -5);
    e.familyPetitions(Offence::murder, victim, enemy);
}

/// The awakened victim sees through the plot.
void enemyArrangesAccidentAwakened(const Effect& e) {
    const int enemy = e.arg(3), victim = e.arg(5);
    loyalty(victim, enemy, -30);
    prestige(enemy, -5);
    e.familyPetitions(Offence::murder, victim, enemy);
}

/// An awakened friend uncovers the plot.
void enemyArrangesAccidentAwakenedOther(const Effect& e) {
    const int enemy = e.arg(3), victim = e.arg(5), helper = e.arg(8);
    loyalty(victim, enemy, -30);
    loyalty(victim, helper, +30);
    loyalty(enemy, helper, -15);
    prestige(helper, +5);
    prestige(enemy, -5);
    mayGrowFond(victim, helper, +30);
    e.familyPetitions(Offence::murder, victim, enemy);
}

/// The harm of an accident: illness, a ruined hand or leg, death, or else being swept away.
void sufferMishap(const Effect& e, int victim, int degree) {
    if (degree == 0) {
        e.sicken(victim);
    } else if (degree == 1 || degree == 2) {
        e.tag(victim, degree == 1 ? Tag::maimedHand : Tag::lame);
        e.sicken(victim);
        infamy(victim, +10);
    } else if (degree == 3) {
        e.kill(victim);
    } else {
        lost(who(victim), Missing::takenAway, e.number());
    }
}

/// Meets with an accident alone.
void meetsMishap(const Effect& e) {
    const int victim = e.arg(3), degree = e.arg(9);
    involve(victim);
    sufferMishap(e, victim, degree);
}

/// The player saves the victim.
void meetsMishapWithPlayer(const Effect& e) {
    const int victim = e.arg(3), physician = e.arg(10);
    involve(victim);
    gratitude(victim, +60);
    mayLove(victim, player, +30);
    meet(victim);
    aftercare(victim, physician);
    prestige(player, +1);
    cure(victim);
}

/// Someone awakened saves the victim.
void meetsMishapAwakened(const Effect& e) {
    const int victim = e.arg(3), helper = e.arg(11);
    involve(victim);
    loyalty(victim, helper, +40);
    mayLove(victim, helper, +30);
    prestige(helper, +3);
}

/// A companion takes the harm of an accident meant for another, whatever its degree: at the worst it is the companion
/// who goes missing, while the one rescued stays.
void savedFromMishap(const Effect& e) {
    const int victim = e.arg(3), companion = e.arg(8), degree = e.arg(9);
    involve(companion, victim);
    loyalty(victim, companion, +50);
    loveIfSuited(victim, companion, +30);
    sufferMishap(e, companion, degree);
}

/// The player saves them both.
void savedFromMishapWithPlayer(const Effect& e) {
    const int victim = e.arg(3), companion = e.arg(8), physician = e.arg(10);
    involve(companion, victim);
    loyalty(victim, companion, +50);
    prestige(player, +1);
    loveIfSuited(victim, companion, +30);
    gratitude(companion, +30);
    gratitude(victim, +60);
    mayLove(victim, player, +30);
    meet(companion, victim);
    aftercare(victim, physician);
    prestige(player, +1);
    cure(victim);
}

/// Someone awakened saves them both.
void savedFromMishapAwakened(const Effect& e) {
    const int victim = e.arg(3), companion = e.arg(8), helper = e.arg(11);
    involve(companion, victim);
    loyalty(victim, companion, +20);
    mayGrowFond(victim, companion, +10);
    loyalty(companion, helper, +30);
    loyalty(victim, helper, +30);
    mayLove(companion, helper, +30);
    mayLove(victim, helper, +30);
    prestige(helper, +5);
}

constexpr Row rows[] = {
    {Event::fallsIll, takesToBed},
    {Event::sickWithGrief, takesToBed},
    {Event::illAfterMiscarriage, takesToBed},
    {Event::sickensFromNeglect, takesToBed},
    {withPlayer(Event::fallsIll), fallsIllWithPlayer},
    {withPlayer(Event::sickWithGrief), sickWithGriefWithPlayer},
    {withPlayer(Event::sickensFromNeglect), sickensFromNeglectWithPlayer},
    {Event::recoversFromIllness, recoversFromIllness},
    {Event::physicianTreats, physicianTreats},
    {withPlayer(Event::physicianTreats), physicianTreatsWithPlayer},
    {Event::loveAtSickbed, loveAtSickbed},
    {Event::visitsSickbed, visitsSickbed},
    {withPlayer(Event::visitsSickbed), visitsSickbedWithPlayer},
    {Event::callsOnSickFriend, callsOnSickFriend},
    {withPlayer(Event::callsOnSickFriend), callsOnSickFriendWithPlayer},
    {Event::masterTendsServant, masterTendsServant},
    {Event::markedByIllness, markedByIllness},
    {withPlayer(Event::markedByIllness), markedByIllnessWithPlayer},
    {Event::diesOfIllness, succumbs},
    {Event::diesOfLongIllness, succumbs},
    {Event::diesAfterMiscarriage, succumbs},
    {withPlayer(Event::diesOfIllness), diesOfIllnessWithPlayer},
    {withPlayer(Event::diesOfLongIllness), diesOfLongIllnessWithPlayer},
    {withPlayer(Event::illAfterMiscarriage), illAfterMiscarriageWithPlayer},
    {withPlayer(Event::diesAfterMiscarriage), diesAfterMiscarriageWithPlayer},
    {Event::miscarriesFromWeakness, miscarriesFromWeakness},
    {withPlayer(Event::miscarriesFromWeakness), miscarriesFromWeaknessWithPlayer},
    {Event::diesInChildbirth, diesInChildbirth},
    {withPlayer(Event::diesInChildbirth), diesInChildbirthWithPlayer},
    {Event::diesOfShame, diesOfShame},
    {withPlayer(Event::diesOfShame), diesOfShameWithPlayer},
    {Event::kinMourns, kinMourns},
    {withPlayer(Event::kinMourns), kinMournsWithPlayer},
    {Event::friendMourns, friendMourns},
    {withPlayer(Event::friendMourns), friendMournsWithPlayer},
    {Event::parentBlamesSpouse, parentBlamesSpouse},
    {Event::enemyPlotsMurder, enemyPlotsMurder},
    {withPlayer(Event::enemyPlotsMurder), enemyPlotsMurderWithPlayer},
    {awakened(Event::enemyPlotsMurder), enemyPlotsMurderAwakened},
    {Event::murdered, murdered},
    {withPlayer(Event::murdered), murderedWithPlayer},
    {Event::enemyArrangesAccident, enemyArrangesAccident},
    {withPlayer(Event::enemyArrangesAccident), enemyArrangesAccidentWithPlayer},
    {awakened(Event::enemyArrangesAccident), enemyArrangesAccidentAwakened},
    {awakenedOther(Event::enemyArrangesAccident), enemyArrangesAccidentAwakenedOther},
    {Event::meetsMishap, meetsMishap},
    {withPlayer(Event::meetsMishap), meetsMishapWithPlayer},
    {awakened(Event::meetsMishap), meetsMishapAwakened},
    {Event::savedFromMishap, savedFromMishap},
    {withPlayer(Event::savedFromMishap), savedFromMishapWithPlayer},
    {awakened(Event::savedFromMishap), savedFromMishapAwakened},
};

} // namespace

Rows healthRows() { return rows; }

} // namespace effects
