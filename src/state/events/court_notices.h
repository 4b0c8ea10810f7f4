/// Notices of offices, honours and war.
#pragma once

namespace Event {

constexpr int displacedFromOffice = 3054; ///< Loses an office to make room for another. (dismissed, newcomer)
constexpr int victorsKinHonoured = 3135; ///< A victor's mother or partner is given a title. (titled victor, 0 mother or 1 partner, honoured, title)
constexpr int inquiryIntoAssassination = 3138; ///< The real ruler orders an inquiry into an assassination. (titled victim, titled real ruler, law office)
constexpr int promotedInArmy = 3167; ///< Rises a rank in the army. (officer, old office, new office)
constexpr int armyMarches = 3168; ///< A commander marches to war. (titled commander)
constexpr int armyReturnsInTriumph = 3169; ///< A commander returns victorious. (titled commander)
constexpr int warDeclared = 3170; ///< One realm attacks another. (attacker, defender; -1 is the empire)
constexpr int campaignDecided = 3171; ///< A campaign is decided. (realm, enemy realm, lost)
constexpr int realmLosesItsCommander = 3177; ///< A war ends because its commander has died. (realm)
constexpr int officerTakesCommand = 3179; ///< An officer takes command when the commander falls. (titled officer)
constexpr int rebukedAtCourt = 3201; ///< Is brought low by a rival's word to the ruler. (titled person, charge)

} // namespace Event
