// Public life: offices, verdicts, friends, rivals and gatherings.
#pragma once

namespace Event {

constexpr int rebelArmyScatters = 280; ///< A rebel army breaks up at its leader's death. (leader, army)
constexpr int armyReturnsVictorious = 345; ///< An army comes home in triumph. (army, titled general)
constexpr int yearEndBanquetOrdered = 372; ///< The dowager arranges the year-end banquet. (office, dowager)
constexpr int acquitted = 414; ///< A case ends in acquittal. (case list, offence, titled accuser, titled accused, titled third person, court)
constexpr int sentenced = 415; ///< A case ends in a sentence. (case list, offence, titled accuser, titled accused, titled third person, court, judge's office, judge, punishment, place)
constexpr int chargeFoundProved = 416; ///< A court finds a charge proved. (case list, offence, titled accuser, titled accused, titled third person, court, truth)
constexpr int guardRetires = 428; ///< A palace guard retires for age. (guard)
constexpr int spousesTitleLowered = 439; ///< A spouse's title falls with a sentence. (spouse, old title, new title)
constexpr int heirLosesSuccession = 440; ///< An heir loses the succession with a parent's title. (parent, heir)
constexpr int royalMarriageDissolved = 442; ///< A sentence dissolves a marriage into the royal house. (title, person, titled spouse)
constexpr int spouseDemotedWithPrince = 444; ///< A spouse is demoted with a royal partner. (person, spouse, old title, new title)
constexpr int heirAscendsThrone = 456; ///< The heir ascends the throne. (heir)
constexpr int raisedByNewRuler = 459; ///< A new ruler raises a spouse or mother. (ruler, person, office)
constexpr int sonLeadsRebels = 508; ///< A son takes over a rebel army. (office, dead leader, son)
constexpr int deputyLeadsRebels = 509; ///< A deputy takes over a rebel army. (office, dead leader, deputy)
constexpr int outcastJoinsMusicHouse = 512; ///< An outcast is entered at the music house, as a pupil if under age. (outcast, office, teacher)
constexpr int wrongAvengedPrivately = 592; ///< A family punishes a wrong without a court. (offence, titled wronged, titled offender, titled third person, punishment, loyalty)
constexpr int wrongGoesUnavenged = 593; ///< A family cannot reach the one who wronged it. (offence, titled wronged, titled offender, titled third person, punishment, loyalty)
constexpr int introducedToPatron = 674; ///< Someone accused is introduced to a mighty official. (titled accused, titled go-between, titled official)
constexpr int hostageCourtsOfficial = 676; ///< A foreign hostage sends a mighty official a present. (titled hostage, titled official, present, loyalty)
constexpr int caseQuashed = 679; ///< An over-mighty official quashes a case. (titled official, case list, offence, titled accuser, titled accused, titled third person, court, index)
constexpr int ministersClash = 750; ///< Two ministers clash at court. (titled minister, titled opponent, 0 enmity / 1 policy)
constexpr int ministerBacksAlly = 752; ///< A minister backs another at court. (titled minister, titled ally)
constexpr int dangerousDuty = 753; ///< An official's work brings danger on a devoted friend. (titled official, titled friend, 0 friend shields / 1 friend is struck / 2 official shields)
constexpr int colleaguesAtWork = 755; ///< Colleagues work together. (titled official, colleague, scene)
constexpr int underminesColleague = 760; ///< Undermines a colleague. (titled official, titled colleague, department head, scene)
constexpr int generalsInCamp = 796; ///< Officers meet in camp. (titled officer, titled other, 0 commended / 1 first acquaintance)
constexpr int everydayMeeting = 529; ///< Two friends meet. (titled person, titled friend, scene, person warms, friend warms)
constexpr int sharedPastime = 530; ///< Two friends share a pastime. (titled person, titled friend, skill, person warms, friend warms)
constexpr int pitiesOutcast = 549; ///< Takes pity on someone cast down. (titled neighbour, titled outcast)
constexpr int humiliatesOutcast = 550; ///< Humiliates someone cast down. (titled enemy, titled outcast)
constexpr int callsOnSickFriend = 667; ///< Calls on a sick friend. (titled visitor, titled patient, dear to the player)
constexpr int helpedInMishap = 770; ///< Is helped out of a mishap. (titled person, place, titled helper, person warms, helper warms)
constexpr int comesToStrangersAid = 771; ///< Comes to a stranger's aid. (titled helper, place, titled stranger, manner, stranger warms)
constexpr int chanceAcquaintance = 774; ///< Makes an acquaintance on an outing. (titled person, place, titled stranger, manner, stranger warms)
constexpr int youthsBrawl = 784; ///< Two young men come to blows. (titled bully, titled rival, bully loses, the one the player sides with)
constexpr int speaksUpForFriend = 814; ///< Speaks well of one friend to another. (titled person, titled friend, titled other friend, by letter)
constexpr int speaksIllOfFoe = 815; ///< Speaks ill of a foe to a friend. (titled person, titled friend, titled foe, by letter)
constexpr int drawnTogetherAtParty = 923; ///< Two guests are drawn together; for adults only when one had set their heart on the other. (titled guest, titled other, loyalty, love, scene, 0, 0)
constexpr int partyCalledOff = 950; ///< A party is called off. (host, reason, party kind, ...)
constexpr int admirerAttendsPlayer = 951; ///< An admirer keeps close to the player at a party. (titled admirer, titled player, party kind, titled host, unwelcome; couple: admirer and player) [adults]
constexpr int admirerWatchedByGuest = 952; ///< A guest sees an admirer with the player. (titled admirer, titled player, party kind, titled host, titled guest, reaction; couple: admirer and player) [adults]
constexpr int admirersCollide = 953; ///< Two admirers of the player collide at a party. (titled admirer, titled player, party kind, titled host, titled rival, manner; couple: admirer and player) [adults]
constexpr int applaudsPerformance = 961; ///< A guest applauds the player's performance. (titled player, party kind, titled host, skill, titled guest, manner, warms)
constexpr int admirerComesToParty = 962; ///< An admirer comes to a party for the player's sake. (titled admirer, titled player, party kind, titled host; couple: admirer and player) [adults]

} // namespace Event
