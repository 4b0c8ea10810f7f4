// The vocabulary of the law: what one can be accused of, before which court, and what a sentence can be.
#pragma once

/// Sentences, as `punish` takes them.
namespace Punishment {
constexpr int pardon = 0; ///< Let off
constexpr int fine = 1; ///< A fine of stipend
constexpr int demotion = 2; ///< Down one level
constexpr int reprimand = 3; ///< A rebuke
constexpr int dismissal = 4; ///< Dismissed and barred from office
constexpr int confiscation = 5; ///< Dismissed and ruined; the player loses all her money
constexpr int exile = 6; ///< Sent to a province as a convict
constexpr int servitude = 7; ///< Loses rank and marriage
constexpr int death = 8; ///< Put to death
constexpr int deathAndFamilyExile = 9; ///< Put to death, the family exiled
constexpr int deathAndFamilyServitude = 10; ///< Put to death, the family reduced to servitude
constexpr int lossOfPeerage = 11; ///< Loses a house's headship or a granted title
constexpr int lossOfRoyalRank = 12; ///< Made a commoner
constexpr int disgrace = 13; ///< Nothing but the shame
constexpr int empressDeposed = 14; ///< Reduced to a consort of low rank
constexpr int heirDeposed = 15; ///< The crown prince is reduced to a prince
constexpr int shortJail = 16; ///< Ten days in jail
constexpr int jail = 17; ///< Three months in jail
constexpr int longJail = 18; ///< A year in jail
constexpr int confinement = 19; ///< Three months confined at home
constexpr int longConfinement = 20; ///< A year confined at home
constexpr int heavyFine = 21; ///< Three times the fine
constexpr int lossOfEstates = 22; ///< The player's estates are seized
constexpr int quietDeath = 23; ///< Put to death with no record, funeral or succession
} // namespace Punishment

/// What an official, or anyone outside the harem, can be accused of.
namespace Offence {
constexpr int extravagance = 0; ///< Living beyond all measure
constexpr int negligence = 1; ///< Neglect of duty
constexpr int bribery = 2; ///< Taking bribes (grave)
constexpr int embezzlement = 3; ///< Embezzling state funds (grave)
constexpr int sellingOffices = 4; ///< Selling offices (grave)
constexpr int treason = 5; ///< Dealing with the enemy (grave)
constexpr int sedition = 6; ///< Plotting rebellion (grave)
constexpr int sacrilege = 7; ///< Gross disrespect to the throne (grave)
constexpr int bullying = 8; ///< Bullying the weak
constexpr int misconduct = 9; ///< Scandalous private conduct
constexpr int factionalism = 10; ///< Forming a faction
constexpr int nepotism = 11; ///< Favouring one's kin
constexpr int discourtesy = 12; ///< A breach of court etiquette
constexpr int revelry = 13; ///< Idling in the music house
constexpr int slander = 14; ///< Slandering the court
constexpr int examFraud = 15; ///< Rigging the examinations (grave)
constexpr int murder = 16; ///< Attempting the life of a third person (grave)
constexpr int landGrabbing = 17; ///< Seizing commoners' fields
constexpr int brawling = 18; ///< Brawling in public
constexpr int unfilialConduct = 19; ///< Failing one's parents
constexpr int falseReport = 20; ///< Deceiving the throne in a report
constexpr int harbouring = 21; ///< Sheltering a fugitive
constexpr int kinsmanMurder = 22; ///< Letting a kinsman attempt a life
constexpr int kinsmanBrawling = 23; ///< Letting a kinsman brawl
constexpr int extortion = 24; ///< Levying unlawful taxes
constexpr int cruelty = 25; ///< Cruelty that ruined another
constexpr int drunkenness = 26; ///< Drunk on duty
constexpr int desertion = 27; ///< Abandoning a post in war (grave)
constexpr int falseMerit = 28; ///< Claiming another's merit
constexpr int privateArmy = 29; ///< Keeping soldiers in secret (grave)
constexpr int forgedEdict = 30; ///< Forging an edict (grave)
constexpr int assassination = 31; ///< Sending an assassin
constexpr int meddling = 32; ///< Meddling in government; the charge against the player
constexpr int breachOfPromise = 80; ///< Defying one's family over a match; no court hears it
} // namespace Offence

/// What a member of the harem can be accused of.
namespace HaremOffence {
constexpr int poisoning = 0; ///< Poisoning a rival (grave)
constexpr int assault = 1; ///< An attempt on a rival's life (grave)
constexpr int harmingHeir = 2; ///< Harming a rival's unborn child (grave)
constexpr int slander = 3; ///< Slandering a rival
constexpr int insolence = 4; ///< Insolence to a superior
constexpr int quarrelling = 5; ///< Quarrelling with a rival
constexpr int witchcraft = 6; ///< Laying a curse on a rival (grave)
constexpr int theft = 7; ///< Stealing from a rival
constexpr int conspiracy = 8; ///< Conspiring with officials (grave)
constexpr int adultery = 9; ///< A secret affair (grave)
constexpr int framing = 10; ///< Laying a trap for a rival
constexpr int falsePregnancy = 11; ///< Feigning a pregnancy (grave)
constexpr int regicide = 12; ///< Plotting against the ruler (grave)
} // namespace HaremOffence

/// What a petition line is about. The first two are also the kinds of case, and index `dns::cases`.
namespace PetitionKind {
constexpr int official = 0; ///< An `Offence`
constexpr int harem = 1; ///< A `HaremOffence`
constexpr int party = 2; ///< A `PartyKind`
constexpr int request = 3; ///< One of ten fixed requests
} // namespace PetitionKind

/// The court that hears a case.
namespace LawCourt {
constexpr int ministry = 7; ///< The Ministry of Justice, under `Office::justiceMinister`
constexpr int highCourt = 12; ///< The High Court, under `Office::highCourtHead`
} // namespace LawCourt
