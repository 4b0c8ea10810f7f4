// The checks of the daily update, by subject; daily_update.cpp puts them in order. One that stands for a whole walk of
// life, like `consortsDay`, tests once whom it is for and then runs its own short list.
#pragma once

#include "daily/checks/day.h"

namespace daily {

// The story cast's own days

/// The protector shows himself once a month and then keeps to his own pursuits.
Outcome protectorsDay(Day& day);
/// The dowager sees to the ruler's schooling and her own errands, until her last illness.
Outcome dowagersDay(Day& day);
/// The avenger works through those who had a hand in the dowager's death.
Outcome avengersDay(Day& day);
/// The manservant who remembers having been a general goes straight to the commander.
Outcome futureGeneralEnlists(Day& day);
/// The player's attendant has no life but his duties and her.
Outcome attendantsDay(Day& day);
/// The spymaster stays out of ordinary life.
Outcome spymasterRests(Day& day);
/// The court physician may see patients, gather herbs, tend the poor or write.
Outcome courtPhysiciansDay(Day& day);

// Sickness, pregnancy and physicians

/// The sick may die, recover, be marked for life, send for a physician or be visited.
Outcome illnessRunsItsCourse(Day& day);
/// Outside the palace, a pregnancy may be lost to ill health or ended on purpose.
Outcome pregnancyAtRisk(Day& day);
/// A physician may blunder, be beaten or win renown.
Outcome physiciansDay(Day& day);

// Rescuers, true and false

/// Someone who does not know their rescuer may come face to face with the false one.
Outcome mayMeetFalseRescuer(Day& day);
/// An unknown rescuer may be recognised at last, or lose the credit to a friend.
Outcome oldRescueMayComeUp(Day& day);

// Fathers by birth and fathers by law

/// A birth father who is the legal father under another identity is one man.
Outcome mergeFathers(Day& day);
/// A birth father who has married the mother takes their child in.
Outcome isClaimedByBirthFather(Day& day);
/// A grown child born out of wedlock goes to its birth father or, when he is gone, to his parents.
Outcome seeksBirthFather(Day& day);
/// A father who once turned his child away comes back when he finds himself without an heir.
Outcome heirlessFatherRelents(Day& day);
/// A legal father may come to doubt, or to know, that the child is not his.
Outcome legalFatherMayLearnTruth(Day& day);

// Swapped and lost children, lost memories and runaways

/// Two children who were swapped may vie for the family's favour.
Outcome mayVieWithDouble(Day& day);
/// A swapped child kept as a foster child may win a heart in the house.
Outcome fosterChildMayWinHeart(Day& day);
/// A lost child may claim its place, or an impostor may get there first.
Outcome lostPlaceMayBeClaimed(Day& day);
/// A lost memory may come back by itself.
Outcome memoryMayStir(Day& day);
/// Kin may recognise someone who lost their memory or ran away.
Outcome kinMayRecognise(Day& day);
/// Elders may see the family's face in a lost or swapped child.
Outcome kinMayNoticeLikeness(Day& day);
/// An inquiry into someone's birth may bear fruit.
Outcome inquiryMayBearFruit(Day& day);
/// Someone awakened knows which children of the family were swapped or lost.
Outcome awakenedFindsKin(Day& day);
/// An awakened member of its birth family fetches a swapped child home.
Outcome swappedChildIsFetched(Day& day);
/// A decent character may run away from an infamous spouse or parent.
Outcome mayFleeInfamousKin(Day& day);
/// A fond relative may see through a runaway's new name.
Outcome runawayMayBeSeenThrough(Day& day);

// Those whose lives turn on the player

/// An admirer in the provinces may write to the player.
Outcome mayWriteToPlayer(Day& day);
/// A devoted friend in the capital may ask the player out.
Outcome mayAskPlayerOut(Day& day);
/// The player's acknowledged lover passes the time.
Outcome favouritesDay(Day& day);
/// The player's husband may fall out with one of her lovers.
Outcome husbandMayBeJealous(Day& day);
/// The player's steward always has something to do in the capital.
Outcome stewardsDay(Day& day);

// The inner palace

/// A wife of the ruler may brood, court him, plot, stray or chat; one draw decides how far down that list she starts.
Outcome rulersWifeSchemes(Day& day);
/// A consort's day ends within the palace walls.
Outcome consortsDay(Day& day);
/// So does a palace maid's.
Outcome palaceMaidsDay(Day& day);
/// A palace guard may be noticed on duty.
Outcome guardsDay(Day& day);
/// A eunuch has no life outside his service.
Outcome eunuchRests(Day& day);
/// The court's masters of the zither and the dance may be summoned by a consort, or pine for someone.
Outcome courtArtistsDay(Day& day);

// Outcasts, convicts and their families

/// An outcast may have a hard day.
Outcome outcastMaySuffer(Day& day);
/// A convict or bondservant may escape, be pitied, be gloated over or be pleaded for.
Outcome convictsDay(Day& day);
/// Someone once rescued may plead for a fallen rescuer, or look after them.
Outcome mayRepayRescuer(Day& day);
/// Two turns after a loss of rank, the whole family feels it.
Outcome disgraceReachesFamily(Day& day);
/// A young bondservant may be entered at the music house; anyone under age only as a pupil.
Outcome mayJoinMusicHouse(Day& day);

// Entertainers, traders, servants, clerics and students

/// An entertainer of the music house may perform, slip out to a beloved or receive a guest.
Outcome entertainersDay(Day& day);
/// An entertainer of a private house may perform for its master, or confess to loving them.
Outcome houseEntertainersDay(Day& day);
/// A pupil of the music house may have a hard lesson.
Outcome musicPupilsDay(Day& day);
/// Traders mind the shop, and their children help.
Outcome tradersDay(Day& day);
/// A master may nurse, give away, torment, reward or just employ a servant.
Outcome servantsDay(Day& day);
/// The abbot leads the rites of the new year, and may receive a devotee.
Outcome abbotsDay(Day& day);
/// A monk or nun may counsel, bless or keep the observances.
Outcome clericsDay(Day& day);
/// A student may envy one fellow or study with another.
Outcome studentsDay(Day& day);
/// A poor youth may sing in the street, and find someone to stand up for them.
Outcome mayBusk(Day& day);

// Officials, generals and the great houses

/// A wealthy character in the capital may sell an estate to a friend, or put it on the market.
Outcome maySellEstate(Day& day);
/// A foreign hostage may court one of the mighty, or be mocked at school.
Outcome hostagesDay(Day& day);
/// Someone who stands accused may seek a way to an over-mighty official through his family.
Outcome accusedMaySeekPatron(Day& day);
/// An over-mighty official may quash a case against one of his circle.
Outcome mayQuashCase(Day& day);
/// A civil official in the capital may have dealings with ministers, a superior or colleagues.
Outcome officialsDay(Day& day);
/// An officer may impress his commander or get to know a comrade.
Outcome officersDay(Day& day);
/// The head of a titled house without an heir names his favourite son; a mightier ruler refuses all but the ablest.
Outcome namesHeir(Day& day);
/// The well-born may plan a revel or a hunt when young, or a banquet for a cleric.
Outcome mayPlanParty(Day& day);
/// Very rarely an enemy makes an attempt on a life or, for want of an enemy, an accident does.
Outcome mayBeAttacked(Day& day);
/// A wealthy character may ruin the trade of a less shrewd enemy; the player's only once she owns an estate.
Outcome mayUndercutEnemy(Day& day);

// Suits, matches and broken promises

/// A betrothal or marriage may chafe, or be given up for coldness or for another love.
Outcome matchMayFray(Day& day);
/// Someone free to marry may try for their beloved.
Outcome mayCourtBeloved(Day& day);
/// The head of the house may find a match among his allies; from 25 on he is in a hurry.
Outcome mayBeMatched(Day& day);
/// A betrothed who feels nothing may let it show.
Outcome mayBeSlightedByBetrothed(Day& day);

// Where people live

/// A foreigner who is no hostage goes back to their realm.
Outcome returnsToRealm(Day& day);
/// An official is put, without a word, where the office is.
Outcome keepsToPost(Day& day);
/// Whoever belongs to the inner palace goes back to the capital.
Outcome returnsToPalace(Day& day);
/// Love of the player draws to the capital; the unattached join their kin or travel; servants follow their masters.
Outcome mayMoveHouse(Day& day);

// Mentors and their pupils

/// A mentor turned enemy casts the pupil off.
Outcome isCastOffByMentor(Day& day);
/// A mentor may praise the best pupil, present them at a feast, or hand down the whole art.
Outcome mayFavourBestPupil(Day& day);
/// A pupil may give the mentor a gift; the wealthy give a finer one.
Outcome mayGiveMentorGift(Day& day);
/// Young pupils of one mentor, and the mentor's children, may envy or befriend each other.
Outcome mayMeetFellowPupil(Day& day);

// Falling in love, and being in love

/// Someone awakened seeks out a stranger who was dear in the past life.
Outcome seeksPastLifeFriend(Day& day);
/// A young adult whose heart is free may fall for someone of the wider family or its servants.
Outcome mayFallForFamilyFriend(Day& day);
/// A lover haunts the music house for an entertainer's sake; two who love each other pledge themselves, once.
Outcome seeksOutBeloved(Day& day);
/// Five evenings at the music house are more than a poor visitor can pay for.
Outcome musicHouseCollects(Day& day);
/// Gathers `Day::lovedOnes`.
Outcome recallLovedOnes(Day& day);
/// Officials and nobles must give up a love among the enemy.
Outcome warMayPartLovers(Day& day);
/// A love takes its course: bitterness, a snub, a keepsake, a letter or a meeting.
Outcome loveTakesItsCourse(Day& day);

// Spouses, children, siblings and elders

/// A step-parent may be kind to a stepchild, or cruel.
Outcome mayDealWithStepchild(Day& day);
/// The young and unmarried may clash with a sibling, or be looked after by an elder.
Outcome growsUpAtHome(Day& day);
/// Someone who loved a lost parent may see that parent in the child.
Outcome mayRecallLostParent(Day& day);
/// Spouses under one roof have their in-laws, their kindnesses and their griefs.
Outcome marriedLife(Day& day);
/// Spouses whose duties keep them apart may drift, except when the year's end brings them together.
Outcome spousesMayDrift(Day& day);
/// The more infamous a young character, the likelier to defy a parent.
Outcome mayDefyParent(Day& day);
/// The blemished, the meek and the orphaned may be taunted by better-placed siblings and cousins.
Outcome mayBeTaunted(Day& day);

// Acquaintances, friends and rivals

/// The young of wealthy houses may run into each other.
Outcome wealthyYouthsMayMeet(Day& day);
/// A shared hobby may make friends of two strangers.
Outcome mayFindKindredSpirit(Day& day);
/// A hot-headed youth may set upon an enemy whose house he outranks.
Outcome mayBrawl(Day& day);
/// The young and unmarried often spend the time with someone they love or like.
Outcome mayMeetFriend(Day& day);
/// A character talks a close friend round: in favour of another friend, or against a foe.
Outcome swaysFriend(Day& day);

} // namespace daily
