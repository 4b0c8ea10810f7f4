// Event types of parties and what happens at them.
// The arguments follow each meaning; "titled" is the pair of a title code and a person id.
#pragma once

namespace Event {

constexpr int noticesGift = 4; ///< A guest admires the gift that another brought. (titled giver, party kind, titled presider, titled guest, falls in love)
constexpr int firstBirthdayPick = 7; ///< At a first birthday the infant picks one of the objects laid out. (titled child, object)
constexpr int heartsickOverPlayer = 17; ///< A guest who loves the player is stricken to see her with another. (titled guest, falls ill; couple: guest and player) [adults]
constexpr int plansFeastForSuperior = 83; ///< Plans a private feast for a superior. (titled host, titled guest, slot)
constexpr int smittenByStarGuest = 91; ///< Falls for the guest who shone at a party. (titled admirer, titled star, party kind, loyalty, love; couple: admirer and star) [adults]
constexpr int admiresStarGuest = 92; ///< Admires the guest who shone at a party. (titled admirer, titled star, party kind)
constexpr int tauntAnswered = 93; ///< A guest taunts another, and a third steps in. (titled taunter, party kind, titled presider, titled victim, titled defender)
constexpr int tauntsGuest = 103; ///< A guest taunts another. (titled taunter, party kind, titled presider, titled victim)
constexpr int rescuedFromPond = 105; ///< A man pulls a woman from the pond at a party, which compromises her. (titled man, party kind, titled presider, titled woman, her love, displaces, his love, displaces, rival, rival pushed her, she falls ill, he falls ill, awakened helper; couple: man and woman) [adults]
constexpr int servantAbandonsChild = 106; ///< A disloyal servant leads the master's child astray at a party. (titled master, servant, child, id of the child's new self)
constexpr int reputationCompromised = 107; ///< A woman pulled from the pond cannot marry her rescuer and loses face. (woman; who must be grown: woman) [adults]
constexpr int schemerSetsTrap = 108; ///< A schemer lures a guest into a room with an admirer. (party kind, titled presider, titled schemer, titled victim, titled admirer, conceives, titled servant, awakened helper; couple: victim and admirer) [adults]
constexpr int coupleCaught = 109; ///< Two guests are caught alone together. (titled one, titled other, party kind, titled presider, conceives; couple: one and other) [adults]
constexpr int partyTryst = 112; ///< Two lovers slip away from a party. (titled man, titled woman, party kind, titled presider, conceives; couple: man and woman) [adults]
constexpr int poisonedAtParty = 124; ///< A guest is poisoned, and falls ill or at outcomes 1 and 3 dies. (titled victim, party kind, titled presider, outcome, poisoner, physician)
constexpr int strikesRivalsServant = 125; ///< A guest takes out a grudge on another's servant. (titled guest, party kind, titled presider, titled rival, servant, outcome, titled onlooker)
constexpr int partyHeld = 130; ///< A party is held. (party kind, titled host, titled second person, titled third person, place)
constexpr int servantCarriesNote = 131; ///< A servant carries a guest's note to the beloved. (titled sender, party kind, titled presider, servant, titled beloved, outcome, rival; couple: sender and beloved) [adults]
constexpr int noteIntercepted = 132; ///< A servant is caught carrying a guest's note to the beloved. (titled sender, party kind, titled presider, servant, titled beloved, outcome, finder; couple: sender and beloved) [adults]
constexpr int betrothedToRescuer = 134; ///< A woman pulled from the pond is promised to her rescuer. (woman, man; couple: woman and man) [adults]
constexpr int plotsAgainstPregnantGuest = 135; ///< A jealous guest plots against a pregnant one. (titled plotter, party kind, titled presider, titled victim, servant, awakened helper)
constexpr int plotsPoisoning = 136; ///< A guest has an enemy's cup poisoned. (titled plotter, party kind, titled presider, titled victim, servant, outcome, awakened helper)
constexpr int helpsPoorGuest = 138; ///< A guest helps a poor scholar at a party. (titled helper, party kind, titled presider, titled scholar, helper falls, scholar falls)
constexpr int plotsMishap = 139; ///< A guest arranges a mishap for an enemy. (titled plotter, party kind, titled presider, servant, titled victim, awakened helper)
constexpr int coupleAtFestival = 140; ///< A couple go to the festival together. (titled one, titled other, outcome, -, warms to the player; couple: one and other) [adults]
constexpr int courtsAtFestival = 142; ///< Courts the beloved at the festival. (titled suitor, titled beloved, love grows, displaces, manner; couple: suitor and beloved) [adults]
constexpr int strollsWithBeloved = 143; ///< Keeps the beloved company at an outing. (titled suitor, party kind, titled presider, titled beloved, the player steps in, warms to the player; couple: suitor and beloved) [adults]
constexpr int showsLoveOpenly = 144; ///< Openly pays court to the beloved at a party. (titled suitor, party kind, titled presider, titled beloved; couple: suitor and beloved) [adults]
constexpr int servantWritesPoem = 145; ///< A servant secretly writes the young master's poem. (titled master, party kind, titled presider, servant)
constexpr int fallsForGuest = 148; ///< A guest falls in love at first sight. (titled beloved, party kind, titled presider, titled admirer; couple: beloved and admirer) [adults]
constexpr int givesFineGift = 151; ///< A guest's gift delights the hosts. (titled guest, party kind, titled presider, second person, third person)
constexpr int youthsCompete = 152; ///< Two young guests compete at arms. (titled one, titled other, party kind, winner)
constexpr int rivalsCompete = 153; ///< Two rivals compete at a party. (titled one, party kind, titled presider, titled other, winner, outcome)
constexpr int mannersJudged = 158; ///< A guest's manners win praise or scorn. (titled guest, party kind, titled presider, blunders)
constexpr int palaceFeastAffair = 161; ///< A woman of the palace meets her lover during a feast. (titled woman, titled lover, conceives; couple: woman and lover) [adults]
constexpr int friendsTalkAtParty = 162; ///< Two friends enjoy a talk at a party. (titled one, titled other, party kind, titled presider)
constexpr int shieldsBeloved = 163; ///< Shields the beloved during an attack at a party. (titled protector, titled target, titled beloved; couple: protector and beloved) [adults]
constexpr int peersBicker = 164; ///< Two guests of an age bicker. (titled one, titled other, party kind, titled presider)
constexpr int meetsStranger = 166; ///< Makes a new acquaintance at a party. (titled guest, party kind, titled presider, titled stranger)
constexpr int introducesFriend = 168; ///< A guest introduces one friend to another. (titled introducer, party kind, titled presider, titled friend, titled newcomer)
constexpr int rivalsQuarrel = 170; ///< Two enemies quarrel at a party. (titled one, party kind, titled presider, titled other, kind, servant)
constexpr int youngGuestsRanked = 172; ///< The finest young men and women of a party are named. (eight titled guests)
constexpr int shieldsBelovedOverPartner = 174; ///< During an attack a man shields his beloved and leaves his partner. (titled man, titled target, titled beloved, only engaged, partner; couple: man and beloved) [adults]
constexpr int assassinStrikes = 175; ///< An assassin strikes at a party. (titled target, party kind, titled presider, instigator)
constexpr int hurtInAttack = 176; ///< A guest comes to harm in an assassin's attack. (titled guest, titled target, harm, physician, awakened helper)
constexpr int childLostAtParty = 178; ///< A child goes missing at a party. (titled child, titled finder, not found, id of the child's new self)
constexpr int hurtByGuest = 189; ///< A guest is hurt through another's carelessness. (titled victim, party kind, titled presider, titled culprit, manner)
constexpr int horseMaddenedByEnemy = 193; ///< An enemy maddens a guest's horse. (titled victim, party kind, titled presider, titled enemy, physician, awakened helper)
constexpr int boltingHorseStopped = 195; ///< A guest stops another's bolting horse. (titled rider, party kind, titled presider, titled rescuer)
constexpr int carriedOffByHorse = 196; ///< A bolting horse carries a guest out of sight. (titled rider, party kind, titled presider)
constexpr int pregnantGuestFalls = 198; ///< A pregnant guest has a fall. (titled guest, party kind, titled presider, physician)
constexpr int plansParty = 265; ///< Plans a party. (titled host, party kind, guest of honour)

} // namespace Event
