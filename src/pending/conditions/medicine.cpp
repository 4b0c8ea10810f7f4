// When the past life's events come again: illness, sickbeds and physicians.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"

namespace planned {
namespace {

/// Whether a visitor can reach someone who is ill.
bool canCallOnSick(int visitor, int patient) {
    return live(visitor, patient) && pose(who(visitor), who(patient)) && sameSideOfPalaceWall(visitor, patient) &&
           sick(patient);
}

/// The player can help a mourner only when the grief is an illness.
void mourns(Plan& plan, int mourner, int grief) {
    constexpr int sickWithGrief = 2;
    if (grief != sickWithGrief) return plan.block();
    plan.blockUnlessTreatable(mourner, 3);
}

/// An illness, which a physician at hand may turn aside; an accepted plan names the physician.
void fallsIll(Plan& plan) {
    const int patient = plan[6], severity = plan[7];
    const int physician = plan.blockUnlessTreatable(patient, severity);
    if (!live(patient) || awake(patient)) return plan.cancel();
    if (plan.accepted()) plan.carry(7, physician);
    plan.end();
}

/// The ruler attends the sick dowager.
void rulerNursesDowager(Plan& plan) {
    const int nurse = plan[6], elder = plan[8];
    if (!checkeldership(thePlayer(), elder)) plan.block();
    if (!together(nurse, elder) || !sick(elder) || !checkeldership(who(nurse), elder) || age(nurse) <= 4)
        return plan.cancel();
    if (infamy(nurse) <= 49 && loyalty(nurse, elder) < 0) return plan.cancel();
    plan.end();
}

/// A physician treats a patient.
void physicianTreats(Plan& plan) {
    const int doctor = plan[6], patient = plan[8];
    if (!together(doctor, patient) || !isdoc(who(doctor)) || !sick(patient)) return plan.cancel();
    const int physician = plan.physicianFor(patient, 7);
    if (playerSkill(Skill::medicine) < 7 && oneOf(physician, {-1, doctor})) plan.block();
    if (plan.accepted()) plan.carry(10, physician);
    if (plan.withoutPlayer() && awake(doctor)) plan.carry(9, 0);
    plan.end();
}

/// A lover nurses the patient back to health while a physician attends.
void loveAtSickbed(Plan& plan) {
    const int patient = plan[6], doctor = plan[10];
    plan.block();
    if (!together(patient, doctor)) return plan.cancel();
    const int lover = belovedOf(patient);
    if (!together(patient, lover) || !inLove(lover, patient) || !isdoc(who(doctor))) return plan.cancel();
    plan.end();
}

/// Someone devoted to a patient visits the sickbed.
void visitsSickbed(Plan& plan) {
    const int visitor = plan[6], patient = plan[8];
    if (!canCallOnSick(visitor, patient) || (loyalty(visitor, patient) <= 69 && !inLove(visitor, patient)))
        return plan.cancel();
    if (plan.accepted()) plan.carry(9, dearToPlayer(patient));
    plan.end();
}

/// A physician wins renown by a cure.
void physicianWinsRenown(Plan& plan) {
    const int doctor = plan[6];
    if (!live(doctor) || !isdoc(who(doctor))) return plan.cancel();
    plan.end();
}

/// A physician's mistake ruins his name.
void physicianBlunders(Plan& plan) {
    const int doctor = plan[6];
    if (playerSkill(Skill::medicine) < 8) plan.block();
    if (!live(doctor) || !isdoc(who(doctor)) || awake(doctor)) return plan.cancel();
    plan.end();
}

/// A physician is beaten by a patient's family.
void physicianBeaten(Plan& plan) {
    const int doctor = plan[6];
    if (!live(doctor) || !isdoc(who(doctor)) || awake(doctor)) return plan.cancel();
    plan.end();
}

/// The court physician sees patients.
void physicianSeesPatients(Plan& plan) {
    const int doctor = plan[6];
    plan.block();
    if (!live(doctor) || !atHome(doctor)) return plan.cancel();
    plan.end();
}

/// The court physician works on his treatise.
void physicianWritesTreatise(Plan& plan) {
    const int doctor = plan[6];
    plan.block();
    if (!live(doctor)) return plan.cancel();
    plan.end();
}

/// The court physician tends the poor.
void physicianTendsPoor(Plan& plan) {
    const int doctor = plan[6];
    if (playerSkill(Skill::medicine) < 4) plan.block();
    if (!live(doctor)) return plan.cancel();
    plan.end();
}

/// A parent falls ill over a lost child.
void sickWithGrief(Plan& plan) {
    const int parent = plan[6];
    plan.blockUnlessTreatable(parent, 3);
    if (!live(parent) || awake(parent)) plan.cancel();
}

/// A death from illness, which a physician at hand may prevent; an accepted plan names the physician.
void diesOfIllness(Plan& plan) {
    const int patient = plan[6], manner = plan[7];
    if (!live(patient) || (manner == 0 && !sick(patient))) return plan.cancel();
    const int physician = plan.blockUnlessTreatable(patient, 8);
    if (manner != 0) plan.block();
    if (plan.accepted()) plan.carry(8, physician);
    plan.end();
}

/// A relative learns of a death; at grief 2 falls ill.
void kinMourns(Plan& plan) { mourns(plan, plan[7], plan[8]); }

/// A friend or lover learns of a death; at grief 2 falls ill.
void friendMourns(Plan& plan) { mourns(plan, plan[5], plan[9]); }

/// A long illness leaves its mark.
void markedByIllness(Plan& plan) {
    const int patient = plan[6], mark = plan[7];
    if (!live(patient) || who(patient).illmonth < 4 || (mark == 1 && has(patient, Tag::mute)) ||
        (mark == 0 && has(patient, Tag::scarred)))
        return plan.cancel();
    const int physician = plan.blockUnlessTreatable(patient, 5);
    if (plan.accepted()) plan.carry(8, physician);
    plan.endByChoice();
}

/// Dies worn out by a long illness.
void diesOfLongIllness(Plan& plan) {
    const int patient = plan[6];
    if (!live(patient) || who(patient).illmonth < 29) return plan.cancel();
    plan.endByChoice();
}

/// A visit to a sick friend, by and to persons of 5 to 36 who are on good terms or in love.
void callsOnSickFriend(Plan& plan) {
    const int visitor = plan[6], patient = plan[8];
    if (!canCallOnSick(visitor, patient) || (loyalty(visitor, patient) < 0 && !inLove(visitor, patient)) ||
        !aged(visitor, 5, 36) || !aged(patient, 5, 36))
        return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::fallsIll, fallsIll},
    {Event::rulerNursesDowager, rulerNursesDowager},
    {Event::physicianTreats, physicianTreats},
    {Event::loveAtSickbed, loveAtSickbed},
    {Event::visitsSickbed, visitsSickbed},
    {Event::physicianWinsRenown, physicianWinsRenown},
    {Event::physicianBlunders, physicianBlunders},
    {Event::physicianBeaten, physicianBeaten},
    {Event::physicianSeesPatients, physicianSeesPatients},
    {Event::physicianWritesTreatise, physicianWritesTreatise},
    {Event::physicianTendsPoor, physicianTendsPoor},
    {Event::sickWithGrief, sickWithGrief},
    {Event::diesOfIllness, diesOfIllness},
    {Event::kinMourns, kinMourns},
    {Event::friendMourns, friendMourns},
    {Event::markedByIllness, markedByIllness},
    {Event::diesOfLongIllness, diesOfLongIllness},
    {Event::callsOnSickFriend, callsOnSickFriend},
};

} // namespace

Conditions medicineConditions() { return conditions; }

} // namespace planned
