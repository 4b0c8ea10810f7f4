// Event types of illness, accidents, disappearance and death.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int fallsIll = 16; ///< Falls ill. (titled patient, level of medicine that a cure takes, physician, 1 for a wasting illness)
constexpr int lostChildTurnsUp = 104; ///< A lost child begins a new life, as a pupil of the music house or taken in. (old self, place, fate, titled taker, new self)
constexpr int physicianTreats = 118; ///< A physician treats a patient. (titled physician, titled patient, fails, court physician)
constexpr int visitsSickbed = 121; ///< Someone devoted to a patient visits the sickbed. (titled visitor, titled patient, the player favours the patient)
constexpr int miscarriesFromInjury = 150; ///< Loses a pregnancy through an injury. (titled woman)
constexpr int enemyPlotsMurder = 155; ///< An enemy plots a murder. (titled enemy, titled victim, accomplice, method, awakened helper)
constexpr int enemyArrangesAccident = 156; ///< An enemy arranges an accident. (titled enemy, titled victim, setting, manner, awakened helper)
constexpr int sickWithGrief = 181; ///< A parent falls ill over a lost child. (titled parent, child, physician)
constexpr int meetsMishap = 182; ///< Meets with an accident alone. (titled victim, setting, titled presider, 0, -1, harm, physician, awakened helper)
constexpr int savedFromMishap = 183; ///< A companion takes the harm of an accident meant for another. (titled victim, setting, titled presider, titled companion, harm, physician, awakened helper)
constexpr int missingBroughtBack = 191; ///< A missing person is found and brought home. (titled person, titled finder)
constexpr int missingWalksHome = 192; ///< A missing person finds the way home alone. (titled person, 0, passer-by)
constexpr int missingReturnsShamed = 197; ///< A missing person comes back after days, to much gossip. (titled person)
constexpr int diesInChildbirth = 227; ///< Dies in childbirth. (titled mother, child, physician)
constexpr int diesOfIllness = 228; ///< Dies of an illness. (titled patient, manner, physician)
constexpr int isKilled = 230; ///< Dies a violent death. (titled victim, manner)
constexpr int kinMourns = 231; ///< A relative learns of a death; at grief 2 falls ill. (relation, deceased, relative, grief, physician)
constexpr int friendMourns = 232; ///< A friend or lover learns of a death; at grief 2 falls ill. (titled mourner, titled deceased, grief, physician)
constexpr int parentBlamesSpouse = 233; ///< A parent blames a child's death on the spouse. (titled parent, relation, deceased, spouse)
constexpr int searchDue = 4000; ///< Deferred: a missing person is about to come back. (due slot, person)
constexpr int lateReturnDue = 4001; ///< Deferred: a missing person will come back only after days. (due slot, person)
constexpr int fateOfMissingDue = 4002; ///< Deferred: the fate of someone swept away is about to be settled. (due slot, person)

} // namespace Event
