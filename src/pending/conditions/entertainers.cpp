// When the past life's events come again: the music house and its people.
#include "families/heads.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/purse.h"

namespace planned {
namespace {

/// Whether someone is an entertainer whom the player has not taken into her household.
bool performsInPublic(int id) { return isjian(who(id), /*onlysinger=*/true, /*checkmasterhid=*/true); }

/// Whether an entertainer is with their own master.
bool attendsMaster(int artist, int master) {
    return together(artist, master) && sameSideOfPalaceWall(artist, master) && masterOf(artist) == master;
}

/// Whether someone is young and poor enough to sing in the street.
bool needsToBusk(int id) { return live(id) && !inPalace(id) && !wealthy(id) && aged(id, 16, 25); }

/// A pupil of the music house comes of age and takes up the profession.
void pupilGraduates(Plan& plan) {
    const int pupil = plan[5];
    if (!live(pupil) || !entertainer(pupil)) return plan.cancel();
    if (root::money() <= 999) plan.block();
}

/// Falls in love with an entertainer.
void losesHeartToEntertainer(Plan& plan) {
    const int admirer = plan[6], artist = plan[9];
    if (!together(admirer, artist) || inLove(admirer, artist) || !entertainer(artist)) return plan.cancel();
    if (admirer != Cast::smittenGuard && !checkfallin0(who(admirer), artist)) return plan.cancel();
    plan.end();
}

/// Spends an evening with a beloved entertainer.
void eveningAtMusicHouse(Plan& plan) {
    const int visitor = plan[6], artist = plan[8];
    if (!together(visitor, artist) || awake(visitor)) return plan.cancel();
    if (!inLove(visitor, artist) || lowborn(visitor) || !isqingyinfang(who(artist))) return plan.cancel();
    plan.end();
}

/// Is beaten for debts run up at the music house.
void beatenForDebts(Plan& plan) {
    const int debtor = plan[6];
    if (!live(debtor) || !atHome(debtor) || rankLevel(debtor) < 26 || who(debtor).qingyinfangnum < 3)
        return plan.cancel();
    plan.end();
}

/// The head of the music house forgives a lover's debts, at a price.
void debtsForgiven(Plan& plan) {
    const int head = plan[5], debtor = plan[6];
    if (!live(head, debtor) || !atHome(head, debtor) || job(head) != Office::musicHouseMaster) return plan.cancel();
    const int visits = who(debtor).qingyinfangnum;
    if (visits < 5 || loyalty(head, debtor) < -29) return plan.cancel();
    if (root::money() < 1000 * visits) plan.block();
    plan.end();
}

/// An entertainer or servant unfit for the post loses it.
void losesPost(Plan& plan) {
    const int master = plan[5], artist = plan[7];
    if (!live(artist) || !entertainer(artist)) return plan.cancel();
    if (master == -1 ? root::money() <= 999
                     : live(master) && master != player && eff(player) < eff(dns::getboss(master)))
        plan.block();
}

/// A performance in public stands while the artist lives, still performs and has no living master.
void entertainerPerforms(Plan& plan) {
    const int artist = plan[6];
    plan.block();
    if (!live(artist) || !performsInPublic(artist) || live(masterOf(artist))) return plan.cancel();
    plan.end();
}

/// A pupil of the music house has a hard lesson.
void musicPupilScolded(Plan& plan) {
    const int pupil = plan[6];
    if (!live(pupil) || !performsInPublic(pupil) || awake(pupil)) return plan.cancel();
    plan.end();
}

/// A poor youth sings in the street for coins, and is jeered.
void busksInStreet(Plan& plan) {
    const int singer = plan[6];
    if (!needsToBusk(singer) || awake(singer)) return plan.cancel();
    plan.end();
}

/// A listener stands up for a poor street singer.
void buskerBefriended(Plan& plan) {
    const int singer = plan[6], listener = plan[8];
    if (!needsToBusk(singer)) return plan.cancel();
    if (!plan.due()) return;
    const bool listens = atLeisure(listener) && together(listener, singer) && loyalty(listener, singer) >= -29 &&
                         age(listener) >= 16 && who(listener).skill(Skill::riding) >= 1 && !inPalace(listener);
    if (!listens) plan.turnInto(Event::busksInStreet);
    plan.end();
}

/// An entertainer seeks out a beloved of humble means.
void entertainerMeetsBeloved(Plan& plan) {
    const int artist = plan[6], beloved = plan[8];
    plan.block();
    if (!together(artist, beloved) || !performsInPublic(artist) || wealthy(beloved) || !inLove(artist, beloved) ||
        live(masterOf(artist)))
        return plan.cancel();
    plan.end();
}

/// An entertainer keeps a guest company.
void entertainerReceivesGuest(Plan& plan) {
    const int guest = plan[6], artist = plan[8];
    if (!together(guest, artist) || !performsInPublic(artist) || !dns::checkrich1(guest) || loyalty(guest, artist) < 0)
        return plan.cancel();
    if (age(guest) <= 15 || awake(guest) || live(masterOf(artist))) return plan.cancel();
    if (eff(guest) > eff(player)) plan.block();
    plan.end();
}

/// A household entertainer performs for the master.
void entertainerServesMaster(Plan& plan) {
    const int artist = plan[6], master = plan[7];
    plan.block();
    if (!attendsMaster(artist, master) || loyalty(master, artist) < 0) return plan.cancel();
    plan.end();
}

/// A household entertainer confesses love to the master.
void entertainerWoosMaster(Plan& plan) {
    const int artist = plan[6], master = plan[7];
    plan.block();
    if (!attendsMaster(artist, master) || !inLove(artist, master)) return plan.cancel();
    plan.carry(8, inLove(master, artist) ? 0 : loyalty(master, artist) >= 1 ? 1 : 2);
    plan.end();
}

/// An outcast is entered at the music house, as a pupil if under age.
void outcastJoinsMusicHouse(Plan& plan) {
    const int outcast = plan[5];
    plan.block();
    if (!live(outcast) || job(outcast) != Office::bondservant || age(outcast) > 30) return plan.cancel();
    plan.end();
}

/// Falls for an entertainer at a party.
void smittenWithEntertainer(Plan& plan) {
    const int guest = plan[6], artist = plan[11];
    if (!together(guest, artist) || !performsInPublic(artist) || love(guest, player) >= 100) plan.cancel();
}

constexpr Condition conditions[] = {
    {Event::pupilGraduates, pupilGraduates},
    {Event::losesHeartToEntertainer, losesHeartToEntertainer},
    {Event::eveningAtMusicHouse, eveningAtMusicHouse},
    {Event::beatenForDebts, beatenForDebts},
    {Event::debtsForgiven, debtsForgiven},
    {Event::losesPost, losesPost},
    {Event::entertainerPerforms, entertainerPerforms},
    {Event::musicPupilScolded, musicPupilScolded},
    {Event::busksInStreet, busksInStreet},
    {Event::buskerBefriended, buskerBefriended},
    {Event::entertainerMeetsBeloved, entertainerMeetsBeloved},
    {Event::entertainerReceivesGuest, entertainerReceivesGuest},
    {Event::entertainerServesMaster, entertainerServesMaster},
    {Event::entertainerWoosMaster, entertainerWoosMaster},
    {Event::outcastJoinsMusicHouse, outcastJoinsMusicHouse},
    {Event::smittenWithEntertainer, smittenWithEntertainer},
};

} // namespace

Conditions entertainersConditions() { return conditions; }

} // namespace planned
