// Event types of petitions, cases and sentences.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int putToDeath = 32; ///< Is put to death. (titled person)
constexpr int caseOpened = 54; ///< An accusation is heard and handed to a court. (offence, titled accuser, titled accused, titled third person, titled judge, case list, law office, true)
constexpr int accusationDismissed = 55; ///< An accusation is dismissed. (offence, titled accuser, titled accused, titled third person, titled judge, case list, true)
constexpr int petitionIgnored = 87; ///< A petition is left unanswered. (offence, titled accuser, titled accused, titled third person)
constexpr int punishmentDemanded = 88; ///< An over-mighty accuser demands a punishment and is refused. (the petition, judge and punishment)
constexpr int punishedWithoutTrial = 90; ///< An over-mighty accuser has the accused punished without trial. (the petition; punishment at 14, place at 15)
constexpr int madeSlave = 96; ///< Is stripped of everything and made a slave of the state. (person)
constexpr int executed = 97; ///< A death sentence is carried out. (person)
constexpr int assassinTraced = 177; ///< A court traces an assassination to its instigator. (titled victim, titled instigator, law office)
constexpr int assassinUnproven = 184; ///< The victim knows who sent the assassin, but the court cannot prove it. (titled victim, titled instigator, law office)

} // namespace Event
