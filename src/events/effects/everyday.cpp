// Trades and callings, friends and neighbours.
#include "characters/kin.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"

namespace effects {
namespace {

/// A pupil of the music house comes of age and takes up the profession.
void pupilGraduates(const Effect& e) {
    const int pupil = e.arg(2), office = e.arg(3);
    takeOffice(pupil, office);
}

/// The player hires the graduate for her household.
void pupilGraduatesWithPlayer(const Effect& e) {
    const int pupil = e.arg(2), office = e.arg(3);
    meet(pupil);
    takeOffice(pupil, office);
    employ(pupil, player);
    pay(1000);
    gratitude(pupil, +30);
    mayLove(pupil, player, +30);
}

/// A monk is put out of the order.
void leavesMonkhood(const Effect& e) {
    const int monk = e.arg(2);
    who(monk).setJob(Office::none);
}

/// A beggar has a hard day.
void beggarSuffers(const Effect& e) {
    const int beggar = e.arg(3);
    infamy(beggar, +10);
}

/// The player takes the beggar into her service.
void beggarSuffersWithPlayer(const Effect& e) {
    const int beggar = e.arg(3);
    meet(beggar);
    who(beggar).setJob(Office::servant);
    employ(beggar, player);
    if (loyaltyOf(beggar, player) > -30) {
        gratitude(beggar, +80);
        mayLove(beggar, player, +80);
    }
}

/// The awakened beggar takes up the rank of the past life.
void beggarSuffersAwakened(const Effect& e) {
    const int beggar = e.arg(3);
    e.record(Event::informantRevealsRank, beggar, Office::farForeigner);
    who(beggar).setJob(Office::none);
    who(beggar).pjob = Office::farForeigner;
}

/// A palace guard's day on duty.
void guardOnDuty(const Effect& e) {
    const int guard = e.arg(3), temperament = e.arg(4);
    if (temperament == 0 || temperament == 2) prestige(guard, +1);
}

/// A physician wins renown by a cure.
void physicianWinsRenown(const Effect& e) {
    const int physician = e.arg(3);
    prestige(physician, +5);
}

/// The player spreads the physician's fame.
void physicianWinsRenownWithPlayer(const Effect& e) {
    const int physician = e.arg(3);
    prestige(physician, +12);
    meet(physician);
    gratitude(physician, +6);
}

/// A physician's mistake ruins his name.
void physicianBlunders(const Effect& e) {
    const int physician = e.arg(3);
    prestige(physician, -30);
}

/// The player catches the mistake in time.
void physicianBlundersWithPlayer(const Effect& e) {
    const int physician = e.arg(3);
    prestige(player, +5);
    meet(physician);
    gratitude(physician, +30);
    mayGrowFond(physician, player, +20);
}

/// A physician is beaten by a patient's family.
void physicianBeaten(const Effect& e) {
    const int physician = e.arg(3);
    infamy(physician, +5);
    e.sicken(physician);
}

/// The player stops the beating.
void physicianBeatenWithPlayer(const Effect& e) {
    const int physician = e.arg(3);
    meet(physician);
    gratitude(physician, +30);
    prestige(player, +1);
    mayLove(physician, player, +30);
}

/// A wanderer moves on to the next province.
void wandersOn(const Effect& e) {
    const int wanderer = e.arg(3), place = e.arg(4);
    who(wanderer).setJob(Office::none);
    who(wanderer).pos = place;
}

/// The player keeps the wanderer from leaving.
void wandersOnWithPlayer(const Effect& e) {
    const int wanderer = e.arg(3);
    meet(wanderer);
    loyalty(wanderer, player, -20, personal);
}

/// Finds someone who shares a hobby.
void findsKindredSpirit(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    loyalty(one, other, +50);
    if (loyaltyOf(other, one) > -30) loyalty(other, one, +50);
}

/// The player keeps the two from meeting.
void findsKindredSpiritWithPlayer(const Effect& e) {
    const int one = e.arg(3);
    meet(one);
}

/// A pupil of the music house has a hard lesson.
void musicPupilScolded(const Effect& e) {
    const int pupil = e.arg(3);
    infamy(pupil, +3);
}

/// The player puts in a word for the pupil.
void musicPupilScoldedWithPlayer(const Effect& e) {
    const int pupil = e.arg(3);
    meet(pupil);
    gratitude(pupil, +12);
    mayGrowFond(pupil, player, +10);
}

/// The player helps with the chores.
void traderChildHelpsWithPlayer(const Effect& e) {
    const int child = e.arg(3);
    meet(child);
    gratitude(child, +12);
}

/// A grown member of a troupe is kind to a child.
void traderTreatsChild(const Effect& e) {
    const int adult = e.arg(3), child = e.arg(4);
    mutual(adult, child, +5);
}

/// The player joins them.
void traderTreatsChildWithPlayer(const Effect& e) {
    const int adult = e.arg(3), child = e.arg(4);
    traderTreatsChild(e);
    meet(adult, child);
    gratitude(adult, +3);
    gratitude(child, +3);
}

/// An entertainer's day on stage; the first two kinds win fame.
void traderMindsShop(const Effect& e) {
    const int entertainer = e.arg(3), kind = e.arg(4);
    if (kind < 2) prestige(entertainer, +3);
}

/// The player is in the audience.
void traderMindsShopWithPlayer(const Effect& e) {
    const int entertainer = e.arg(3);
    meet(entertainer);
    gratitude(entertainer, +6);
}

/// A monk's day at the temple.
void monkAtTemple(const Effect& e) {
    const int monk = e.arg(3);
    prestige(monk, +1);
}

/// The player takes part in the devotions.
void monkAtTempleWithPlayer(const Effect& e) {
    const int monk = e.arg(3);
    prestige(monk, +1);
    prestige(player, +1);
    meet(monk);
    gratitude(monk, +3);
}

/// A monk gives counsel to a neighbour.
void monkMeetsLayman(const Effect& e) {
    const int monk = e.arg(3), neighbour = e.arg(5);
    mutual(monk, neighbour, +10);
}

/// The player claims the monk's time.
void monkMeetsLaymanWithPlayer(const Effect& e) {
    const int monk = e.arg(3), neighbour = e.arg(5);
    meet(monk, neighbour);
    loyalty(neighbour, player, -1, mild);
}

/// A monk says prayers for a friend.
void monkBlessesFriend(const Effect& e) {
    const int monk = e.arg(3), blessed = e.arg(5);
    loyalty(monk, blessed, +3);
    loyalty(blessed, monk, +10);
    prestige(blessed, +1);
}

/// The abbot's leading of the new year's rites raises his standing.
void abbotLeadsNewYearRite(const Effect& e) {
    const int abbot = e.arg(3);
    prestige(abbot, +10);
}

/// The player attends the rites.
void abbotLeadsNewYearRiteWithPlayer(const Effect& e) {
    const int abbot = e.arg(3);
    prestige(abbot, +10);
    prestige(player, +5);
    meet(abbot);
    gratitude(abbot, +6);
}

/// A devotee calls on a cleric.
void devoteeVisitsMonk(const Effect& e) {
    const int cleric = e.arg(3), devotee = e.arg(5);
    mutual(cleric, devotee, +5);
}

/// A poor youth sings in the street for coins, and is jeered.
void busksInStreet(const Effect& e) {
    const int youth = e.arg(3);
    if (who(youth).sex() == Sex::female) prestige(youth, -1);
    infamy(youth, +1);
}

/// The player stands up for the youth.
void busksInStreetWithPlayer(const Effect& e) {
    const int youth = e.arg(3);
    meet(youth);
    gratitude(youth, +60);
    mayLove(youth, player, +70);
}

/// A listener stands up for a poor street singer.
void buskerBefriended(const Effect& e) {
    const int youth = e.arg(3), helper = e.arg(5);
    loyalty(helper, youth, +5);
    loyalty(youth, helper, +70);
    mayLove(youth, helper, +70);
}

/// The player is the one who helps.
void buskerBefriendedWithPlayer(const Effect& e) {
    const int youth = e.arg(3);
    meet(youth);
    gratitude(youth, +60);
    mayLove(youth, player, +60);
}

/// After an idle day a character's story may take an extra step.
void idleDay(const Effect& e) {
    const int idler = e.arg(2);
    mark(idler, Flag::storyStepDue);
}

/// An outcast is entered at the music house, as a pupil if under age.
void outcastJoinsMusicHouse(const Effect& e) {
    const int outcast = e.arg(2), office = e.arg(3), teacher = e.arg(4);
    takeOffice(outcast, office);
    if (dns::checklive(teacher)) setma(who(outcast), teacher, /*isaddlo0=*/false);
}

/// Two friends enjoy each other's company, and either may grow fond of the other.
void keepCompany(const Effect& e, int amount) {
    const int one = e.arg(3), other = e.arg(5);
    mutual(other, one, amount);
    if (e.arg(7) == 1) fondness(one, other, amount);
    if (e.arg(8) == 1) fondness(other, one, amount);
}

/// The player makes a third, and may draw to herself what the two would have felt for each other.
void joinCompany(const Effect& e, int loyaltyGain, int loveGain) {
    const int one = e.arg(3), other = e.arg(5);
    meet(one, other);
    gratitude(one, loyaltyGain);
    loyalty(one, other, loyaltyGain);
    gratitude(other, loyaltyGain);
    loyalty(other, one, loyaltyGain);
    if (fallsFor(one, player))
        fondness(one, player, loveGain);
    else if (e.arg(7) == 1)
        fondness(one, other, loveGain);
    if (fallsFor(other, player))
        fondness(other, player, loveGain);
    else if (e.arg(8) == 1)
        fondness(other, one, loveGain);
}

/// Two friends meet; in some scenes the first gives offence.
void everydayMeeting(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5), scene = e.arg(6);
    if (scene != 2 && !inRange(scene, 5, 8)) {
        keepCompany(e, +5);
        return;
    }
    loyalty(other, one, -5, mild);
    if (loveOf(other, one) > 0) love(other, one, -3);
}

/// The player joins the two.
void everydayMeetingWithPlayer(const Effect& e) { joinCompany(e, +6, +5); }

/// Two friends share a pastime.
void sharedPastime(const Effect& e) { keepCompany(e, +8); }

/// The player shares the pastime.
void sharedPastimeWithPlayer(const Effect& e) { joinCompany(e, +9, +8); }

/// Takes pity on someone cast down.
void pitiesOutcast(const Effect& e) {
    const int neighbour = e.arg(3), outcast = e.arg(5);
    loyalty(neighbour, outcast, +30);
    loveIfSuited(neighbour, outcast, +30);
}

/// The player steps in, and wins the neighbour's regard.
void pitiesOutcastWithPlayer(const Effect& e) {
    const int neighbour = e.arg(3);
    meet(neighbour);
    gratitude(neighbour, +20);
    mayLove(neighbour, player, +20);
}

/// Humiliates someone cast down.
void humiliatesOutcast(const Effect& e) {
    const int enemy = e.arg(3), outcast = e.arg(5);
    loyalty(outcast, enemy, -10);
    loyalty(enemy, outcast, -5);
}

/// The player stands up for the outcast.
void humiliatesOutcastWithPlayer(const Effect& e) {
    const int enemy = e.arg(3), outcast = e.arg(5);
    humiliatesOutcast(e);
    meet(enemy, outcast);
    loyalty(enemy, player, -3);
    gratitude(outcast, +12);
}

/// Speaks well of one friend to another.
void speaksUpForFriend(const Effect& e) {
    const int listener = e.arg(5), praised = e.arg(7);
    loyalty(listener, praised, +3, mild);
}

/// Speaks ill of a foe to a friend.
void speaksIllOfFoe(const Effect& e) {
    const int listener = e.arg(5), foe = e.arg(7);
    loyalty(listener, foe, -3, mild);
    if (loveOf(listener, foe) > 0) fondness(listener, foe, -2);
}

constexpr Row rows[] = {
    {Event::pupilGraduates, pupilGraduates},
    {withPlayer(Event::pupilGraduates), pupilGraduatesWithPlayer},
    {Event::leavesMonkhood, leavesMonkhood},
    {Event::beggarSuffers, beggarSuffers},
    {withPlayer(Event::beggarSuffers), beggarSuffersWithPlayer},
    {awakened(Event::beggarSuffers), beggarSuffersAwakened},
    {Event::guardOnDuty, guardOnDuty},
    {Event::physicianWinsRenown, physicianWinsRenown},
    {withPlayer(Event::physicianWinsRenown), physicianWinsRenownWithPlayer},
    {Event::physicianBlunders, physicianBlunders},
    {withPlayer(Event::physicianBlunders), physicianBlundersWithPlayer},
    {Event::physicianBeaten, physicianBeaten},
    {withPlayer(Event::physicianBeaten), physicianBeatenWithPlayer},
    {Event::wandersOn, wandersOn},
    {withPlayer(Event::wandersOn), wandersOnWithPlayer},
    {Event::findsKindredSpirit, findsKindredSpirit},
    {withPlayer(Event::findsKindredSpirit), findsKindredSpiritWithPlayer},
    {Event::musicPupilScolded, musicPupilScolded},
    {withPlayer(Event::musicPupilScolded), musicPupilScoldedWithPlayer},
    {withPlayer(Event::traderChildHelps), traderChildHelpsWithPlayer},
    {Event::traderTreatsChild, traderTreatsChild},
    {withPlayer(Event::traderTreatsChild), traderTreatsChildWithPlayer},
    {Event::traderMindsShop, traderMindsShop},
    {withPlayer(Event::traderMindsShop), traderMindsShopWithPlayer},
    {Event::monkAtTemple, monkAtTemple},
    {withPlayer(Event::monkAtTemple), monkAtTempleWithPlayer},
    {Event::monkMeetsLayman, monkMeetsLayman},
    {withPlayer(Event::monkMeetsLayman), monkMeetsLaymanWithPlayer},
    {Event::monkBlessesFriend, monkBlessesFriend},
    {Event::abbotLeadsNewYearRite, abbotLeadsNewYearRite},
    {withPlayer(Event::abbotLeadsNewYearRite), abbotLeadsNewYearRiteWithPlayer},
    {Event::devoteeVisitsMonk, devoteeVisitsMonk},
    {Event::busksInStreet, busksInStreet},
    {withPlayer(Event::busksInStreet), busksInStreetWithPlayer},
    {Event::buskerBefriended, buskerBefriended},
    {withPlayer(Event::buskerBefriended), buskerBefriendedWithPlayer},
    {Event::idleDay, idleDay},
    {Event::outcastJoinsMusicHouse, outcastJoinsMusicHouse},
    {Event::everydayMeeting, everydayMeeting},
    {withPlayer(Event::everydayMeeting), everydayMeetingWithPlayer},
    {Event::sharedPastime, sharedPastime},
    {withPlayer(Event::sharedPastime), sharedPastimeWithPlayer},
    {Event::pitiesOutcast, pitiesOutcast},
    {withPlayer(Event::pitiesOutcast), pitiesOutcastWithPlayer},
    {Event::humiliatesOutcast, humiliatesOutcast},
    {withPlayer(Event::humiliatesOutcast), humiliatesOutcastWithPlayer},
    {Event::speaksUpForFriend, speaksUpForFriend},
    {Event::speaksIllOfFoe, speaksIllOfFoe},
};

} // namespace

Rows everydayRows() { return rows; }

} // namespace effects
