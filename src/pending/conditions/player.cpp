// When the past life's events come again: the player's own life: her visits, her suitors and her household.
#include "characters/kin.h"
#include "flow/prompts.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "player/visits.h"
#include "state/texts.h"

namespace planned {
namespace {

/// An accepted plan to call on someone is carried out like a visit booked from the sheet.
void callOn(const Plan& plan, int host) {
    if (plan.due() && plan.accepted()) root::act1(host);
}

/// The player is received on a visit.
void visitRequestAnswered(Plan& plan) {
    const int host = plan[6];
    if (!live(host) || !atHome(host)) return plan.cancel();
    callOn(plan, host);
}

/// On a visit the player finds a second guest.
void playerMeetsPair(Plan& plan) {
    const int host = plan[6], guest = plan[8];
    if (!live(host, guest) || !atHome(host, guest) || loyalty(host, guest) < 1) return plan.cancel();
    callOn(plan, host);
}

/// The ruler sends an official away to a province.
void sentToProvince(Plan& plan) {
    const int official = plan[6];
    if (!swaysRuler()) plan.block();
    if (!live(official) || !story(StoryMark::playerSavedRuler) || loyalty(ruler(), player) <= 99 ||
        !servesState(official) || eff(ruler()) < eff(official))
        return plan.cancel();
    if (!atHome(official) || !inLove(official, player) || !has(official, Flag::playersLover)) return plan.cancel();
    plan.end();
}

/// Two of the player's household quarrel over her.
void playersAdmirersQuarrel(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!together(one, other) || awake(one) || job(one) != Office::steward ||
        (masterOf(other) != player && job(other) != Office::favourite))
        return plan.cancel();
    if (loyalty(one, other) > 49 || !inLove(one, player) || !inLove(other, player)) return plan.cancel();
    // The one the player favours, by her mark and then by love, goes in the record's last place, ties included.
    plan.carry(10, std::pair(star(one), love(one, player)) < std::pair(star(other), love(other, player)) ? other : one);
    plan.end();
}

/// The attendant's love for the player shows; she rebuffs one she dislikes.
void attendantOpensHeart(Plan& plan) {
    const int attendant = plan[6];
    if (!live(attendant) || !inLove(attendant, player)) return plan.cancel();
    if (plan.accepted()) plan.carry(7, disliked(attendant));
    plan.end();
}

/// The ruler declares his love to the player.
void rulerDeclaresLove(Plan& plan) {
    if (!story(StoryMark::playerSavedRuler) || story(StoryMark::rulersLoveAnswered) ||
        loyalty(ruler(), player) != 100 || has(ruler(), Flag::playersLover))
        return plan.cancel();
    if (!plan.due() || !plan.accepted()) return plan.endWithoutPlayer();
    plan.setState(Pending::happenedWithPlayer);
    who(ruler()).addflag(Flag::busy);
    who(ruler()).addflag(Flag::busyToday);
    thePlayer().addflag(Flag::busy);
    dns::ints.set("suitor", ruler());
    root::showyn(Prompt::rulerPlannedSuit, {textOf("job", Office::ruler), Segment::name(ruler()), textOf("eventp10")});
}

/// At her mentor's the player wins a young man's devotion.
void mentorsGuestMeetsPlayer(Plan& plan) {
    const int girl = plan[6], stranger = plan[8];
    if (!live(girl, stranger) || (girl == player && metPlayer(stranger) && !awake(stranger)) ||
        story(StoryMark::mentorsGuestMet))
        return plan.cancel();
    if (plan.due() && plan.accepted() && awake(stranger) && inLove(stranger, girl)) return plan.write(Band::awakened);
    plan.end();
}

/// An official in love with the player asks for a post in the capital.
void seeksPostNearPlayer(Plan& plan) {
    const int official = plan[6];
    plan.block();
    if (!live(official) || atHome(official) || !inLove(official, player) || has(official, Flag::askedForTransfer) ||
        !servesState(official))
        return plan.cancel();
    plan.end();
}

/// Moves to the capital for love of the player.
void movesNearPlayer(Plan& plan) {
    const int admirer = plan[6];
    plan.block();
    if (!live(admirer) || job(admirer) == Office::none || atHome(admirer) || !inLove(admirer, player) ||
        has(admirer, Flag::askedForTransfer) || !mayMove(admirer))
        return plan.cancel();
    plan.end();
}

/// One of the player's companions passes the day.
void companionsDay(Plan& plan) {
    const int companion = plan[6];
    plan.block();
    if (!live(companion) || job(companion) != Office::favourite) return plan.cancel();
    plan.end();
}

/// The player's attendant goes about his duties.
void attendantAtWork(Plan& plan) {
    const int attendant = plan[6];
    if (!live(attendant)) return plan.cancel();
    if (plan.accepted()) plan.carry(7, disliked(attendant));
    plan.end();
}

/// The player meets someone on an outing.
void firstMeeting(Plan& plan) {
    const int stranger = plan[7];
    if (!live(stranger) || !atHome(stranger) || metPlayer(stranger) || ofOneFamily(who(player), who(stranger)) ||
        loyalty(stranger, player) < -29)
        return plan.cancel();
    if (!plan.due()) return;
    if (plan.accepted()) return plan.write();
    // One who remembers her fondly does not wait to be found.
    if (plan.state() == Pending::open && awake(stranger) &&
        (inLove(stranger, player) || loyalty(stranger, player) >= 70))
        plan.write(Band::awakened);
}

/// The player's spouse quarrels with one of her admirers.
void spouseQuarrelsWithAdmirer(Plan& plan) {
    const int spouse = plan[6], admirer = plan[8];
    if (!together(spouse, admirer) || who(spouse).mjob != Office::royalConsort || loyalty(spouse, player) < 0 ||
        love(spouse, player) <= 49)
        return plan.cancel();
    if (!inLove(admirer, player) || !has(admirer, Flag::playersLover)) return plan.cancel();
    if (plan.accepted()) {
        const std::pair forSpouse(star(spouse), loyalty(spouse, player)),
            forAdmirer(star(admirer), loyalty(admirer, player));
        plan.carry(10, forAdmirer < forSpouse ? 0 : forSpouse < forAdmirer ? 1 : 2);
    }
    plan.end();
}

/// Invites the player on an outing.
void invitesPlayerOut(Plan& plan) {
    const int inviter = plan[6];
    plan.block();
    if (!live(inviter) || (!swaysRuler() && loyalty(inviter, player) <= 49) || age(inviter) <= 9 || job(inviter) < 0 ||
        inPalace(inviter))
        return plan.cancel();
    if (who(inviter).mourning0 > dns::time() || job(inviter) == Office::servant ||
        (male(inviter) && !inLove(inviter, player)))
        return plan.cancel();
    plan.endWithoutPlayer();
}

/// Becomes a fellow pupil under another's mentor.
void takenAsFellowPupil(Plan& plan) {
    const int sponsor = plan[6], companion = plan[8], pupil = plan[10];
    if (companion != player) plan.block();
    if (!live(pupil, sponsor) || has(pupil, Flag::openerDone)) return plan.cancel();
    plan.endByChoice();
}

/// The player is given a devoted servant.
void firstServantGiven(Plan& plan) {
    plan.block();
    if (plan.due() && !story(StoryMark::servantOpenerPlayed)) plan.write();
}

/// The player is given a tutor.
void firstTutorEngaged(Plan& plan) {
    plan.block();
    if (plan.due() && !story(StoryMark::literatureOpenerPlayed)) plan.write();
}

constexpr Condition conditions[] = {
    {Event::visitRequestAnswered, visitRequestAnswered},
    {Event::playerMeetsPair, playerMeetsPair},
    {Event::sentToProvince, sentToProvince},
    {Event::playersAdmirersQuarrel, playersAdmirersQuarrel},
    {Event::attendantLongsForPlayer, attendantOpensHeart},
    {Event::attendantConfides, attendantOpensHeart},
    {Event::rulerDeclaresLove, rulerDeclaresLove},
    {Event::mentorsGuestMeetsPlayer, mentorsGuestMeetsPlayer},
    {Event::seeksPostNearPlayer, seeksPostNearPlayer},
    {Event::movesNearPlayer, movesNearPlayer},
    {Event::companionsDay, companionsDay},
    {Event::attendantAtWork, attendantAtWork},
    {Event::firstMeeting, firstMeeting},
    {Event::spouseQuarrelsWithAdmirer, spouseQuarrelsWithAdmirer},
    {Event::invitesPlayerOut, invitesPlayerOut},
    {Event::takenAsFellowPupil, takenAsFellowPupil},
    {Event::firstServantGiven, firstServantGiven},
    {Event::firstTutorEngaged, firstTutorEngaged},
};

} // namespace

Conditions playerConditions() { return conditions; }

} // namespace planned
