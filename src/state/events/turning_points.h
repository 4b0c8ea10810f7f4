// Notices of the turns that lives and stories take: awakenings, reckonings, farewells and endings.
#pragma once

namespace Event {

constexpr int chargeAgainstPlayerShelved = 3350; ///< A charge against the player goes nowhere. (titled accuser, offence, titled ruler)
constexpr int playerPunishedOnCharge = 3351; ///< The ruler punishes the player on a charge. (titled accuser, offence, titled ruler, punishment)
constexpr int informantRevealsRank = 3352; ///< The informant's true rank comes out. (informant, rank)
constexpr int acceptsGeneralsTally = 3354; ///< The player accepts a general's tally of command. (army, office, general)
constexpr int declinesGeneralsTally = 3355; ///< The player declines a general's tally of command. (army)
constexpr int claimBlockedByAwakened = 3358; ///< An awakened relative keeps a child from its birth father. (titled child, titled father, titled relative)
constexpr int awakenedFatherDisowns = 3359; ///< An awakened father casts out a child he knows is not his. (titled father, titled child)
constexpr int seeksOutPastLifeFriend = 3360; ///< Someone awakened seeks out a person dear in the past life. (titled awakened, titled other)
constexpr int buysEstateFrom = 3361; ///< The player buys an estate. (titled seller, price)
constexpr int awakenedEnlists = 3362; ///< Someone awakened joins the great general's army. (titled recruit, titled general, army)
constexpr int awakenedKnowsRescuer = 3363; ///< Someone awakened knows the true rescuer at once. (titled rescued, rescuer)
constexpr int awakenedClaimsChild = 3364; ///< An awakened father comes forward for mother and child. (titled father, mother, child)
constexpr int parentageRevealed = 3365; ///< It comes out that a child is not its legal father's. (titled revealer, mother, child)
constexpr int awakenedPreventsRescue = 3367; ///< An awakened relative keeps someone from taking in a stranger. (titled relative, titled would-be rescuer)
constexpr int coolsOverFalsePaternity = 3368; ///< A father cools towards the partner who named another. (father, mother)
constexpr int awakenedUndoesMixUp = 3369; ///< An awakened relative undoes an accidental swap. (relative, child, titled double)
constexpr int awakenedExposesSwap = 3370; ///< An awakened relative exposes a deliberate swap. (relative, child, titled double)
constexpr int awakenedFindsLostChild = 3371; ///< An awakened relative fetches a lost child home. (relative, lost self, present self, title)
constexpr int matchWithKinVoided = 3372; ///< A match is voided because the two prove to be kin. (person, partner)
constexpr int longsForPlayer = 3373; ///< A distant admirer writes to the player. (titled admirer, temper; couple: admirer and player) [adults]
constexpr int pregnancyLost = 3374; ///< A pregnancy is lost. (titled mother)
constexpr int witnessesPartyMishap = 3379; ///< The player witnesses a mishap between two guests. (titled guest, titled other, party kind, titled host)
constexpr int witnessesRecognition = 3380; ///< The player sees a guest recognised by kin. (titled guest, titled relative, party kind, titled host, kind)
constexpr int witnessesContestOfVerse = 3381; ///< The player sees one guest outshine another. (titled best, titled guest, player cannot follow)
constexpr int witnessesGuestShine = 3382; ///< The player sees a guest shine. (titled guest, party kind, titled host, art)
constexpr int witnessesPartyAlarm = 3383; ///< The player is caught in an alarm at a party. (titled guest, 0 protected / 1 alone, office, protector, party kind, titled host)
constexpr int followsInDeath = 3385; ///< Follows another in death. (titled follower, titled dead)
constexpr int matchEndsInScandal = 3386; ///< A match ends in scandal. (titled person, titled partner, engaged)
constexpr int censorImpeachesMinister = 3387; ///< An impeachment of a great minister succeeds. (titled accuser, titled minister, titled ruler, ruinous)
constexpr int dowagerDemotesAlly = 3388; ///< The dowager demotes a fallen minister's ally. (titled dowager, titled ally)
constexpr int awakenedRefusesMatch = 3389; ///< The great general's awakened child refuses the match planned. (titled general, titled child)
constexpr int awakenedEndsMatch = 3390; ///< Someone awakened ends the match that ruined the past life. (titled person, titled partner, engaged)
constexpr int awakenedGoesOwnWay = 3391; ///< Someone awakened turns their back on the old life. (titled person)
constexpr int servantDismissed = 3394; ///< A household that has come down in the world lets a servant go. (titled master, servant)
constexpr int servantPassesToDouble = 3395; ///< A servant passes to the true child of the house. (old master, servant, new master)
constexpr int rulerForbidsSuit = 3397; ///< The ruler's claim stops a suit for the player's hand. (titled head, titled suitor; couple: suitor and player) [adults]
constexpr int matchLapsesInAbsence = 3398; ///< A match lapses because one of the two is gone. (titled absent, titled partner, married)
constexpr int wagesUnpaid = 3399; ///< The player cannot pay someone's wages. (office, person)
constexpr int wordFromForeignCourt = 3401; ///< Word comes of someone at a foreign court. (titled person, kind)
constexpr int allowanceGranted = 3402; ///< The player comes of age and is granted an allowance. (amount)
constexpr int rivalsWithFamilyHead = 3403; ///< A suitor finds that the head of the family loves the player too. (titled suitor, titled head; couple: suitor and player) [adults]
constexpr int rulerTurnsToAlchemy = 3406; ///< The ruler takes up with a new favourite's arts. (ruler)
constexpr int familyHeadOpposesSuit = 3407; ///< The head of the family opposes a suit for the player's hand. (titled suitor, titled head; couple: suitor and player) [adults]
constexpr int playerSendsAway = 3409; ///< The player has someone demoted or sent away. (titled person, 0 demoted / 1 sent away)
constexpr int victoryEpilogue = 3411; ///< The realm is at peace under the player. ()
constexpr int rulerMournsSpouse = 3413; ///< The ruler mourns a spouse. (titled dead)
constexpr int foreignLoveEpilogue = 3414; ///< Epilogue of a foreigner who loved the player. (office, person, which; couple: person and player) [adults]
constexpr int foreignFriendEpilogue = 3415; ///< Epilogue of a foreigner loyal to the player. (office, person)
constexpr int foreignerStaysEpilogue = 3416; ///< Epilogue of a foreigner who ends in the capital. (office, person, which)
constexpr int impeachmentForeseen = 3417; ///< An awakened house foils an impeachment. (titled accuser, titled minister, ruler)
constexpr int awakenedRestoresSwappedChild = 3420; ///< An awakened relative brings a swapped child home. (relative, child, double)
constexpr int awakenedFatherRefuses = 3421; ///< An awakened birth father turns a child away. (titled child, titled father, 0)
constexpr int awakenedFeignsIllness = 3422; ///< Someone awakened takes to bed to escape the clan's plan. (titled person, titled other)
constexpr int outgrowsServitude = 3423; ///< A child in penal service is released on growing up. (person)
constexpr int closingWords = 3425; ///< A closing line of the chronicle. (person)
constexpr int oldLoveFadesForPlayer = 3426; ///< An old love fades beside the love of the player. (person, old love; couple: person and player) [adults]
constexpr int sentenceEndsMatch = 3429; ///< A sentence ends a marriage or betrothal. (condemned, partner, only betrothed)
constexpr int leavesPartnerForPlayer = 3431; ///< Leaves a partner, remembering the love of the player. (person, partner; couple: person and player) [adults]
constexpr int awakenedByItem = 3432; ///< An item awakens the memory of the past life. (titled person)
constexpr int memoryRestoredByItem = 3433; ///< An item restores a lost memory. (titled person)
constexpr int cleansedByItem = 3434; ///< An item cleanses someone of every affliction. (titled person)
constexpr int awakenedByDream = 3435; ///< Another awakening by an item; it has no text. (titled person)
constexpr int awakenedByOmen = 3436; ///< A third; it has no text either. (titled person)

} // namespace Event
